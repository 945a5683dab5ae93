/*
 * Ramps an AudioSource from silence: Awake mutes it and turns the duration into a rate, then
 * Update advances a progress counter by frame time until it reaches 1 and disables the component.
 */
#include "game/interaction/auto_audio_fade_in.h"

#include <limits>

#include "engine/audio/audio.h"
#include "engine/core/time.h"

void AutoAudioFadeIn::Awake() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    // A fade of no length would divide by zero; it is over at the first step instead.
    speed_ = time > 0.0f ? 1.0f / time : std::numeric_limits<float>::max();
    source->volume = 0.0f;
}

void AutoAudioFadeIn::Update() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    // With time = 2 the speed is 0.5, so half a second brings the counter to 0.25 and the volume
    // to a quarter of volumeMax.
    counter_ += engine::Time::DeltaTime() * speed_;
    if (counter_ >= 1.0f) {
        source->volume = volumeMax;
        SetEnabled(false);
    } else {
        source->volume = counter_ * volumeMax;
    }
}

void AutoAudioFadeIn::OnVideoStart() {
    if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
}

void AutoAudioFadeIn::OnVideoEnd() {
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
}
