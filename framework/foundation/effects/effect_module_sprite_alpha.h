// framework/foundation/effects/effect_module_sprite_alpha.h - fades a sprite in and out with the effect.
//
// The sprite starts transparent when the effect plays, fades in over
// m_FadeSpeed.min seconds while the effect plays and out over m_FadeSpeed.max
// seconds while it stops (a value of 0 or less is used as a rate per second).
#pragma once

#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"
#include "framework/foundation/core/float_range.h"
#include "framework/foundation/effects/effect_module.h"

namespace Veskor::Framework {

class EffectModuleSpriteAlpha : public EffectModule {
public:
    void InitializeEffect(InitializeArgs& _args) override;
    void PlayEffect() override;
    void UpdateEffect() override;

    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    FloatRange m_FadeSpeed{0.25f, 0.25f};   // min: fade-in seconds, max: fade-out seconds
};

} // namespace Veskor::Framework
