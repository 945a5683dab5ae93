/*
 * Replaces the previous entry's sound with a newly acquired one and keeps its handle for stopping.
 */
#include "framework/flow/tasks/play_sound_task.h"

#include <glm/vec3.hpp>

#include "framework/foundation/sound/sound_manager.h"

namespace Veskor::Framework {

void PlaySoundTask::OnEnter() {
    Stop();
    m_Handle = SoundManager::Acquire(m_Cue, glm::vec3(0.0f));
    m_Handle.Play(0.0f);
}

} // namespace Veskor::Framework
