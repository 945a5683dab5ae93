// engine/audio/audio.h - audio clips and sources.
//
// The engine touches no sound device: a source records what it plays (clip,
// one-shot or loop, volume) in the audio log, which tests read, and keeps the
// state a device plays from. Clips are named assets with a length. A source keeps time
// as a device would: its clip plays for the clip's length (divided by the
// pitch) in unscaled time, unless the listener is paused (AudioListener) and
// the source does not ignore that pause. Disabling a source, or deactivating
// its object, stops it.
//
// A host with a sound device (the desktop host) plays what sounds now
// (SoundingVoices) once per frame: each clip's sound is the WAV file of its
// name below the content folder (AudioClipPath).
//
//   auto* source = go->AddComponent<engine::AudioSource>();
//   source->PlayOneShot(clip);
//   EXPECT_EQ(engine::AudioLog::Plays().back().clip, "coins");
//   for (const engine::AudioVoice& voice : engine::SoundingVoices()) Mix(voice);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/instance_list.h"

namespace engine {

struct AudioClip {
    std::string name;
    float length = 1.0f;      // seconds
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

// A named clip asset (the same name gives the same clip; the first load sets
// its length). Forgotten by ResetWorld.
[[nodiscard]] AudioClipRef LoadAudioClip(const std::string& name, float length = 1.0f);
// Where a clip's sound is: <content folder>/sounds/<name>.wav.
[[nodiscard]] std::string AudioClipPath(const std::string& name);

class AudioMixerGroup;

struct AudioPlay {
    std::string clip;
    std::string object;       // the playing source's object name
    bool oneShot = true;
    bool loop = false;
    float volume = 1.0f;      // the source's volume (times the one-shot's scale)
    bool mute = false;        // the source was muted: it plays, silently
    float startTime = 0.0f;   // seconds into the clip where it starts
    int frame = 0;
};

// What has been played since the last reset (ResetWorld clears it).
class AudioLog {
public:
    [[nodiscard]] static const std::vector<AudioPlay>& Plays();
    static void Record(AudioPlay play);
    static void Clear();
    // How often a clip was started since the last reset.
    [[nodiscard]] static int CountOf(const std::string& clip);
};

// One sound that a source makes now, as a device plays it.
struct AudioVoice {
    uint64_t id = 0;          // one play of a clip: the same from its start to its end, never reused
    AudioClipRef clip;
    float time = 0.0f;        // seconds into the clip
    bool loop = false;
    float volume = 1.0f;      // as heard: the source's (times a one-shot's scale), its group's, the listener's; 0 muted
    float pitch = 1.0f;       // playback speed; 0 or less holds the clip still
    float panStereo = 0.0f;   // -1 left .. 1 right
};

// What the enabled sources of the loaded scenes sound now, in object order:
// each one's clip while it plays, then its one-shots. A paused source sounds
// nothing, nor does any source that does not ignore a paused listener; both
// keep their place in their clips.
[[nodiscard]] std::vector<AudioVoice> SoundingVoices();

// How a positional source gets quieter with distance.
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioSource : public Component {
public:
    // playback settings
    AudioClipRef clip;
    float volume = 1.0f;       // 0..1
    float pitch = 1.0f;        // playback speed; 0 or less holds the clip still
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    bool ignoreListenerPause = false;                  // keeps playing while the listener is paused
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;   // null: straight to the listener

    // settings the host's mixer would use; kept as data
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    int priority = 128;        // 0 (highest) .. 256
    float panStereo = 0.0f;    // -1 left .. 1 right
    float spatialBlend = 0.0f; // 0 = 2D, 1 = fully 3D
    float reverbZoneMix = 1.0f;
    float dopplerLevel = 1.0f;
    float spread = 0.0f;       // degrees
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    AudioSource();
    ~AudioSource() override;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void Play();                                              // plays `clip` (looping when `loop`) from PlaybackTime
    void Stop();                                              // also the one-shots
    void Pause();                                             // holds the clip and the one-shots
    void UnPause();
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f);   // null: nothing
    // Playing `clip`, or a one-shot still sounding (a paused source is not playing).
    [[nodiscard]] bool IsPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }
    [[nodiscard]] bool IsPaused() const { return paused_; }
    [[nodiscard]] float PlaybackTime() const { return time_; }
    // Where the next Play starts (or, while playing, jumps to); clamped to the clip.
    void SetPlaybackTime(float seconds);
    // What this source sounds now (see SoundingVoices), appended to `voices`.
    void AppendVoices(std::vector<AudioVoice>& voices) const;

private:
    struct OneShot {
        AudioClipRef clip;
        float volumeScale = 1.0f;
        float time = 0.0f;             // seconds into the clip
        uint64_t id = 0;               // its voice
    };

    [[nodiscard]] bool CanPlay(const char* what) const;

    friend std::vector<AudioVoice> SoundingVoices();
    static inline InstanceList<AudioSource> all_;   // what a host asks every frame, never searched for

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    uint64_t playId_ = 0;              // the voice of the clip's play
    std::vector<OneShot> oneShots_;    // each one-shot still sounding
};

} // namespace engine
