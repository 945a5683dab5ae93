// framework/foundation/sound/sound_mixer.h - the mixers' volume parameters, set as 0..1.
//
// A setter writes 20 x log10 of the value (clamped to 0.0001..1) in decibels
// to the exposed parameter of every loaded mixer (0 gives -80 dB, 1 gives
// 0 dB); a getter reads them back as the largest volume among the mixers (a
// mixer without the parameter counts as 1), 0 when no mixer is loaded.
//
//   SoundMixer::setMusicVolume(0.5f);          // about -6.02 dB on every mixer
#pragma once

#include <string_view>

namespace Veskor::Framework {

class SoundMixer {
public:
    SoundMixer() = delete;

    static constexpr std::string_view k_MasterVolume = "Master Volume";
    static constexpr std::string_view k_MusicVolume = "Music Volume";
    static constexpr std::string_view k_SoundVolume = "Sound Volume";
    static constexpr std::string_view k_LoadingVolume = "Loading Volume";

    [[nodiscard]] static float masterVolume() { return GetVolume(k_MasterVolume); }
    static void setMasterVolume(float _value) { SetVolume(k_MasterVolume, _value); }
    [[nodiscard]] static float musicVolume() { return GetVolume(k_MusicVolume); }
    static void setMusicVolume(float _value) { SetVolume(k_MusicVolume, _value); }
    [[nodiscard]] static float soundVolume() { return GetVolume(k_SoundVolume); }
    static void setSoundVolume(float _value) { SetVolume(k_SoundVolume, _value); }
    [[nodiscard]] static float loadingVolume() { return GetVolume(k_LoadingVolume); }
    static void setLoadingVolume(float _value) { SetVolume(k_LoadingVolume, _value); }

    [[nodiscard]] static float GetVolume(std::string_view _parameter);
    static void SetVolume(std::string_view _parameter, float _value);
};

} // namespace Veskor::Framework
