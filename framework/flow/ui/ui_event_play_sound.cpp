/*
 * Forwards the cue of each matching task during the event and keeps no handle to the sound it
 * starts.
 */
#include "framework/flow/ui/ui_event_play_sound.h"

#include <glm/vec3.hpp>

#include "framework/foundation/sound/sound_manager.h"

namespace Veskor::Framework {

void UIEventPlaySound::OnEvent(const EventArgs& _args) {
    ForEachMatching(m_Tasks, _args.type, [](Task& _task) { SoundManager::PlayOneShot(_task.soundCue, glm::vec3(0.0f)); });
}

} // namespace Veskor::Framework
