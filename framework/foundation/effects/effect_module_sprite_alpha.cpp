/*
 * Drives a sprite's alpha from the root's state: play sets it to zero, then each update moves it
 * up or down by a frame-sized step and clamps it to 0..1.
 */
#include "framework/foundation/effects/effect_module_sprite_alpha.h"

#include <algorithm>

#include "engine/core/time.h"
#include "framework/foundation/effects/effect_root.h"

namespace Veskor::Framework {
namespace {

// Turns a fade time into alpha per second: 0.25 s gives 4, so a frame of 0.05 s moves alpha by
// 0.2. The test avoids a division by zero.
float Rate(float _seconds) { return _seconds > 0.0f ? 1.0f / _seconds : _seconds; }

} // namespace

void EffectModuleSpriteAlpha::InitializeEffect(InitializeArgs& _args) {
    _args.playOrder = CallOrder::Late;
    _args.updateOrder = CallOrder::Normal;
}

void EffectModuleSpriteAlpha::PlayEffect() {
    if (engine::SpriteRenderer* sprite = m_SpriteRenderer.Get()) sprite->color.a = 0.0f;
}

void EffectModuleSpriteAlpha::UpdateEffect() {
    engine::SpriteRenderer* sprite = m_SpriteRenderer.Get();
    const EffectRoot* root = effectRoot();
    if (sprite == nullptr || root == nullptr) return;
    const float dt = engine::Time::DeltaTime();
    const bool fadingIn = root->state() == EffectState::PlayDelay || root->state() == EffectState::Playing;
    const float alpha = fadingIn ? sprite->color.a + dt * Rate(m_FadeSpeed.min) : sprite->color.a - dt * Rate(m_FadeSpeed.max);
    sprite->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

} // namespace Veskor::Framework
