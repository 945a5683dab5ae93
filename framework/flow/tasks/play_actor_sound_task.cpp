/*
 * Finds a named bone through a cached provider and plays the cue there, ending the previous
 * entry's sound first.
 */
#include "framework/flow/tasks/play_actor_sound_task.h"

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "framework/foundation/sound/bone_provider.h"
#include "framework/foundation/sound/sound_manager.h"

namespace Veskor::Framework {

void PlayActorSoundTask::OnEnter() {
    if (m_BoneProvider.Get() == nullptr) {
        if (auto* found = GetComponentInParent<IBoneProvider>()) m_BoneProvider = dynamic_cast<engine::Component*>(found);
    }
    auto* provider = dynamic_cast<IBoneProvider*>(m_BoneProvider.Get());
    // Only the provider is cached; the bone is looked up by name at each entry, so a changed
    // m_BoneName applies from the next one.
    engine::Transform* bone = provider != nullptr ? provider->FindBone(m_BoneName) : nullptr;
    Stop();
    m_Handle = SoundManager::Acquire(m_Cue, glm::vec3(0.0f));
    m_Handle.SetParent(bone, false);
    m_Handle.Play(0.0f);
}

} // namespace Veskor::Framework
