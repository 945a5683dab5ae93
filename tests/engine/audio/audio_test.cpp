// Audio: what sources play (the audio log), how long they sound, the
// listener's pause, and mixer parameters.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace {

// Plays audio sources in a simulated world, steps it in tenths of a second and compares the
// results with numbers worked out by hand. Playback is seen from two sides: the log keeps the
// plays that were started, while the sounding voices show what is heard right now, with place and
// volume. Listener pause, listener volume and time scale are set on the engine rather than on a
// source, so one call can affect several sources. The parameter rules of the mixer come last,
// without the fixture or any frames.
class AudioTest : public testing::Test {
protected:
    engine::AudioSource* Source(const char* name = "hud") {
        return engine::CreateObject(name)->AddComponent<engine::AudioSource>();
    }
    void Run(float seconds) {
        // Adding a half before the cast rounds to the nearest number of frames; a bare cast would
        // drop a frame whenever the product fell just under a whole number. So 1.1 s gives 11
        // frames, and anything under 0.05 s gives none.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) engine::StepFrame(0.1f);
    }
};

TEST_F(AudioTest, TheLogRecordsLoopsAndOneShots) {
    engine::AudioSource* music = Source("music");
    music->clip = engine::LoadAudioClip("theme", 30.0f);
    music->loop = true;
    music->volume = 0.4f;
    music->Play();
    engine::AudioSource* sfx = Source("sfx");
    sfx->volume = 0.5f;
    sfx->PlayOneShot(engine::LoadAudioClip("coins"), 0.5f);
    // A null clip leaves no entry, which is why two plays are expected below after three calls.
    sfx->PlayOneShot(nullptr);

    const auto& plays = engine::AudioLog::Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "theme");
    EXPECT_EQ(plays[0].object, "music");
    EXPECT_FALSE(plays[0].oneShot);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
    EXPECT_EQ(plays[1].clip, "coins");
    EXPECT_TRUE(plays[1].oneShot);
    // A one-shot is logged at the source's volume times its own scale: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(plays[1].volume, 0.25f);
    EXPECT_EQ(engine::AudioLog::CountOf("coins"), 1);

    engine::ResetWorld();
    EXPECT_TRUE(engine::AudioLog::Plays().empty());
}

TEST_F(AudioTest, ClipsSoundForTheirLengthAndLoopsUntilStopped) {
    engine::AudioSource* once = Source("once");
    once->clip = engine::LoadAudioClip("bark", 0.5f);
    once->Play();
    engine::AudioSource* looped = Source("looped");
    looped->clip = engine::LoadAudioClip("hum", 0.5f);
    looped->loop = true;
    looped->Play();
    engine::AudioSource* shot = Source("shot");
    shot->PlayOneShot(engine::LoadAudioClip("pop", 0.3f));
    EXPECT_TRUE(shot->IsPlaying());

    // Four frames end between the two lengths, past the 0.3 s pop but short of the 0.5 s bark.
    // Stopping clear of both ends keeps rounding in the summed frame times from deciding the
    // result.
    Run(0.4f);
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_FALSE(shot->IsPlaying());
    Run(0.2f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looped->IsPlaying());
    Run(2.0f);
    EXPECT_TRUE(looped->IsPlaying());
    looped->Stop();
    EXPECT_FALSE(looped->IsPlaying());

    // Audio runs in real time: a frozen game does not hold it.
    engine::Time::SetTimeScale(0.0f);
    once->Play();
    Run(0.6f);
    EXPECT_FALSE(once->IsPlaying());
}

TEST_F(AudioTest, PausesHoldPlayback) {
    engine::AudioSource* held = Source("held");
    held->clip = engine::LoadAudioClip("bark", 0.5f);
    held->Play();
    engine::AudioSource* free = Source("free");
    // Both sources share one 0.5 s clip, so the ignore flag alone accounts for their different
    // outcomes.
    free->clip = held->clip;
    free->ignoreListenerPause = true;
    free->Play();

    engine::AudioListener::SetPause(true);
    Run(1.0f);
    // The listener's pause lasts twice the clip's length, yet the held source still counts as
    // playing. Its own Pause, further down, makes IsPlaying false until UnPause.
    EXPECT_TRUE(held->IsPlaying());
    EXPECT_FALSE(free->IsPlaying());
    engine::AudioListener::SetPause(false);
    Run(0.6f);
    EXPECT_FALSE(held->IsPlaying());

    held->Play();
    held->Pause();
    EXPECT_FALSE(held->IsPlaying());
    Run(1.0f);
    held->UnPause();
    EXPECT_TRUE(held->IsPlaying());

    engine::ResetWorld();
    EXPECT_FALSE(engine::AudioListener::IsPaused());
}

TEST_F(AudioTest, DisabledSourcesDoNotPlayAndDisablingStops) {
    engine::AudioSource* s = Source();
    s->clip = engine::LoadAudioClip("bark", 5.0f);
    s->Play();
    s->GetObject().SetActive(false);
    EXPECT_FALSE(s->IsPlaying());

    // Cleared so that the count below covers just the two refused calls, each of which leaves one
    // warning and no log entry. The single "bark" play is the one from before the object was
    // switched off.
    engine::Log::Clear();
    s->Play();
    s->PlayOneShot(s->clip);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(engine::AudioLog::CountOf("bark"), 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 2);
}

TEST_F(AudioTest, PlayOnAwakeAndStartTime) {
    engine::Object* o = engine::CreateObject("intro");
    // Clip and flag are set inside the batch, and the source is already playing when it ends, with
    // no call to Play and no frame stepped.
    engine::ConstructBatch([&] {
        auto* s = o->AddComponent<engine::AudioSource>();
        s->clip = engine::LoadAudioClip("intro", 4.0f);
        s->playOnAwake = true;
    });
    auto* s = o->GetComponent<engine::AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsPlaying());
    s->Stop();
    // A place beyond the end is clamped to the clip's length, here 10 to 4.
    s->SetPlaybackTime(10.0f);
    EXPECT_FLOAT_EQ(s->PlaybackTime(), 4.0f);
    // Play on a stopped source starts from the place set beforehand. From 3.0 one second of the 4
    // s clip is left, so 11 frames see it end.
    s->SetPlaybackTime(3.0f);
    s->Play();
    EXPECT_FLOAT_EQ(engine::AudioLog::Plays().back().startTime, 3.0f);
    Run(1.1f);
    EXPECT_FALSE(s->IsPlaying());
}

// What a device is handed: every voice with its place in its clip, its id
// for as long as that one play lasts, and its volume as heard.
TEST_F(AudioTest, SoundingVoicesFollowTheSources) {
    engine::AudioSource* music = Source("music");
    music->clip = engine::LoadAudioClip("theme", 1.0f);
    music->loop = true;
    music->volume = 0.5f;
    music->pitch = 2.0f;
    music->Play();
    music->PlayOneShot(engine::LoadAudioClip("pop", 0.25f), 0.5f);
    engine::AudioListener::SetVolume(0.5f);

    std::vector<engine::AudioVoice> voices = engine::SoundingVoices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].clip->name, "theme");
    EXPECT_TRUE(voices[0].loop);
    // Source volume times listener volume: 0.5 * 0.5 = 0.25. The one-shot's own scale halves that
    // again, to 0.125.
    EXPECT_FLOAT_EQ(voices[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(voices[0].pitch, 2.0f);
    EXPECT_EQ(voices[1].clip->name, "pop");
    EXPECT_FALSE(voices[1].loop);
    EXPECT_FLOAT_EQ(voices[1].volume, 0.125f);
    EXPECT_NE(voices[0].id, voices[1].id);
    const uint64_t theme = voices[0].id;

    // At twice the speed, 0.1 s of frames is 0.2 s of each clip.
    Run(0.1f);
    voices = engine::SoundingVoices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].id, theme);
    EXPECT_NEAR(voices[0].time, 0.2f, 1e-4f);
    EXPECT_NEAR(voices[1].time, 0.2f, 1e-4f);
    // The pop has now covered 0.4 s of its 0.25 s clip and is gone, while the looping theme
    // remains.
    Run(0.1f);
    ASSERT_EQ(engine::SoundingVoices().size(), 1u);   // the one-shot is over

    // Muted it plays on, silently; a jump or a new start is a new voice.
    music->mute = true;
    EXPECT_FLOAT_EQ(engine::SoundingVoices()[0].volume, 0.0f);
    music->SetPlaybackTime(0.75f);
    voices = engine::SoundingVoices();
    EXPECT_NE(voices[0].id, theme);
    EXPECT_FLOAT_EQ(voices[0].time, 0.75f);
    const uint64_t jumped = voices[0].id;
    // Play on a source that is already sounding starts a new play, hence another id.
    music->Play();
    EXPECT_NE(engine::SoundingVoices()[0].id, jumped);

    music->Stop();
    EXPECT_TRUE(engine::SoundingVoices().empty());
}

// A window's host asks every frame: the sources are known without a search
// of the world, in creation order, and one destroyed is heard no more.
TEST_F(AudioTest, SoundingVoicesNeedNoSearchAndLeaveDestroyedSources) {
    engine::AudioSource* first = Source("first");
    first->clip = engine::LoadAudioClip("theme", 1.0f);
    first->Play();
    engine::AudioSource* second = Source("second");
    second->clip = engine::LoadAudioClip("pop", 1.0f);
    second->Play();

    // The counter is read before and after the call, so a search made inside it would show as a
    // difference.
    const uint64_t searches = engine::WorldSearchCount();
    std::vector<engine::AudioVoice> voices = engine::SoundingVoices();
    EXPECT_EQ(engine::WorldSearchCount(), searches);
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].clip->name, "theme");
    EXPECT_EQ(voices[1].clip->name, "pop");

    engine::Destroy(&first->GetObject());
    voices = engine::SoundingVoices();   // marked: gone before the frame ends
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip->name, "pop");
    // Stepping a frame lets the destruction run its course; the surviving source must still be
    // listed afterwards.
    engine::StepFrame(0.1f);
    ASSERT_EQ(engine::SoundingVoices().size(), 1u);
}

TEST_F(AudioTest, PausedSourcesAndAPausedListenerSoundNothingAndKeepTheirPlace) {
    engine::AudioSource* held = Source("held");
    held->clip = engine::LoadAudioClip("hum", 5.0f);
    held->Play();
    engine::AudioSource* free = Source("free");
    free->clip = held->clip;
    free->ignoreListenerPause = true;
    free->Play();
    Run(0.5f);
    // Voices come in creation order, so index 0 is the held source.
    const uint64_t heldId = engine::SoundingVoices()[0].id;

    engine::AudioListener::SetPause(true);
    Run(0.5f);
    std::vector<engine::AudioVoice> voices = engine::SoundingVoices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_NEAR(voices[0].time, 1.0f, 1e-4f);     // the one that ignores the pause
    engine::AudioListener::SetPause(false);
    // No frame is stepped between lifting the listener's pause and this one, so the held source's
    // place is still 0.5 s when it returns, under the same id.
    held->Pause();
    EXPECT_EQ(engine::SoundingVoices().size(), 1u);
    held->UnPause();
    voices = engine::SoundingVoices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].id, heldId);
    EXPECT_NEAR(voices[0].time, 0.5f, 1e-4f);

    held->SetEnabled(false);
    EXPECT_EQ(engine::SoundingVoices().size(), 1u);
}

// A group plays at its mixer's master volume times its own, in decibels.
TEST_F(AudioTest, AGroupPlaysAtItsMixersVolumes) {
    auto mixer = engine::LoadAudioMixer("Main");
    mixer->ExposeParameter("Master Volume", 0.0f);
    mixer->ExposeParameter("Music Volume", 0.0f);
    // -6.0206 dB is a factor of 10^(-6.0206 / 20), about 0.5. Music passes through two such
    // factors and gets 0.25; Sound has just the master's and gets 0.5.
    mixer->SetFloat("Master Volume", -6.0206f);
    mixer->SetFloat("Music Volume", -6.0206f);
    const struct {
        const char* group;
        float volume;
    } cases[] = {{"Music", 0.25f}, {"Sound", 0.5f}};   // "Sound Volume" is not exposed
    for (const auto& c : cases) {
        engine::AudioSource* source = Source(c.group);
        source->clip = engine::LoadAudioClip("theme", 10.0f);
        source->outputAudioMixerGroup = mixer->AddGroup(c.group);
        source->Play();
        // Sources from earlier rounds are still sounding, so the newest one is taken from the back
        // of the list.
        EXPECT_NEAR(engine::SoundingVoices().back().volume, c.volume, 1e-4f) << c.group;
    }
    // -80 dB is 10^-4, very quiet but not zero. The group follows the change without being added
    // again.
    mixer->SetFloat("Master Volume", -80.0f);
    EXPECT_NEAR(mixer->FindGroup("Sound")->Volume(), 1e-4f, 1e-6f);
}

TEST(AudioMixerTest, ExposedParametersAndGroups) {
    auto mixer = engine::LoadAudioMixer("Main");
    EXPECT_EQ(engine::LoadAudioMixer("Main"), mixer);
    mixer->ExposeParameter("Master Volume", 0.0f);

    float value = 42.0f;
    EXPECT_TRUE(mixer->SetFloat("Master Volume", -6.02f));
    EXPECT_TRUE(mixer->GetFloat("Master Volume", value));
    EXPECT_FLOAT_EQ(value, -6.02f);
    mixer->ExposeParameter("Master Volume", 3.0f);      // exposing again keeps the value
    EXPECT_TRUE(mixer->GetFloat("Master Volume", value));
    EXPECT_FLOAT_EQ(value, -6.02f);
    EXPECT_TRUE(mixer->ClearFloat("Master Volume"));
    EXPECT_TRUE(mixer->GetFloat("Master Volume", value));
    // Clearing returns to the 0 given at the first exposure; the later 3.0 replaced neither the
    // value nor this default.
    EXPECT_FLOAT_EQ(value, 0.0f);

    // Set to a marker so that a failed read can be seen to leave the caller's variable untouched.
    value = 42.0f;
    EXPECT_FALSE(mixer->SetFloat("Music Volume", -10.0f));
    EXPECT_FALSE(mixer->GetFloat("Music Volume", value));
    EXPECT_FLOAT_EQ(value, 42.0f);
    // The parameter is exposed, so it is the NaN itself that is refused.
    EXPECT_FALSE(mixer->SetFloat("Master Volume", std::nanf("")));

    auto music = mixer->AddGroup("Music");
    EXPECT_EQ(mixer->AddGroup("Music"), music);
    EXPECT_EQ(mixer->FindGroup("Music"), music);
    EXPECT_EQ(mixer->FindGroup("Sfx"), nullptr);
    EXPECT_EQ(music->Mixer(), mixer);

    auto loading = engine::LoadAudioMixer("Loading");
    EXPECT_EQ(engine::AudioMixer::LoadedMixers().size(), 2u);
    // The test gives up its own reference first, so that it does not keep the mixer alive through
    // the reset. The list empties even though "loading" is still held here.
    mixer.reset();
    engine::ResetWorld();
    EXPECT_TRUE(engine::AudioMixer::LoadedMixers().empty());
    EXPECT_EQ(music->Mixer(), nullptr);                // a group outliving its mixer
}

} // namespace
