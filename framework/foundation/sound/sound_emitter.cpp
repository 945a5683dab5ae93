/*
 * Keeps the handle of its last play, so a new play is refused while that one sounds and disabling
 * the component stops exactly those voices.
 */
#include "framework/foundation/sound/sound_emitter.h"

#include "engine/core/transform.h"
#include "framework/foundation/sound/sound_manager.h"

namespace Veskor::Framework {

void SoundEmitter::Play() {
    if (m_Handle.isPlaying()) return;
    m_Handle = SoundManager::Acquire(m_Cue, GetTransform().Position());
    m_Handle.Play();
}

void SoundEmitter::Stop() { m_Handle.Stop(SoundStopMode::AsAuthored); }

void SoundEmitter::OnEnable() {
    if (m_PlayOnAwake) Play();
}

void SoundEmitter::OnDisable() { Stop(); }

} // namespace Veskor::Framework
