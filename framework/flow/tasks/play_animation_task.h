// framework/flow/tasks/play_animation_task.h - plays a state on a given animator.
//
//   auto* open = AddChild<PlayAnimationTask>(sequence, "open");
//   open->m_Animator = doorAnimator;
//   open->m_AnimationStateName = "Open";
//   open->m_WaitForCompletion = true;
#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "framework/flow/tasks/base_play_animation_task.h"

namespace Veskor::Framework {

class PlayAnimationTask : public BasePlayAnimationTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Animation/Play Animation";

    [[nodiscard]] engine::Animator* animator() override { return m_Animator.Get(); }
    [[nodiscard]] engine::AnimatorControllerRef animatorController() override {
        const engine::Animator* target = m_Animator.Get();
        return target != nullptr ? target->Controller() : nullptr;
    }

    engine::Ref<engine::Animator> m_Animator;   // scene setting
};

} // namespace Veskor::Framework
