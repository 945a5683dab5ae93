// Audio: what sources play (the audio log), how long they sound, the
// listener's pause, and mixer parameters.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace {

// Plays clips on sources and checks what the audio log recorded and how long a source reports that
// it is playing. Source puts one on a new object, and Run steps the world in frames of 0.1 s,
// which makes playback advance. The log, the listener's pause and the list of loaded mixers are
// shared state that ResetWorld clears.
class AudioTest : public testing::Test {
protected:
    engine::AudioSource* Source(const char* name = "hud") {
        return engine::CreateObject(name)->AddComponent<engine::AudioSource>();
    }
    // Adding 0.5 rounds to the nearest whole frame, so a product that lands just under 6 still
    // gives 6 frames and not 5.
    void Run(float seconds) {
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
    // A one-shot without a clip is ignored and leaves no entry, hence two plays below.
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
    // The source's volume times the one-shot's own scale: 0.5 * 0.5.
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

    // At 0.4 s the 0.3 s one-shot is over and the 0.5 s clip is not; 0.2 s later that one has
    // ended too, while the looped clip of equal length goes on.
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
    free->clip = held->clip;
    free->ignoreListenerPause = true;
    free->Play();

    engine::AudioListener::SetPause(true);
    // Twice the clip's length: the source that ignores the pause finishes, while the held one
    // keeps its place and still reports playing. Its 0.5 s only pass in the 0.6 s after the pause
    // ends.
    Run(1.0f);
    EXPECT_TRUE(held->IsPlaying());
    EXPECT_FALSE(free->IsPlaying());
    engine::AudioListener::SetPause(false);
    Run(0.6f);
    EXPECT_FALSE(held->IsPlaying());

    held->Play();
    held->Pause();
    // Unlike the listener's pause, a source's own Pause makes IsPlaying false. The position is
    // kept, so playback resumes even after a wait longer than the clip.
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

    engine::Log::Clear();
    s->Play();
    s->PlayOneShot(s->clip);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(engine::AudioLog::CountOf("bark"), 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 2);
}

TEST_F(AudioTest, PlayOnAwakeAndStartTime) {
    engine::Object* o = engine::CreateObject("intro");
    // Clip and flag are set inside the batch, before the source wakes, so playOnAwake finds both
    // in place.
    engine::ConstructBatch([&] {
        auto* s = o->AddComponent<engine::AudioSource>();
        s->clip = engine::LoadAudioClip("intro", 4.0f);
        s->playOnAwake = true;
    });
    auto* s = o->GetComponent<engine::AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsPlaying());
    s->Stop();
    s->SetPlaybackTime(10.0f);
    // Times past the end are clamped to the clip's 4 s. Starting at 3 s then leaves 1 s, which 1.1
    // s of frames outlast.
    EXPECT_FLOAT_EQ(s->PlaybackTime(), 4.0f);
    s->SetPlaybackTime(3.0f);
    s->Play();
    EXPECT_FLOAT_EQ(engine::AudioLog::Plays().back().startTime, 3.0f);
    Run(1.1f);
    EXPECT_FALSE(s->IsPlaying());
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
    // Clearing returns to 0, the value of the first exposure; the 3 from the second was ignored.
    EXPECT_FLOAT_EQ(value, 0.0f);

    value = 42.0f;
    EXPECT_FALSE(mixer->SetFloat("Music Volume", -10.0f));
    EXPECT_FALSE(mixer->GetFloat("Music Volume", value));
    // A failed read leaves the caller's variable alone, so the 42 set before survives.
    EXPECT_FLOAT_EQ(value, 42.0f);
    EXPECT_FALSE(mixer->SetFloat("Master Volume", std::nanf("")));

    auto music = mixer->AddGroup("Music");
    EXPECT_EQ(mixer->AddGroup("Music"), music);
    EXPECT_EQ(mixer->FindGroup("Music"), music);
    EXPECT_EQ(mixer->FindGroup("Sfx"), nullptr);
    EXPECT_EQ(music->Mixer(), mixer);

    auto loading = engine::LoadAudioMixer("Loading");
    EXPECT_EQ(engine::AudioMixer::LoadedMixers().size(), 2u);
    // The test gives up its mixer pointer but keeps the group and the second mixer. The reset
    // empties the list all the same, and the group, which does not keep its mixer alive, then
    // returns null.
    mixer.reset();
    engine::ResetWorld();
    EXPECT_TRUE(engine::AudioMixer::LoadedMixers().empty());
    EXPECT_EQ(music->Mixer(), nullptr);                // a group outliving its mixer
}

} // namespace
