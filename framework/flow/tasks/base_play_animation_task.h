// framework/flow/tasks/base_play_animation_task.h - the base of the tasks that play an animator state.
//
// Entering holds the loop parameter true (when one is named), then switches
// the animator to the state: a cross-fade of 0.5 s for a negative
// m_CrossFadeDuration (the default), of that many seconds for a positive
// one, at once for 0. The state applies in the same frame. The task succeeds
// at once, or with m_WaitForCompletion once the state is within
// m_AnimationRemainingDuration seconds of its end (at once without an
// animator). Stop lets the loop end by setting the loop parameter false.
//
//   class PlayDoorAnimation : public BasePlayAnimationTask {
//   public:
//       engine::Animator* animator() override { return m_Door; }
//       engine::AnimatorControllerRef animatorController() override { return m_Door->Controller(); }
//   };
#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "framework/flow/tasks/abstract_task.h"

namespace Veskor::Framework {

class BasePlayAnimationTask : public AbstractTask {
public:
    static constexpr float k_DefaultCrossFadeDuration = 0.5f;   // for a negative m_CrossFadeDuration

    // the animator to drive (null: none) and its controller
    [[nodiscard]] virtual engine::Animator* animator() = 0;
    [[nodiscard]] virtual engine::AnimatorControllerRef animatorController() = 0;

    // The loop parameter (when named) goes false.
    void Stop();
    // The state is within m_AnimationRemainingDuration of its end; true without an animator.
    [[nodiscard]] bool isDone();

    // scene settings
    std::string m_AnimationStateName;
    std::string m_AnimationLoopParameter;   // a bool held true while the animation loops; "" for none
    float m_CrossFadeDuration = -1.0f;
    bool m_WaitForCompletion = false;
    float m_AnimationRemainingDuration = 0.1f;

protected:
    void OnEnter() override;
    TaskResult OnUpdate() override;
};

} // namespace Veskor::Framework
