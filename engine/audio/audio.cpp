/*
 * Keeps each source's playback as plain clocks and turns them into a list of voices for a host.
 * Play and PlayOneShot write to the log and start a clock under a fresh voice id, Update moves the
 * clocks on and drops what has ended, and SoundingVoices walks the source list and gathers a
 * snapshot through AppendVoices. The clip table, play log, id counter and source list are shared
 * by all sources; the first two are emptied by reset handlers registered on first use.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/reset.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {
namespace {

std::map<std::string, AudioClipRef, std::less<>>& Clips() {
    // The initialiser runs once, so the reset is registered once. Its handler calls Clips() when
    // it runs instead of capturing the map, which does not exist yet at this point.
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

// Voice ids stay unique across ResetWorld: a host that outlives a reset
// never takes a new play for one it is still playing.
uint64_t NextVoiceId() {
    static uint64_t last = 0;
    // Ids begin at 1, so the 0 that a source starts out with never names a voice.
    return ++last;
}

} // namespace

// --- clips and the log ----------------------------------------------------------

AudioClipRef LoadAudioClip(const std::string& name, float length) {
    auto& clips = Clips();
    auto it = clips.find(name);
    if (it != clips.end()) return it->second;
    // The negated test also catches NaN, which fails >=; isfinite then catches infinity.
    if (!(length >= 0.0f) || !std::isfinite(length)) {
        Log::Warning("AudioClip: bad length for \"" + name + "\", using 0");
        length = 0.0f;
    }
    auto clip = std::make_shared<const AudioClip>(AudioClip{name, length});
    clips.emplace(name, clip);
    return clip;
}

std::string AudioClipPath(const std::string& name) { return Resources::ContentRoot() + "/sounds/" + name + ".wav"; }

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

AudioSource::AudioSource() { all_.Add(this); }

AudioSource::~AudioSource() { all_.Remove(this); }

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Update() {
    if (paused_ || (AudioListener::IsPaused() && !ignoreListenerPause)) return;
    // A device plays in real time, whatever the game's time scale.
    const float dt = Time::UnscaledDeltaTime() * std::max(0.0f, pitch);
    // A pitch of 0 or less gives a step of 0, so the clocks stand still and nothing ends.
    if (!(dt > 0.0f)) return;
    for (OneShot& shot : oneShots_) shot.time += dt;
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.time >= ClipLength(shot.clip); });
    if (!playing_) return;
    const float length = ClipLength(clip);
    time_ += dt;
    if (time_ < length) return;
    if (loop && length > 0.0f) {
        // Keeping the overshoot holds the loop in time: 1.9 s into a 2 s clip, a step of 0.3 gives
        // 2.2, which wraps to 0.2.
        time_ = std::fmod(time_, length);
    } else {
        playing_ = false;
        time_ = 0.0f;
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    // The clip is tested first, so a source without one returns with no warning.
    if (!clip || !CanPlay("Play")) return;
    // Playing again starts over; a first Play starts where SetPlaybackTime put it.
    if (playing_) time_ = 0.0f;
    playing_ = true;
    playId_ = NextVoiceId();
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
    // With nothing sounding the flag stays off; otherwise it would hold back a later one-shot,
    // since PlayOneShot does not clear it.
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!oneShot || !CanPlay("PlayOneShot")) return;
    AudioLog::Record(AudioPlay{oneShot->name, Name(), true, false, volume * volumeScale, mute, 0.0f,
                               Time::FrameCount()});
    // A clip of zero length is logged but never becomes a voice.
    if (ClipLength(oneShot) > 0.0f) oneShots_.push_back({oneShot, volumeScale, 0.0f, NextVoiceId()});
}

void AudioSource::SetPlaybackTime(float seconds) {
    const float length = ClipLength(clip);
    // NaN would pass through clamp unchanged, so it is replaced first.
    if (!std::isfinite(seconds)) seconds = 0.0f;
    time_ = std::clamp(seconds, 0.0f, length);
    // A jump is heard as a new start at the new place.
    if (playing_) playId_ = NextVoiceId();
}

void AudioSource::AppendVoices(std::vector<AudioVoice>& voices) const {
    if (paused_ || !IsActiveAndEnabled() || (AudioListener::IsPaused() && !ignoreListenerPause)) return;
    // A muted source still yields its voices, at volume 0, so their ids and times carry on. With
    // source 0.8, listener 0.5 and group 0.5, the clip is heard at 0.2.
    float heard = mute ? 0.0f : volume * AudioListener::Volume();
    if (outputAudioMixerGroup) heard *= outputAudioMixerGroup->Volume();
    if (playing_ && clip) voices.push_back({playId_, clip, time_, loop, heard, pitch, panStereo});
    for (const OneShot& shot : oneShots_) {
        voices.push_back({shot.id, shot.clip, shot.time, false, heard * shot.volumeScale, pitch, panStereo});
    }
}

std::vector<AudioVoice> SoundingVoices() {
    std::vector<AudioVoice> voices;
    for (const AudioSource* source : AudioSource::all_.InCreationOrder()) {
        // A source stays listed until its destructor runs, so one whose object is already
        // destroyed has to be passed over here.
        if (!source->GetObject().IsDestroyed()) source->AppendVoices(voices);
    }
    return voices;
}

} // namespace engine
