// Voices, handles and the manager: the clip sequence and its stop modes,
// delays, handle staleness, one-shot culling, the pool, the emitter and the
// mixer volumes; and the pool's bookkeeping when voices are never played,
// have nothing to play, or outlive their manager.
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "framework/foundation/sound/sound_emitter.h"
#include "framework/foundation/sound/sound_mixer.h"
#include "tests/framework/sound/sound_test_scene.h"

namespace Veskor::Framework {
namespace {

using sound_test::MakeConfig;
using sound_test::MakeCue;
using Mask = SoundConfig::StopModeMask;
using State = SoundInstance::State;

// Plays cues through the manager frame by frame and checks three sides of the result: the audio
// log for what was heard, the handle for what the caller can still reach, and the free and
// allocation counts for what was given back. A test usually acquires a handle, plays it in the
// same frame, runs some time and then looks. Clips last 0.5 s unless a test says otherwise, so the
// waits are chosen to land clearly before or after a clip boundary. The two helpers look up a
// handle's voice and the newest entry of the log.
class SoundManagerTest : public sound_test::SoundScene {
protected:
    // Null when the handle is stale or the slot is empty, so a test that goes on to use the voice
    // checks the result first.
    static SoundInstance* Voice(const SoundHandle& _handle, int _slot = 0) {
        SoundInstance* voice = nullptr;
        return _handle.TryGetInstance(_slot, voice) ? voice : nullptr;
    }
    // The last play, or an empty one before any.
    static const engine::AudioPlay& LastPlay() {
        // Static because the function returns a reference, which must stay valid after the call.
        static const engine::AudioPlay none{};
        const auto& plays = engine::AudioLog::Plays();
        return plays.empty() ? none : plays.back();
    }
};

TEST_F(SoundManagerTest, StartClipThenLoopUntilStopped) {
    auto config = MakeConfig("start", "loop");
    config->m_InVolume = 0.9f;
    config->m_LoopVolume = 0.4f;
    SoundHandle h = SoundManager::Acquire(MakeCue({config}), {});
    h.Play();
    ASSERT_FALSE(engine::AudioLog::Plays().empty());
    EXPECT_EQ(LastPlay().clip, "start");
    EXPECT_FALSE(LastPlay().loop);
    EXPECT_FLOAT_EQ(LastPlay().volume, 0.9f);
    // 0.6 s is past the end of the 0.5 s start clip, so the loop has taken over with its own
    // volume.
    RunSeconds(0.6f);
    EXPECT_EQ(LastPlay().clip, "loop");
    EXPECT_TRUE(LastPlay().loop);
    EXPECT_FLOAT_EQ(LastPlay().volume, 0.4f);
    // Several passes of the loop go by; the counts below show that the start clip is not played
    // again with them.
    RunSeconds(2.0f);
    const SoundInstance* voice = Voice(h);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->state(), State::Loop);
    EXPECT_EQ(engine::AudioLog::CountOf("start"), 1);
    EXPECT_TRUE(h.isPlaying());
    EXPECT_TRUE(h.isLoop());
}

TEST_F(SoundManagerTest, StopAsAuthoredFinishesTheLoopPassThenPlaysTheEndClip) {
    auto config = MakeConfig("", "loop", "end");
    config->m_StopMode = Mask::FinishLoop | Mask::FinishOut;
    config->m_OutVolume = 0.7f;
    SoundHandle h = SoundManager::Acquire(MakeCue({config}), {});
    h.Play();
    // Taken after Acquire, so the later + 1 stands for exactly this voice coming back.
    const int freeWhilePlaying = manager->freeCount();
    RunSeconds(0.2f);
    // The stop comes 0.2 s into a 0.5 s pass. One frame later the loop still runs; after 0.35 s
    // more the voice is about 0.57 s old, so the pass has ended and the end clip plays.
    h.Stop(SoundStopMode::AsAuthored);
    Run(1);
    const SoundInstance* voice = Voice(h);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->state(), State::Loop) << "the current pass plays to its end";
    RunSeconds(0.35f);
    EXPECT_EQ(LastPlay().clip, "end");
    EXPECT_FLOAT_EQ(LastPlay().volume, 0.7f);
    // The end clip began at about 0.5 s and lasts 0.5 s, so by now it is over and the voice has
    // been returned.
    RunSeconds(0.5f);
    EXPECT_FALSE(h.isPlaying());
    EXPECT_EQ(manager->freeCount(), freeWhilePlaying + 1);
    EXPECT_EQ(config->m_AllocCount, 0);
}

TEST_F(SoundManagerTest, StopsEndVoicesByState) {
    struct Case {
        const char* name;
        SoundStopMode mode;
        Mask stopMode;
        float stopAfter;      // seconds into the voice
        float endsWithin;     // seconds after the stop
        float stillPlayingAt; // seconds after the stop
    };
    // Times count from the stop. In the second row the stop comes at 0.1 s and the start clip ends
    // at 0.5 s, so the voice still plays at 0.45 s and is gone at 0.55 s. In the third row the
    // voice is already in its loop, which FinishIn does not cover, so it fades like a hard stop:
    // alive at 0.85 s, gone at 0.95 s.
    const Case cases[] = {
        {"hard during the start clip fades in 0.2 s", SoundStopMode::Hard, Mask::FinishIn, 0.1f, 0.25f, 0.15f},
        {"as authored during the start clip lets it finish", SoundStopMode::AsAuthored, Mask::FinishIn, 0.1f, 0.45f, 0.35f},
        {"as authored during the loop fades", SoundStopMode::AsAuthored, Mask::FinishIn, 0.7f, 0.25f, 0.15f},
    };
    for (const Case& c : cases) {
        auto config = MakeConfig("start", "loop");
        config->m_StopMode = c.stopMode;
        SoundHandle h = SoundManager::Acquire(MakeCue({config}), {});
        h.Play();
        RunSeconds(c.stopAfter);
        h.Stop(c.mode);
        RunSeconds(c.stillPlayingAt);
        EXPECT_TRUE(h.isPlaying()) << c.name;
        // Runs just the remainder, since the time up to stillPlayingAt has already passed.
        RunSeconds(c.endsWithin - c.stillPlayingAt);
        EXPECT_FALSE(h.isPlaying()) << c.name;
        // A stop within the 0.5 s start clip must keep the loop from starting at all, even when
        // that clip is allowed to finish.
        EXPECT_EQ(engine::AudioLog::CountOf("loop"), c.stopAfter > 0.5f ? 1 : 0) << c.name;
        // All cases use the same clip names in one scene, so each must count from an empty log.
        engine::AudioLog::Clear();
    }
}

TEST_F(SoundManagerTest, StoppingDuringTheDelayEndsWithoutSound) {
    auto config = MakeConfig("late");
    // Equal bounds make the drawn delay exactly 0.5 s.
    config->m_Delay = {0.5f, 0.5f};
    SoundHandle h = SoundManager::Acquire(MakeCue({config}), {});
    h.Play();
    RunSeconds(0.2f);
    EXPECT_EQ(engine::AudioLog::CountOf("late"), 0);
    h.Stop();
    // Runs well past the moment the delay would have ended, to show that the clip does not start
    // late.
    RunSeconds(1.0f);
    EXPECT_EQ(engine::AudioLog::CountOf("late"), 0);
    EXPECT_EQ(config->m_AllocCount, 0);

    // A delay given to Play replaces the drawn one.
    SoundHandle again = SoundManager::Acquire(MakeCue({config}), {});
    again.Play(0.1f);
    // 0.15 s is after the given 0.1 s but before the configured 0.5 s, so the clip can have been
    // heard just by way of the argument.
    RunSeconds(0.15f);
    EXPECT_EQ(engine::AudioLog::CountOf("late"), 1);
}

TEST_F(SoundManagerTest, StaleHandleAddressesNothingEvenAfterReuse) {
    auto config = MakeConfig("blip");
    auto cue = MakeCue({config});
    SoundHandle old = SoundManager::Acquire(cue, {});
    old.Play();
    SoundInstance* voice = Voice(old);
    // Longer than the clip, so the voice has ended and gone back to the pool while `old` still
    // holds its pointer and id.
    RunSeconds(0.7f);
    EXPECT_FALSE(old.isPlaying());
    EXPECT_EQ(Voice(old), nullptr);

    SoundHandle fresh;
    // The voices taken on the way stay playing, so each pass gets a different one. Twenty tries
    // are more than the pool's 16 voices, which keeps the loop bounded.
    for (int i = 0; i < 20 && Voice(fresh) != voice; ++i) {   // the pool is a stack: the returned voice comes back
        fresh = SoundManager::Acquire(cue, {});
        fresh.Play();
    }
    ASSERT_EQ(Voice(fresh), voice);
    // Both handles now refer to the same voice object and differ in their id. None of the three
    // calls through the old handle may reach the new owner's sound.
    old.SetVolume(0.1f);
    old.Stop(SoundStopMode::Hard);
    old.Play();
    EXPECT_FLOAT_EQ(voice->scriptingVolume(), 1.0f);
    EXPECT_TRUE(fresh.isPlaying());
    EXPECT_FALSE(old.isPlaying());
    // A stale handle reports volume 0, not the volume of the voice's new owner.
    EXPECT_EQ(old.GetVolume(), 0.0f);
    EXPECT_FALSE(SoundHandle{}.isPlaying());
    SoundInstance* none = nullptr;
    // A slot beyond what a handle can hold is refused, even on a valid handle.
    EXPECT_FALSE(fresh.TryGetInstance(4, none));
}

TEST_F(SoundManagerTest, HandleHoldsThreeVoicesAtMost) {
    SoundHandle h;
    // AddInstance stamps the handle's id on the voice it takes, so a recognisable id shows which
    // voices were accepted.
    h.m_Id = 77;
    std::vector<SoundInstance*> voices;
    for (int i = 0; i < 4; ++i) {
        voices.push_back(engine::CreateObject("v")->AddComponent<SoundInstance>());
    }
    // The result says whether there is room for another voice, not whether this one was stored.
    // That is why the third call answers false although its voice gets the id, while the fourth
    // voice is left untouched with id -1.
    EXPECT_TRUE(h.AddInstance(voices[0]));
    EXPECT_TRUE(h.AddInstance(voices[1]));
    EXPECT_FALSE(h.AddInstance(voices[2])) << "stored, but no room left";
    EXPECT_FALSE(h.AddInstance(voices[3]));
    EXPECT_EQ(h.m_Count, 3);
    EXPECT_EQ(voices[2]->id(), 77);
    EXPECT_EQ(voices[3]->id(), -1);
}

TEST_F(SoundManagerTest, OneShotsBeyondRangeAreCulled) {
    auto config = MakeConfig("far");
    auto cue = MakeCue({config});
    // No distance is set here, so the configuration's default range applies; 12.0 is still inside
    // it and 12.5 is not.
    SoundManager::PlayOneShot(cue, {12.5f, 0, 0});
    EXPECT_EQ(engine::AudioLog::CountOf("far"), 0);
    SoundManager::PlayOneShot(cue, {12.0f, 0, 0});
    EXPECT_EQ(engine::AudioLog::CountOf("far"), 1);
    config->m_SpatialBlend = 0.0f;   // non-positional: never culled
    // A non-positional configuration starts once per frame, so this play gets a frame apart from
    // those above.
    Run(1);
    SoundManager::PlayOneShot(cue, {100.0f, 0, 0});
    EXPECT_EQ(engine::AudioLog::CountOf("far"), 2);
}

TEST_F(SoundManagerTest, ParallelCueGetsThreeVoicesAndTakesNoMore) {
    std::vector<std::shared_ptr<AbstractSound>> configs;
    for (int i = 0; i < 5; ++i) configs.push_back(MakeConfig("layer" + std::to_string(i)));
    const int freeBefore = manager->freeCount();
    SoundHandle h = SoundManager::Acquire(MakeCue(configs, SoundCue::Playmode::Parallel), {});
    EXPECT_EQ(h.m_Count, 3);
    EXPECT_EQ(manager->freeCount(), freeBefore - 3);
    // Acquire stops asking once the handle is full. An allocation made for a fourth layer would
    // have no voice to release it again.
    EXPECT_EQ(std::static_pointer_cast<SoundConfig>(configs[3])->m_AllocCount, 0) << "never asked";
    h.Play();
}

TEST_F(SoundManagerTest, PoolGrowsOnlyWhenEmptyAndNeverSharesAVoice) {
    EXPECT_EQ(manager->instanceCount(), 16);
    auto cue = MakeCue({MakeConfig("tick")});
    std::set<SoundInstance*> seen;
    // No frame runs inside the loop, so no voice comes back in between. The first 16 requests
    // empty the pool and the other four each add a single voice, which leaves 20 in total and none
    // free.
    for (int i = 0; i < 20; ++i) {
        SoundHandle h = SoundManager::Acquire(cue, {});
        ASSERT_EQ(h.m_Count, 1);
        EXPECT_TRUE(seen.insert(Voice(h)).second);
        h.Play();
    }
    EXPECT_EQ(manager->instanceCount(), 20);
    EXPECT_EQ(manager->freeCount(), 0);
}

TEST_F(SoundManagerTest, UnplayedOrEarlyStoppedVoicesReturnToThePool) {
    // With room for one voice and no resolution, any voice that is not given back shows up as a
    // refusal of the next request.
    auto group = sound_test::MaxCountGroup(1, SoundLimit::MaxCountResolution::None);
    auto config = sound_test::MakeLimited(group, "x");
    auto cue = MakeCue({config});
    const int freeBefore = manager->freeCount();

    SoundHandle stopped = SoundManager::Acquire(cue, {});
    stopped.Stop();
    EXPECT_EQ(manager->freeCount(), freeBefore) << "stopped before playing: back at once";
    EXPECT_EQ(group->m_AllocCount, 0);

    // The handle is a temporary and is gone after this line, yet the group still counts the voice.
    // Dropping a handle returns nothing; the manager does that in a later frame.
    EXPECT_EQ(SoundManager::Acquire(cue, {}).m_Count, 1);   // never played
    EXPECT_EQ(group->m_AllocCount, 1);
    Run(1);   // acquired and played in the same frame would have been fine; not played by now
    EXPECT_EQ(group->m_AllocCount, 0);
    EXPECT_EQ(manager->freeCount(), freeBefore);
    EXPECT_EQ(SoundManager::Acquire(cue, {}).m_Count, 1) << "the limit no longer counts it";
}

TEST_F(SoundManagerTest, GoneManagerReturnsEveryVoiceAndReleasesItsGroups) {
    auto group = sound_test::MaxCountGroup(2, SoundLimit::MaxCountResolution::None);
    auto config = sound_test::MakeLimited(group, "", "hum");
    auto cue = MakeCue({config});
    engine::Object* car = engine::CreateObject("Car");
    SoundHandle playing = SoundManager::Acquire(cue, {});
    // Puts the voice outside the manager's hierarchy, so destroying the manager's object does not
    // take it along by itself.
    playing.SetParent(&car->GetTransform(), false);
    playing.Play();
    // The second voice covers the other case: acquired and still unplayed when the manager goes.
    EXPECT_EQ(SoundManager::Acquire(cue, {}).m_Count, 1);   // never played
    EXPECT_EQ(group->m_AllocCount, 2);

    engine::Destroy(&manager->GetObject());
    Run(1);
    EXPECT_EQ(group->m_AllocCount, 0);
    EXPECT_EQ(config->m_AllocCount, 0);
    EXPECT_EQ(car->GetTransform().ChildCount(), 0) << "the voice under the car went with its pool";

    // Acquire brings up a new manager by itself. The fixture's `manager` pointer still refers to
    // the destroyed one and must not be used from here on, which is why the new one is looked up
    // by name.
    SoundHandle next = SoundManager::Acquire(cue, {});
    EXPECT_EQ(next.m_Count, 1);
    EXPECT_NE(engine::Find("Zzz_SoundManager"), nullptr);
    next.Play();
}

TEST_F(SoundManagerTest, ConfigurationWithoutClipsCompletesAtOnce) {
    auto config = std::make_shared<SoundConfig>();
    const int freeBefore = manager->freeCount();
    SoundHandle h = SoundManager::Acquire(MakeCue({config}), {});
    // With nothing to play the voice ends inside this call; its return to the pool is checked a
    // frame later.
    h.Play();
    EXPECT_FALSE(h.isPlaying());
    Run(1);
    EXPECT_EQ(manager->freeCount(), freeBefore);
    EXPECT_EQ(config->m_AllocCount, 0);
}

TEST_F(SoundManagerTest, ListenerPositionIsKeptWhenTheListenerGoes) {
    listener->GetTransform().SetPosition({30, 0, 0});
    Run(1);
    EXPECT_EQ(manager->listenerPosition(), glm::vec3(30, 0, 0));
    engine::Destroy(&listener->GetObject());
    Run(2);
    EXPECT_EQ(manager->listenerPosition(), glm::vec3(30, 0, 0));
    auto cue = MakeCue({MakeConfig("near")});
    // 5 units from the last known position and so within range; measured from the origin it would
    // be 35 and the shot would be culled.
    SoundManager::PlayOneShot(cue, {35, 0, 0});
    EXPECT_EQ(engine::AudioLog::CountOf("near"), 1);
}

TEST_F(SoundManagerTest, ReusedVoiceComesBackUnderTheManagerWhenAcquired) {
    auto config = MakeConfig("hit");
    auto cue = MakeCue({config});
    engine::Object* shelf = engine::CreateObject("Shelf");
    SoundHandle first = SoundManager::Acquire(cue, {});
    SoundInstance* voice = Voice(first);
    first.SetParent(&shelf->GetTransform(), true);
    first.Play();
    first.Stop(SoundStopMode::Hard);
    shelf->SetActive(false);          // returns the voice while it is still under the shelf
    ASSERT_EQ(voice->config(), nullptr);
    SoundHandle second = SoundManager::Acquire(cue, {});
    // The pool hands out the voice returned last, so the second request gets the very voice that
    // was left under the shelf.
    ASSERT_EQ(Voice(second), voice);
    // Left under the inactive shelf, the voice would be inactive as well, so it has to be moved
    // before it is used again.
    EXPECT_EQ(voice->GetTransform().Parent(), &manager->GetTransform());
    second.Play();
    EXPECT_EQ(engine::AudioLog::CountOf("hit"), 2);
}

TEST_F(SoundManagerTest, ListenerPauseHoldsVoicesThatDoNotIgnoreIt) {
    auto held = MakeConfig("music");
    auto free = MakeConfig("menu");
    free->m_IgnoreListenerPause = true;
    SoundHandle a = SoundManager::Acquire(MakeCue({held}), {});
    SoundHandle b = SoundManager::Acquire(MakeCue({free}), {});
    a.Play();
    b.Play();
    // Pausing right after Play, with no frame in between, means the held voice has not aged at
    // all. Its age must still be 0 after a second, while the 0.5 s clip that ignores the pause has
    // run out.
    engine::AudioListener::SetPause(true);
    RunSeconds(1.0f);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_FALSE(b.isPlaying());
    EXPECT_NEAR(Voice(a)->age(), 0.0f, 1e-6);
    engine::AudioListener::SetPause(false);
    // The held clip still has its full 0.5 s to go after the pause, and 0.7 s covers that.
    RunSeconds(0.7f);
    EXPECT_FALSE(a.isPlaying());
}

TEST_F(SoundManagerTest, EmitterPlaysWhileEnabled) {
    engine::Object* fountain = engine::CreateObject("Fountain");
    // The object is inactive while the emitter is set up, so the cue and the flag are in place
    // before the emitter is enabled and reads them.
    fountain->SetActive(false);
    auto* emitter = fountain->AddComponent<SoundEmitter>();
    emitter->m_Cue = MakeCue({MakeConfig("", "splash")});
    emitter->m_PlayOnAwake = true;
    fountain->SetActive(true);
    EXPECT_TRUE(emitter->handle().isPlaying());
    emitter->Play();
    EXPECT_EQ(engine::AudioLog::CountOf("splash"), 1) << "already playing";
    fountain->SetActive(false);
    // Disabling the emitter stops its loop, which gets 0.3 s to fade out.
    RunSeconds(0.3f);
    EXPECT_FALSE(emitter->handle().isPlaying());
}

TEST_F(SoundManagerTest, MixerVolumesInDecibels) {
    EXPECT_EQ(SoundMixer::masterVolume(), 0.0f) << "no mixer loaded";
    auto main = engine::LoadAudioMixer("Main");
    main->ExposeParameter("Master Volume");
    SoundMixer::setMasterVolume(0.5f);
    float db = 0.0f;
    ASSERT_TRUE(main->GetFloat("Master Volume", db));
    // Linear volume is converted as 20 * log10(v), so 0.5 becomes about -6.02 dB. Reading it back
    // reverses this.
    EXPECT_NEAR(db, -6.0206f, 1e-3);
    EXPECT_NEAR(SoundMixer::masterVolume(), 0.5f, 1e-5);
    SoundMixer::setMasterVolume(0.0f);
    main->GetFloat("Master Volume", db);
    // The logarithm of 0 has no finite value, so silence is stored as a floor of -80 dB.
    EXPECT_NEAR(db, -80.0f, 1e-3);
    auto other = engine::LoadAudioMixer("Other");   // without the parameter: counts as full volume
    EXPECT_EQ(SoundMixer::masterVolume(), 1.0f);
}

} // namespace
} // namespace Veskor::Framework
