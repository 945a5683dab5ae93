// framework/foundation/sound/sound_instance.h - one pooled voice: an audio source and its clip sequence.
//
// The sound manager sets an instance up for a configuration (inactive), a
// handle plays it (active), and it runs start clip -> loop clip (until
// stopped) -> end clip, with a 0.2 s fade where a stop cuts a clip short. When
// it has ended, or its dampen or stop volume falls to 0.01, it deactivates its
// object, which returns it to the pool and makes every handle naming it stale.
//
//   SoundHandle voice = SoundManager::Acquire(cue, position);
//   voice.Play();
//   voice.Stop(SoundStopMode::AsAuthored);   // finishes as the configuration says
//
// Source volume = stop fade x clip volume x dampen volume x scripting volume.
// The voice counts game time, or real time when its configuration ignores
// the listener's pause (and while the listener is paused, only such voices
// run at all).
#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "framework/foundation/core/runtime_gui_hook.h"
#include "framework/foundation/sound/sound_config.h"

namespace Veskor::Framework {

enum class SoundStopMode : int32_t {
    AsAuthored = 0,   // finish as the configuration's stopMode says
    Hard = 1,         // fade out at once
};

class SoundInstance : public engine::Component, public IRuntimeInspector {
public:
    enum class State : int32_t {
        None = 0,        // free
        In = 1,          // start clip playing
        Loop = 2,        // loop clip playing
        Out = 3,         // end clip playing
        Completed = 4,   // ended; returned in the next update
    };

    static constexpr float k_FadeSpeed = 5.0f;           // stop factor lost per second
    static constexpr float k_SilentVolume = 0.01f;       // at or below: the voice ends

    // --- state -----------------------------------------------------------------------
    [[nodiscard]] int32_t id() const { return m_Id; }    // the owning handle's id; -1 while free
    [[nodiscard]] const std::shared_ptr<SoundConfig>& config() const { return m_Config; }
    [[nodiscard]] State state() const { return m_State; }
    [[nodiscard]] float age() const { return m_Age; }    // seconds since set-up, the delay included
    [[nodiscard]] glm::vec3 position() const;
    [[nodiscard]] bool isPlaying() const;                // set up and In, Loop or Out
    [[nodiscard]] bool isLoop() const;                   // set up with a loop clip
    [[nodiscard]] engine::AudioSource* audioSource();

    // --- volumes and delay -----------------------------------------------------------------
    [[nodiscard]] float scriptingVolume() const { return m_ScriptingVolume; }
    void setScriptingVolume(float _value);               // clamped to 0..1
    [[nodiscard]] float dampenVolume() const { return m_DampenVolume; }
    void setDampenVolume(float _value);                  // clamped to 0..1
    [[nodiscard]] float delay() const { return m_RemainingPlayDelay; }
    void setDelay(float _value) { m_RemainingPlayDelay = _value; }

    // --- driven by the manager and the handles ---------------------------------------------
    // Prepares the voice for a configuration at a position, without starting it.
    void SetUp(const std::shared_ptr<SoundConfig>& _config, const glm::vec3& _position);
    void SetHandleId(int32_t _id) { m_Id = _id; }
    // Starts the source unless a delay is still to run.
    void Play();
    void Stop(SoundStopMode _mode);
    // Gives the voice back: out of its configuration, free, handed to the manager.
    void ReturnToPool();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRuntimeInspectorGUI() override {}

private:
    void RefreshVolume();
    // Switches the source to a clip; the start time is a seek fraction of its length.
    void StartClip(const engine::AudioClipRef& _clip, const FloatRange* _seek, bool _loop, float _volume, State _state);
    void EndStep();
    void Fade(float _dt);
    void ReleaseVoice();

    int32_t m_Id = -1;
    std::shared_ptr<SoundConfig> m_Config;
    float m_Age = 0.0f;
    State m_State = State::None;
    float m_DampenVolume = 1.0f;
    float m_ScriptingVolume = 1.0f;
    float m_StopVolumeMultiplier = 1.0f;
    float m_ClipVolumeMultiplier = 1.0f;
    SoundConfig::StopModeMask m_StopMode = SoundConfig::StopModeMask::All;
    float m_RemainingPlayDelay = 0.0f;
    engine::Ref<engine::AudioSource> m_AudioSource;
};

} // namespace Veskor::Framework
