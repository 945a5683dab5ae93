// framework/foundation/sound/sound_config.h - how one playing voice sounds, and whether it may start.
//
// A configuration names its start, loop and end clips, their volumes, the
// mixer group, the audio source's settings and its limits. It may inherit
// from a template configuration property by property: a property comes from
// the first configuration up the template chain whose override mask has its
// bit (a configuration without a template answers from its own fields), so a
// property such as a FloatRange is always inherited whole.
//
//   auto base = std::make_shared<SoundConfig>();
//   base->m_MaxDistance = 30.0f;
//   auto step = std::make_shared<SoundConfig>();
//   step->m_Template = base;
//   step->m_OverrideMask = MaskOf(SoundConfig::Override::InVolume);
//   step->m_InVolume = 0.5f;           // step->maxDistance() is 30, step->inVolume() 0.5
//
// TryAlloc is asked once per play request before a voice is set up: a
// non-positional configuration starts at most once per frame; without a
// limit group m_InstanceLimit caps the live voices; with one, the group's
// rules apply (oldest or farthest voice dampened to 0, group count and delay,
// older voices turned down). The counters live in the shared asset.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/handle.h"
#include "framework/foundation/core/float_range.h"
#include "framework/foundation/core/verify.h"
#include "framework/foundation/sound/abstract_sound.h"

namespace Veskor::Framework {

class SoundInstance;
class SoundLimit;

class SoundConfig : public AbstractSound, public IVerify {
public:
    // The inheritable properties; the override mask bit is 1 << the value.
    enum class Override : int32_t {
        None = 0, Output = 1, InClip = 2, LoopClip = 3, OutClip = 4, BypassEffects = 5, BypassListenerEffects = 6,
        BypassReverbZones = 7, Priority = 8, InVolume = 9, Pitch = 10, StereoPan = 11, SpatialBlend = 12,
        ReverbZoneMix = 13, DopplerLevel = 14, Spread = 15, VolumeRolloff = 16, MinDistance = 17, MaxDistance = 18,
        IgnoreListenerPause = 19, StopMode = 20, LoopVolume = 21, OutVolume = 22, LoopSeek = 23, Delay = 24,
        InstanceLimitGroup = 25, InstanceLimit = 26, InSeek = 27,
    };
    using OverrideMask = uint32_t;

    // What a voice stopped as authored still plays.
    enum class StopModeMask : uint32_t {
        None = 0,
        FinishIn = 1,     // the start clip plays to its end
        FinishLoop = 2,   // the current loop pass ends
        FinishOut = 4,    // then the end clip plays
        All = 7,
    };

    // --- properties, through the template chain ------------------------------------
    [[nodiscard]] const std::shared_ptr<SoundConfig>& templateConfig() const { return m_Template; }
    [[nodiscard]] const std::shared_ptr<engine::AudioMixerGroup>& audioMixerOutput() const;
    [[nodiscard]] const engine::AudioClipRef& inClip() const;
    [[nodiscard]] const engine::AudioClipRef& loopClip() const;
    [[nodiscard]] const engine::AudioClipRef& outClip() const;
    [[nodiscard]] StopModeMask stopMode() const;
    [[nodiscard]] bool bypassEffects() const;
    [[nodiscard]] bool bypassListenerEffects() const;
    [[nodiscard]] bool ignoreListenerPause() const;
    [[nodiscard]] bool bypassReverbZones() const;
    [[nodiscard]] int32_t priority() const;
    [[nodiscard]] float inVolume() const;
    [[nodiscard]] float loopVolume() const;
    [[nodiscard]] float outVolume() const;
    [[nodiscard]] const FloatRange& pitch() const;
    [[nodiscard]] float stereoPan() const;
    [[nodiscard]] float spatialBlend() const;
    [[nodiscard]] float reverbZoneMix() const;
    [[nodiscard]] float dopplerLevel() const;
    [[nodiscard]] float spread() const;
    [[nodiscard]] engine::AudioRolloffMode volumeRolloff() const;
    [[nodiscard]] float minDistance() const;
    [[nodiscard]] float maxDistance() const;
    [[nodiscard]] const FloatRange& inSeek() const;
    [[nodiscard]] const FloatRange& loopSeek() const;
    [[nodiscard]] const FloatRange& delay() const;
    [[nodiscard]] int32_t instanceLimit() const;
    [[nodiscard]] const std::shared_ptr<SoundLimit>& instanceLimitGroup() const;

    // --- playing -------------------------------------------------------------------------
    void Next() override {}
    void GetSoundConfigs(std::vector<std::shared_ptr<SoundConfig>>& _list) override;   // itself
    // May a new voice start now (the listener's world position decides StopFarthest).
    bool TryAlloc(const glm::vec3& _listenerPosition);
    // One voice of this configuration ended.
    void Release();
    // Kept by the instances when they are set up and returned.
    void AddInstance(SoundInstance* _instance);
    void RemoveInstance(SoundInstance* _instance);

    void Verify(VerifyArgs&) override {}

    // --- authored ----------------------------------------------------------------------
    std::shared_ptr<SoundConfig> m_Template;
    OverrideMask m_OverrideMask = 0;
    std::shared_ptr<engine::AudioMixerGroup> m_Output;
    engine::AudioClipRef m_InClip;
    engine::AudioClipRef m_LoopClip;
    engine::AudioClipRef m_OutClip;
    StopModeMask m_StopMode = StopModeMask::FinishIn;
    bool m_BypassEffects = false;
    bool m_BypassListenerEffects = false;
    bool m_IgnoreListenerPause = false;
    bool m_BypassReverbZones = false;
    int32_t m_Priority = 128;
    float m_InVolume = 1.0f;
    float m_LoopVolume = 1.0f;
    float m_OutVolume = 1.0f;
    FloatRange m_Pitch{1.0f, 1.0f};
    float m_StereoPan = 0.0f;
    float m_SpatialBlend = 1.0f;          // 0: non-positional
    float m_ReverbZoneMix = 1.0f;
    float m_DopplerLevel = 1.0f;
    int32_t m_Spread = 3;                 // degrees
    engine::AudioRolloffMode m_VolumeRolloff = engine::AudioRolloffMode::Linear;
    float m_MinDistance = 1.0f;
    float m_MaxDistance = 10.0f;          // also the one-shot culling distance
    FloatRange m_InSeek{0.0f, 0.0f};      // fractions of the clip's length
    FloatRange m_LoopSeek{0.0f, 0.0f};
    FloatRange m_Delay{0.0f, 0.0f};       // seconds
    int32_t m_InstanceLimit = 0;          // without a group; 0 = no limit
    std::shared_ptr<SoundLimit> m_InstanceLimitGroup;

    // --- run time ------------------------------------------------------------------------
    int32_t m_AllocCount = 0;             // live voices
    int32_t m_AllocFrame = -1;            // frame of the last accepted voice
    std::vector<engine::Ref<SoundInstance>> m_Instances;

private:
    [[nodiscard]] const SoundConfig& Owner(Override _property) const;
};

[[nodiscard]] constexpr SoundConfig::OverrideMask MaskOf(SoundConfig::Override _property) {
    return 1u << static_cast<uint32_t>(_property);
}
[[nodiscard]] constexpr SoundConfig::StopModeMask operator|(SoundConfig::StopModeMask _a, SoundConfig::StopModeMask _b) {
    return static_cast<SoundConfig::StopModeMask>(static_cast<uint32_t>(_a) | static_cast<uint32_t>(_b));
}
[[nodiscard]] constexpr bool HasFlag(SoundConfig::StopModeMask _set, SoundConfig::StopModeMask _flag) {
    return (static_cast<uint32_t>(_set) & static_cast<uint32_t>(_flag)) != 0;
}
[[nodiscard]] constexpr SoundConfig::StopModeMask Without(SoundConfig::StopModeMask _set, SoundConfig::StopModeMask _flags) {
    return static_cast<SoundConfig::StopModeMask>(static_cast<uint32_t>(_set) & ~static_cast<uint32_t>(_flags));
}

} // namespace Veskor::Framework
