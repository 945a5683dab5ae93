/*
 * Converts between linear volumes and the decibels held by the loaded mixers; no volume is kept
 * here, so a read reflects whatever the mixers hold at that moment.
 */
#include "framework/foundation/sound/sound_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.h"

namespace Veskor::Framework {

float SoundMixer::GetVolume(std::string_view _parameter) {
    float volume = 0.0f;
    for (const auto& mixer : engine::AudioMixer::LoadedMixers()) {
        float decibels = 0.0f;
        const float value = mixer->GetFloat(_parameter, decibels)
                                ? std::clamp(std::pow(10.0f, decibels / 20.0f), 0.0f, 1.0f)
                                : 1.0f;
        volume = std::max(volume, value);
    }
    return volume;
}

void SoundMixer::SetVolume(std::string_view _parameter, float _value) {
    // std::clamp would let a NaN through, so it becomes the floor first; the floor itself keeps
    // log10 away from 0, where the result is minus infinity.
    const float value = std::isnan(_value) ? 0.0001f : std::clamp(_value, 0.0001f, 1.0f);
    const float decibels = 20.0f * std::log10(value);
    for (const auto& mixer : engine::AudioMixer::LoadedMixers()) mixer->SetFloat(_parameter, decibels);
}

} // namespace Veskor::Framework
