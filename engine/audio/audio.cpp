/*
 * Simulates playback without a device: starting a clip or one-shot appends an entry to a shared
 * log, and Update counts time to find when each sound has ended. The clip's progress is playing_
 * and time_, while one-shots are a separate list of seconds left, so several can overlap the clip;
 * paused_ holds both. Play and PlayOneShot ask CanPlay before they log, so a disabled source
 * leaves a warning and no entry.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/reset.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// The reset hook is registered once, on first use. It calls Clips() again only when a reset runs,
// after the static has been built.
std::map<std::string, AudioClipRef, std::less<>>& Clips() {
    static std::map<std::string, AudioClipRef, std::less<>> clips = [] {
        RegisterReset([] { Clips().clear(); });
        return std::map<std::string, AudioClipRef, std::less<>>{};
    }();
    return clips;
}

std::vector<AudioPlay>& PlayLog() {
    static std::vector<AudioPlay> plays = [] {
        RegisterReset([] { PlayLog().clear(); });
        return std::vector<AudioPlay>{};
    }();
    return plays;
}

float ClipLength(const AudioClipRef& clip) { return clip ? std::max(0.0f, clip->length) : 0.0f; }

} // namespace

// --- clips and the log ----------------------------------------------------------

AudioClipRef LoadAudioClip(const std::string& name, float length) {
    auto& clips = Clips();
    auto it = clips.find(name);
    if (it != clips.end()) return it->second;
    // The negated comparison also catches NaN, which compares false with everything; infinity
    // needs the second test.
    if (!(length >= 0.0f) || !std::isfinite(length)) {
        Log::Warning("AudioClip: bad length for \"" + name + "\", using 0");
        length = 0.0f;
    }
    auto clip = std::make_shared<const AudioClip>(AudioClip{name, length});
    clips.emplace(name, clip);
    return clip;
}

const std::vector<AudioPlay>& AudioLog::Plays() { return PlayLog(); }
void AudioLog::Record(AudioPlay play) { PlayLog().push_back(std::move(play)); }
void AudioLog::Clear() { PlayLog().clear(); }

int AudioLog::CountOf(const std::string& clip) {
    const auto& plays = PlayLog();
    return static_cast<int>(std::count_if(plays.begin(), plays.end(),
                                          [&](const AudioPlay& p) { return p.clip == clip; }));
}

// --- sources ----------------------------------------------------------------------

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioSource: ") + what + " on a disabled source (" + Name() + ")");
    return false;
}

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Update() {
    // Returning before any subtraction freezes the clip and the one-shots together.
    if (paused_ || (AudioListener::IsPaused() && !ignoreListenerPause)) return;
    // A device plays in real time, whatever the game's time scale.
    const float dt = Time::UnscaledDeltaTime() * std::max(0.0f, pitch);
    // A pitch of 0 or below makes dt 0, which holds the one-shots as well as the clip.
    if (!(dt > 0.0f)) return;
    for (float& left : oneShots_) left -= dt;
    std::erase_if(oneShots_, [](float left) { return left <= 0.0f; });
    if (!playing_) return;
    const float length = ClipLength(clip);
    time_ += dt;
    if (time_ < length) return;
    if (loop && length > 0.0f) {
        // Keeps the overshoot so loops don't drift: length 2, time 1.9 and a step of 0.3 give 2.2,
        // which wraps to 0.2. A looping clip of zero length takes the other branch, as fmod by 0
        // gives NaN.
        time_ = std::fmod(time_, length);
    } else {
        playing_ = false;
        time_ = 0.0f;
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    if (!clip || !CanPlay("Play")) return;
    // Playing again starts over; a first Play starts where SetPlaybackTime put it.
    if (playing_) time_ = 0.0f;
    playing_ = true;
    paused_ = false;
    AudioLog::Record(AudioPlay{clip->name, Name(), false, loop, volume, mute, time_, Time::FrameCount()});
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // A source with nothing sounding stays unpaused, so Pause before Play has no effect.
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!oneShot || !CanPlay("PlayOneShot")) return;
    AudioLog::Record(AudioPlay{oneShot->name, Name(), true, false, volume * volumeScale, mute, 0.0f,
                               Time::FrameCount()});
    // A zero-length one-shot is logged but never counts as sounding. paused_ is left alone, so on
    // a paused source the countdown waits for UnPause or Play.
    if (ClipLength(oneShot) > 0.0f) oneShots_.push_back(ClipLength(oneShot));
}

void AudioSource::SetPlaybackTime(float seconds) {
    const float length = ClipLength(clip);
    if (!std::isfinite(seconds)) seconds = 0.0f;
    // Without a clip the length is 0, so the position becomes 0.
    time_ = std::clamp(seconds, 0.0f, length);
}

} // namespace engine
