/*
 * Takes an effect from the manager at the bone's pose, parents it to the bone and plays it,
 * replacing the previous entry's effect.
 */
#include "framework/flow/tasks/play_actor_effect_task.h"

#include "engine/core/object.h"
#include "framework/foundation/effects/effect_manager.h"

namespace Veskor::Framework {

void PlayActorEffectTask::OnEnter() {
    engine::Object* bone = m_Bone.Get();
    engine::Transform* boneTransform = bone != nullptr ? &bone->GetTransform() : nullptr;
    // Without a bone the effect starts unrotated at the world origin and gets a null parent.
    const glm::vec3 position = boneTransform != nullptr ? boneTransform->Position() : glm::vec3(0.0f);
    const glm::quat rotation = boneTransform != nullptr ? boneTransform->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    Stop();
    m_Handle = EffectManager::Acquire(m_Effect.Get(), position, rotation);
    m_Handle.SetParent(boneTransform, true);
    m_Handle.Play();
}

} // namespace Veskor::Framework
