// framework/foundation/effects/effect_module.h - the base of the parts of a pooled effect.
//
// Modules sit on an effect template's objects; the effect's root gathers them
// once per clone and asks each, in InitializeEffect, at which steps it wants
// to be called and how early. A module may also take modules of the same
// clone off `remainingModules` when it handles them itself. The root calls
// modules nearer to it first, and at equal depth the lower order value first
// (VeryLate 100 before Late 200 ... VeryEarly 500).
//
//   class Glow : public EffectModule {
//       void InitializeEffect(InitializeArgs& _args) override { _args.playOrder = CallOrder::Normal; }
//       void PlayEffect() override { light->SetEnabled(true); }
//   };
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

class EffectRoot;

class EffectModule : public engine::Component, public IVerify {
public:
    enum class CallOrder : int32_t {
        None = 0,          // not called at that step
        VeryLate = 100,
        Late = 200,
        Normal = 300,
        Early = 400,
        VeryEarly = 500,
    };

    struct InitializeArgs {
        CallOrder playOrder = CallOrder::None;
        CallOrder stopOrder = CallOrder::None;
        CallOrder updateOrder = CallOrder::None;
        CallOrder lateUpdateOrder = CallOrder::None;
        std::vector<EffectModule*>* remainingModules = nullptr;   // the clone's modules not yet initialized
    };

    [[nodiscard]] EffectRoot* effectRoot() const;
    void setEffectRoot(EffectRoot* _root);

    void Verify(VerifyArgs&) override {}
    // Declares the orders (all None when called).
    virtual void InitializeEffect(InitializeArgs& _args) = 0;
    virtual void PlayEffect() {}
    virtual void StopEffect() {}
    virtual void UpdateEffect() {}
    virtual void LateUpdateEffect() {}
    virtual void ResetEffect() {}
    virtual void OnVerify() {}

private:
    engine::Ref<EffectRoot> m_EffectRoot;
};

} // namespace Veskor::Framework
