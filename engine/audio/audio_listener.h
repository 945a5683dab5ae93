// engine/audio/audio_listener.h - the ear of the scene, and the global pause and volume.
//
// Positional sound is heard from the listener's object. The pause and the
// volume are global (not per listener): pausing holds every source that does
// not ignore the pause; the volume scales everything heard. Both reset with
// ResetWorld.
//
//   engine::AudioListener::SetPause(true);      // a loading screen
//   engine::AudioListener::SetVolume(0.5f);
//   auto* ear = engine::FindObjectOfType<engine::AudioListener>();
#pragma once

#include "engine/core/component.h"

namespace engine {

class AudioListener : public Component {
public:
    [[nodiscard]] static bool IsPaused();
    static void SetPause(bool paused);
    [[nodiscard]] static float Volume();   // 0..1, default 1
    static void SetVolume(float volume);   // clamped to 0..1
};

} // namespace engine
