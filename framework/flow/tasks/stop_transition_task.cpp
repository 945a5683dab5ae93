/*
 * Lowers the alpha of the overlay owned by a play task, then has that task destroy it.
 */
#include "framework/flow/tasks/stop_transition_task.h"

#include "engine/core/time.h"

namespace Veskor::Framework {

TaskResult StopTransitionTask::OnUpdate() {
    PlayTransitionTask* play = m_PlayTransition.Get();
    TransitionEffect* overlay = play != nullptr ? play->transition() : nullptr;
    if (overlay == nullptr || overlay->alpha() <= 0.0f) return TaskResult::Success;
    overlay->setAlpha(overlay->alpha() - engine::Time::DeltaTime());
    // Tested after the subtraction: from alpha 1 with 0.25 s frames, the fourth update destroys
    // the overlay and succeeds.
    if (overlay->alpha() > 0.0f) return TaskResult::Running;
    play->Stop();
    return TaskResult::Success;
}

} // namespace Veskor::Framework
