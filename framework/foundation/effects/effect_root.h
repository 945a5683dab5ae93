// framework/foundation/effects/effect_root.h - the life of one pooled effect.
//
// On the root of an effect template. When a clone is made, the root gathers
// the modules of its object tree and fixes their call order per step. A
// played effect then runs: optional start delay -> play phase (m_Duration
// seconds, or until stopped when looping) -> stop phase (m_StopDuration) ->
// done -> back to the pool, calling its modules at each step. Time is game
// time. Deactivating the root (the pool does on every return) resets it, which
// makes every handle naming it stale.
//
//   EffectHandle fx = EffectManager::Acquire(splash, position, rotation);
//   fx.Play();                     // PlayDelay or Playing
//   fx.Stop();                     // Stopping, then Done
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "framework/foundation/core/float_range.h"
#include "framework/foundation/effects/effect_module.h"

namespace Veskor::Framework {

enum class EffectState : int32_t {
    None = 0,        // idle or pooled
    PlayDelay = 1,
    Playing = 2,
    Stopping = 3,
    Stopped = 4,     // declared, never entered
    Done = 5,        // returned to the pool in the next update
};

class EffectRoot : public engine::Component {
public:
    struct ModuleEntry {
        EffectModule* module = nullptr;
        int64_t sortingKey = 0;      // order + depth x 1000
        friend bool operator<(const ModuleEntry& _a, const ModuleEntry& _b) { return _a.sortingKey < _b.sortingKey; }
    };

    static constexpr int k_MaxDepth = 33;
    static constexpr int64_t k_DepthWeight = 1000;

    // --- playing -------------------------------------------------------------------------
    void PlayEffect();               // only from None
    void StopEffect();               // Playing -> Stopping; PlayDelay -> Done
    void ResetEffect();
    [[nodiscard]] bool isPlaying() const { return m_State == EffectState::PlayDelay || m_State == EffectState::Playing; }
    [[nodiscard]] bool isLoop() const { return m_Loop; }
    [[nodiscard]] EffectState state() const { return m_State; }
    [[nodiscard]] float remainingDuration() const { return m_RemainingDuration; }
    [[nodiscard]] int32_t id() const { return m_Id; }
    void SetHandleId(int32_t _id) { m_Id = _id; }
    [[nodiscard]] const std::vector<engine::Ref<EffectModule>>& modules() const { return m_Modules; }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- authored -------------------------------------------------------------------------
    float m_Duration = 1.0f;         // seconds of the play phase (unless looping)
    float m_StopDuration = 1.0f;     // seconds of the stop phase
    bool m_Loop = false;
    FloatRange m_PlayDelay{0.0f, 0.0f};

private:
    using Calls = std::vector<engine::Ref<EffectModule>>;   // a module destroyed with its object drops out
    void EnterPlaying();
    void EnterStopping();
    static void Run(const Calls& _calls, void (EffectModule::*_step)());

    int32_t m_Id = 0;
    std::vector<engine::Ref<EffectModule>> m_Modules;
    Calls m_PlayCalls, m_StopCalls, m_UpdateCalls, m_LateUpdateCalls;
    float m_RemainingDuration = 0.0f;
    EffectState m_State = EffectState::None;

    static inline engine::ClassStatic<std::vector<EffectModule*>> s_InitializeCache{};
    static inline engine::ClassStatic<std::vector<ModuleEntry>> s_PlayOrderCache{};
    static inline engine::ClassStatic<std::vector<ModuleEntry>> s_StopOrderCache{};
    static inline engine::ClassStatic<std::vector<ModuleEntry>> s_UpdateOrderCache{};
    static inline engine::ClassStatic<std::vector<ModuleEntry>> s_LateUpdateOrderCache{};
};

} // namespace Veskor::Framework
