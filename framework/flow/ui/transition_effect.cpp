/*
 * Runs the fade as a state machine: Play only stores the callback and sets In, and Update then
 * moves the alpha and switches the state at each bound.
 */
#include "framework/flow/ui/transition_effect.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Veskor::Framework {

void TransitionEffect::Play(std::function<void()> _completedCB) {
    m_CompletedCB = std::move(_completedCB);
    m_State = State::In;
}

float TransitionEffect::alpha() const {
    // The group's own value wins, so the fade continues from an alpha that other code wrote there.
    if (const engine::ui::CanvasGroup* group = m_CanvasGroup.Get()) return group->alpha;
    return m_Alpha;
}

void TransitionEffect::setAlpha(float _value) {
    m_Alpha = std::clamp(_value, 0.0f, 1.0f);
    if (engine::ui::CanvasGroup* group = m_CanvasGroup.Get()) group->alpha = m_Alpha;
}

void TransitionEffect::Awake() { setAlpha(0.0f); }

void TransitionEffect::Update() {
    const float dt = engine::Time::UnscaledDeltaTime();
    switch (m_State) {
    case State::In:
        // The bound is tested before the step: at 0.25 s per frame the alpha reaches 1 in the
        // fourth update, and the fifth runs the callback.
        if (alpha() >= 1.0f) {
            if (m_CompletedCB) m_CompletedCB();
            m_State = State::Out;
        }
        setAlpha(alpha() + dt);
        break;
    case State::Out:
        if (alpha() <= 0.0f) {
            m_State = State::None;
            engine::Destroy(&GetObject());
        }
        setAlpha(alpha() - dt);
        break;
    case State::None: break;
    }
}

} // namespace Veskor::Framework
