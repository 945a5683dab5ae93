// framework/flow/ui/transition_effect.h - a full-screen overlay that covers the screen and uncovers it again.
//
// Made from a template by TransitionEffectManager. Played, it fades in over
// about 1 s of real time, calls its callback one frame after it fully covers
// the screen, fades out over about 1 s and destroys itself one frame after it
// reaches zero. An overlay that is not played (state None) stays at the
// alpha its owner writes until its owner destroys it. Pausing the game does
// not slow the fade.
//
//   TransitionEffect* cover = TransitionEffectManager::Create();   // alpha 0, not fading
//   cover->setAlpha(0.5f);
//   cover->Play([] { SwapTheWorld(); });                           // in, callback, out, gone
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

class TransitionEffect : public engine::Component, public IVerify {
public:
    enum class State : int32_t { None = 0, In = 1, Out = 2 };

    // Fades in from the current alpha; the callback may be empty.
    void Play(std::function<void()> _completedCB);

    // the canvas group's alpha; writes are clamped to 0..1
    [[nodiscard]] float alpha() const;
    void setAlpha(float _value);
    [[nodiscard]] State state() const { return m_State; }

    // engine hooks
    void Awake() override;    // alpha 0
    void Update() override;   // the fade, 1 alpha per second of real time
    void Verify(VerifyArgs&) override {}

    engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;   // template setting: covers the screen

private:
    std::function<void()> m_CompletedCB;
    State m_State = State::None;
    float m_Alpha = 0.0f;   // stands in for a missing canvas group
};

} // namespace Veskor::Framework
