/*
 * Holds one overlay across entries, raises its alpha on each update and keeps it until Stop
 * destroys it.
 */
#include "framework/flow/tasks/play_transition_task.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "framework/flow/ui/transition_effect_manager.h"

namespace Veskor::Framework {

void PlayTransitionTask::OnEnter() {
    const TransitionEffect* held = m_Transition.Get();
    // An overlay already marked destroyed counts as missing; a live one is kept with the alpha it
    // has reached.
    if (held == nullptr || held->IsDestroyed()) m_Transition = TransitionEffectManager::Create();
}

TaskResult PlayTransitionTask::OnUpdate() {
    TransitionEffect* overlay = m_Transition.Get();
    if (overlay == nullptr) return TaskResult::Success;
    overlay->setAlpha(overlay->alpha() + engine::Time::DeltaTime());
    // Starting from alpha 0 with frames of 0.25 s, the fourth update reaches 1 and succeeds.
    return overlay->alpha() >= 1.0f ? TaskResult::Success : TaskResult::Running;
}

void PlayTransitionTask::Stop() {
    if (TransitionEffect* overlay = m_Transition.Get()) engine::Destroy(&overlay->GetObject());
    m_Transition = nullptr;
}

} // namespace Veskor::Framework
