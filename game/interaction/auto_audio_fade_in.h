// game/interaction/auto_audio_fade_in.h - fades its object's sound in when
// the object appears.
//
// Needs an AudioSource on its object: the source starts silent and rises
// linearly to volumeMax over `time` seconds, then the component switches
// itself off.
//
//   auto* fade = music->AddComponent<AutoAudioFadeIn>();
//   fade->time = 2.0f;
//
// OnVideoStart / OnVideoEnd stop and restart the sound around a video; a
// scene binds them, no code calls them.
#pragma once

#include "engine/core/component.h"

class AutoAudioFadeIn : public engine::Component {
public:
    // settings
    float time = 1.0f;          // seconds of the fade; 0 or less: full volume on the next frame
    float volumeMax = 1.0f;

    void Awake() override;
    void Update() override;

    void OnVideoStart();        // the sound stops
    void OnVideoEnd();          // the sound plays

    [[nodiscard]] float counter() const { return counter_; }   // 0..1 progress

private:
    float speed_ = 0.0f;        // progress per second
    float counter_ = 0.0f;
};
