/*
 * Starts an animator state on entering and then reports when the task may end. The animator is
 * asked for anew at each use, so a derived class may return a different one or none between calls.
 */
#include "framework/flow/tasks/base_play_animation_task.h"

#include "framework/foundation/core/zzz_animator.h"

namespace Veskor::Framework {

void BasePlayAnimationTask::OnEnter() {
    engine::Animator* target = animator();
    if (target == nullptr) return;
    if (!m_AnimationLoopParameter.empty()) target->SetBool(m_AnimationLoopParameter, true);
    if (m_CrossFadeDuration < 0.0f) {
        target->CrossFade(m_AnimationStateName, k_DefaultCrossFadeDuration, 0.0f);
    } else if (m_CrossFadeDuration > 0.0f) {
        target->CrossFade(m_AnimationStateName, m_CrossFadeDuration, 0.0f);
    } else {
        target->Play(m_AnimationStateName, 0.0f);
    }
    // A step of zero seconds applies the new state now without advancing the animation.
    target->Evaluate(0.0f);
}

TaskResult BasePlayAnimationTask::OnUpdate() {
    return !m_WaitForCompletion || isDone() ? TaskResult::Success : TaskResult::Running;
}

void BasePlayAnimationTask::Stop() {
    if (m_AnimationLoopParameter.empty()) return;
    if (engine::Animator* target = animator()) target->SetBool(m_AnimationLoopParameter, false);
}

bool BasePlayAnimationTask::isDone() {
    // With the default 0.1 s remaining, a state lasting 2 s counts as done from 1.9 s on.
    return ZzzAnimator::HasStateCompleted(animator(), engine::StringToHash(m_AnimationStateName),
                                          m_AnimationRemainingDuration);
}

} // namespace Veskor::Framework
