// framework/flow/tasks/play_actor_animation_task.h - plays a state on the animator of the task's actor.
//
// The actor is the nearest IAnimatorProvider on the task's object or its
// parents, inactive ones included, found once and then kept. Without one
// there is no animator: entering does nothing and waiting ends at once.
//
//   auto* wave = AddChild<PlayActorAnimationTask>(heroSequence, "wave");
//   wave->m_AnimationStateName = "Wave";
#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "framework/flow/tasks/animator_provider.h"
#include "framework/flow/tasks/base_play_animation_task.h"

namespace Veskor::Framework {

class PlayActorAnimationTask : public BasePlayAnimationTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Animation/Play Actor Animation";

    [[nodiscard]] engine::Animator* animator() override;
    [[nodiscard]] engine::AnimatorControllerRef animatorController() override;

private:
    [[nodiscard]] IAnimatorProvider* provider();

    engine::Ref<engine::Component> m_AnimatorProvider;   // the provider found, as its component
};

} // namespace Veskor::Framework
