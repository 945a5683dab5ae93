/*
 * Supplies the base play-animation task with its animator and controller, both reached through one
 * provider lookup that is cached after the first hit.
 */
#include "framework/flow/tasks/play_actor_animation_task.h"

#include "engine/core/object.h"

namespace Veskor::Framework {

IAnimatorProvider* PlayActorAnimationTask::provider() {
    if (m_AnimatorProvider.Get() == nullptr) {
        // The Ref stores a component, so the interface pointer is cross-cast; while nothing is
        // found it stays null and each call searches again.
        if (auto* found = GetComponentInParent<IAnimatorProvider>()) m_AnimatorProvider = dynamic_cast<engine::Component*>(found);
    }
    return dynamic_cast<IAnimatorProvider*>(m_AnimatorProvider.Get());
}

engine::Animator* PlayActorAnimationTask::animator() {
    IAnimatorProvider* actor = provider();
    return actor != nullptr ? actor->animator() : nullptr;
}

engine::AnimatorControllerRef PlayActorAnimationTask::animatorController() {
    IAnimatorProvider* actor = provider();
    return actor != nullptr ? actor->animatorController() : nullptr;
}

} // namespace Veskor::Framework
