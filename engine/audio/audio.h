// engine/audio/audio.h - audio clips and sources.
//
// There is no sound device here: a source records what it plays (clip,
// one-shot or loop, volume) in the audio log, which the headless host keeps
// and tests read. Clips are named assets with a length.
//
//   auto* source = go->AddComponent<engine::AudioSource>();
//   source->PlayOneShot(clip);
//   EXPECT_EQ(engine::AudioLog::Plays().back().clip, "coins");
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

struct AudioClip {
    std::string name;
    float length = 1.0f;      // seconds
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

// A named clip asset (the same name gives the same clip).
[[nodiscard]] AudioClipRef LoadAudioClip(const std::string& name, float length = 1.0f);

struct AudioPlay {
    std::string clip;
    std::string object;       // the playing source's object name
    bool oneShot = true;
    bool loop = false;
    float volume = 1.0f;
    int frame = 0;
};

// What has been played since the last reset.
class AudioLog {
public:
    [[nodiscard]] static const std::vector<AudioPlay>& Plays();
    static void Record(AudioPlay play);
    static void Clear();
};

class AudioSource : public Component {
public:
    AudioClipRef clip;
    float volume = 1.0f;       // 0..1
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    void Awake() override;
    void Update() override;

    void Play();                                              // plays `clip` (looping when `loop`)
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f);   // null: nothing
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    [[nodiscard]] float PlaybackTime() const { return time_; }

private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
};

} // namespace engine
