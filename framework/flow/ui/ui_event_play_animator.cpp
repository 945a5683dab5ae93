/*
 * Runs each matching task as a countdown: OnEvent arms it, Update drains it, and both end in
 * PlayNow.
 */
#include "framework/flow/ui/ui_event_play_animator.h"

#include "engine/core/time.h"

namespace Veskor::Framework {
namespace {

void PlayNow(UIEventPlayAnimator::Task& _task) {
    // Cleared even when the animator is gone, so Update skips the task until the next matching
    // event.
    _task.remainingDelay = -1.0f;
    if (engine::Animator* animator = _task.animator.Get()) animator->Play(_task.stateName, 0.0f);
}

} // namespace

void UIEventPlayAnimator::OnEvent(const EventArgs& _args) {
    ForEachMatching(m_Tasks, _args.type, [](Task& _task) {
        _task.remainingDelay = _task.delay;
        if (_task.delay <= 0.0f) PlayNow(_task);
    });
}

void UIEventPlayAnimator::Update() {
    const float dt = engine::Time::UnscaledDeltaTime();
    for (Task& task : m_Tasks) {
        if (task.remainingDelay <= 0.0f) continue;
        // With a delay of 0.5 and frames of 0.2 s this leaves 0.3, 0.1, then -0.1, which plays.
        task.remainingDelay -= dt;
        if (task.remainingDelay <= 0.0f) PlayNow(task);
    }
}

void UIEventPlayAnimator::OnDisable() {
    for (Task& task : m_Tasks) task.remainingDelay = -1.0f;
}

} // namespace Veskor::Framework
