/*
 * Keeps one pause flag and one volume shared by all listeners; volume writes are clamped to 0..1,
 * and a value that is not finite is stored as 1.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reset.h"

namespace engine {
namespace {

ClassStatic<bool> s_paused{false};
ClassStatic<float> s_volume{1.0f};

} // namespace

bool AudioListener::IsPaused() { return s_paused; }
void AudioListener::SetPause(bool paused) { s_paused = paused; }
float AudioListener::Volume() { return s_volume; }

void AudioListener::SetVolume(float volume) {
    s_volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}

} // namespace engine
