// Sound configurations, cues and limit groups: template inheritance, cue
// selection by play mode, and every rule that lets a voice start or not.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "framework/foundation/core/optional.h"
#include "tests/framework/sound/sound_test_scene.h"

namespace Veskor::Framework {
namespace {

using sound_test::MakeConfig;
using sound_test::MakeCue;
using Override = SoundConfig::Override;

// Configurations, cues and limit groups are built in memory here and asked directly or through the
// manager. The first tests read properties through a chain of templates and step cues play by
// play, with no scene at all. The limit tests need the scene, because their rules depend on
// frames, on live voices and on the listener. There a start can be refused in two ways: TryAlloc
// answers false, or Acquire hands back a handle whose m_Count is 0.
TEST(SoundConfigTest, PropertiesComeFromTheFirstConfigurationThatSetsThem) {
    auto root = std::make_shared<SoundConfig>();
    root->m_MaxDistance = 40.0f;
    root->m_Priority = 7;
    auto middle = std::make_shared<SoundConfig>();
    middle->m_Template = root;
    // A property missing from a configuration's mask is looked up in its template. Priority is not
    // in the leaf's mask but is in this one, so the leaf answers 9. The maximum distance is in
    // neither mask, so the lookup goes on to the root and answers 40, not 99.
    middle->m_OverrideMask = MaskOf(Override::Priority) | MaskOf(Override::InVolume);
    middle->m_Priority = 9;
    middle->m_InVolume = 0.3f;
    middle->m_MaxDistance = 99.0f;             // not in its mask: ignored
    auto leaf = std::make_shared<SoundConfig>();
    leaf->m_Template = middle;
    leaf->m_OverrideMask = MaskOf(Override::InVolume) | MaskOf(Override::Pitch);
    leaf->m_InVolume = 0.5f;
    leaf->m_Pitch = {0.9f, 1.1f};
    leaf->m_Priority = 1;                      // not in its mask: ignored

    // Both the leaf and the middle set this one; the nearest wins, so 0.5 and not 0.3.
    EXPECT_EQ(leaf->inVolume(), 0.5f);
    EXPECT_EQ(leaf->pitch(), (FloatRange{0.9f, 1.1f}));
    EXPECT_EQ(leaf->priority(), 9);
    EXPECT_EQ(leaf->maxDistance(), 40.0f);
    EXPECT_EQ(leaf->templateConfig(), middle);
    // Without a template a configuration answers from its own fields, mask or not.
    EXPECT_EQ(middle->m_Template->maxDistance(), 40.0f);
    // Not assigned anywhere in this test, so 3 is the value a new configuration starts with.
    EXPECT_EQ(root->spread(), 3.0f);
}

TEST(SoundCueTest, OptionalCueGivesTheAuthorsCueOrTheDefault) {
    auto fallback = MakeCue({MakeConfig("a")});
    auto chosen = MakeCue({MakeConfig("b")});
    OptionalSoundCue cue{fallback};
    EXPECT_EQ(static_cast<std::shared_ptr<SoundCue>>(cue), fallback);
    // The flag makes the choice, so it is set together with the value it points to.
    cue.m_HasUserValue = true;
    cue.m_UserValue = chosen;
    EXPECT_EQ(cue.Value(), chosen);
}

TEST(SoundCueTest, PlayModesPickEntries) {
    auto a = MakeConfig("a");
    auto b = MakeConfig("b");
    auto c = MakeConfig("c");
    // Plays the cue _plays times and returns one string per play: the clip names of the chosen
    // configurations joined together, or "" when the play chose nothing. The entries are read
    // before Next, so the first string shows the cue's starting entry. Each configuration needs a
    // start clip, since its name is read without a null check.
    const auto picks = [](const std::shared_ptr<SoundCue>& _cue, int _plays) {
        std::vector<std::string> out;
        for (int i = 0; i < _plays; ++i) {
            std::vector<std::shared_ptr<SoundConfig>> configs;
            _cue->GetSoundConfigs(configs);
            _cue->Next();
            std::string names;
            for (const auto& config : configs) names += config->m_InClip->name;
            out.push_back(names);
        }
        return out;
    };
    using P = SoundCue::Playmode;
    // Five plays over three entries wrap around after "c".
    EXPECT_EQ(picks(MakeCue({a, b, c}, P::Forward), 5), (std::vector<std::string>{"a", "b", "c", "a", "b"}));
    EXPECT_EQ(picks(MakeCue({a, b, c}, P::Parallel), 2), (std::vector<std::string>{"abc", "abc"}));
    EXPECT_EQ(picks(MakeCue({a, b}, P::Empty), 2), (std::vector<std::string>{"", ""}));
    // With a single entry there is no other to switch to, so the rule against repeats gives way
    // and the entry plays every time.
    EXPECT_EQ(picks(MakeCue({a}, P::RandomNoImmediateRepeat), 4), (std::vector<std::string>{"a", "a", "a", "a"}));
    // A null entry keeps its turn and yields nothing; it is not skipped in favour of the next one.
    EXPECT_EQ(picks(MakeCue({nullptr, a}, P::Forward), 3), (std::vector<std::string>{"", "a", ""}));
    EXPECT_EQ(picks(MakeCue({}, P::Parallel), 1), (std::vector<std::string>{""}));
    // A nested cue advances only when its entry is chosen.
    EXPECT_EQ(picks(MakeCue({MakeCue({a, b}), c}, P::Forward), 5),
              (std::vector<std::string>{"a", "c", "b", "c", "a"}));

    // Fixed seeds make a failure repeatable. The sequence itself is not compared, just the rule
    // that neighbours differ, which for two entries means strict alternation from either start.
    for (uint32_t seed : {1u, 2u, 3u, 42u}) {
        engine::Random::Seed(seed);
        const auto played = picks(MakeCue({a, b}, P::RandomNoImmediateRepeat), 8);
        // Starts at 1 because each play is compared with the one before it.
        for (size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << "seed " << seed;
    }
}

class SoundLimitTest : public sound_test::SoundScene {};

// TryAlloc is called directly, so no voice is involved and just the per-frame rule decides. The
// spatial configuration is the control: it may start twice in the same frame.
TEST_F(SoundLimitTest, NonPositionalVoicesStartOncePerFrame) {
    auto flat = MakeConfig("ui");
    flat->m_SpatialBlend = 0.0f;
    auto spatial = MakeConfig("step");
    EXPECT_TRUE(flat->TryAlloc({}));
    EXPECT_FALSE(flat->TryAlloc({}));
    EXPECT_TRUE(spatial->TryAlloc({}));
    EXPECT_TRUE(spatial->TryAlloc({}));
    // One frame later the non-positional configuration may start again.
    Run(1);
    EXPECT_TRUE(flat->TryAlloc({}));
}

TEST_F(SoundLimitTest, InstanceLimitWithoutGroupCapsLiveVoices) {
    auto config = MakeConfig("bark");
    config->m_InstanceLimit = 2;
    auto cue = MakeCue({config});
    SoundHandle first = SoundManager::Acquire(cue, {});
    SoundHandle second = SoundManager::Acquire(cue, {});
    // Refused although nothing has been played yet: a voice counts against the limit from Acquire
    // on, not from Play.
    SoundHandle third = SoundManager::Acquire(cue, {});
    // Both are played so that they stay alive over the coming frames; a voice left unplayed goes
    // back to the pool and would make room by itself.
    first.Play();
    second.Play();
    EXPECT_EQ(third.m_Count, 0);
    first.Stop(SoundStopMode::Hard);
    // A hard stop fades for 0.2 s, so 0.3 s is enough for the voice to end and give up its place.
    RunSeconds(0.3f);
    EXPECT_FALSE(first.isPlaying());
    SoundHandle fourth = SoundManager::Acquire(cue, {});
    EXPECT_EQ(fourth.m_Count, 1);
    fourth.Play();
}

TEST_F(SoundLimitTest, FullGroupDampensTheOldestVoiceAndRefuses) {
    auto group = sound_test::MaxCountGroup(1, SoundLimit::MaxCountResolution::StopOldest);
    // The clip is a loop, so the voice does not end by itself and its end must come from the
    // dampening.
    auto config = sound_test::MakeLimited(group, "", "hum");
    auto cue = MakeCue({config});

    SoundHandle first = SoundManager::Acquire(cue, {});
    first.Play();
    Run(2);
    // The refused request still has an effect: it turns the oldest voice down to 0. The newcomer
    // gets nothing now and has to ask again once that voice is gone.
    SoundHandle second = SoundManager::Acquire(cue, {});
    EXPECT_EQ(second.m_Count, 0) << "the group is still full";
    SoundInstance* voice = nullptr;
    // The handle still reaches the voice here, since a dampened voice ends in a later frame and
    // not inside Acquire.
    ASSERT_TRUE(first.TryGetInstance(0, voice));
    EXPECT_EQ(voice->dampenVolume(), 0.0f);
    Run(2);                      // dampened to 0: ends, then is returned
    EXPECT_FALSE(first.isPlaying());
    EXPECT_EQ(group->m_AllocCount, 0);
    SoundHandle third = SoundManager::Acquire(cue, {});
    EXPECT_EQ(third.m_Count, 1);
    third.Play();
}

TEST_F(SoundLimitTest, StopFarthestPicksTheVoiceFarthestFromTheListener) {
    auto group = sound_test::MaxCountGroup(3, SoundLimit::MaxCountResolution::StopFarthest);
    auto config = sound_test::MakeLimited(group, "", "hum");
    auto cue = MakeCue({config});
    // With the listener at the origin the distances are 1 for `near`, 5 for `far` and 2 for the
    // third voice, so `far` is the one to be turned down.
    SoundHandle near = SoundManager::Acquire(cue, {1, 0, 0});
    SoundHandle far = SoundManager::Acquire(cue, {0, 0, 5});   // dampens `near`, the only voice then
    near.Play();
    far.Play();
    SoundInstance* n = nullptr;
    SoundInstance* f = nullptr;
    ASSERT_TRUE(near.TryGetInstance(0, n));
    ASSERT_TRUE(far.TryGetInstance(0, f));
    // Undoes the dampening caused by acquiring `far`. Without this the last check could not tell
    // whether the third request left `near` alone.
    n->setDampenVolume(1.0f);
    SoundHandle third = SoundManager::Acquire(cue, {2, 0, 0});
    third.Play();
    EXPECT_EQ(f->dampenVolume(), 0.0f);
    EXPECT_EQ(n->dampenVolume(), 1.0f);
}

TEST_F(SoundLimitTest, GroupDelayRefusesForAQuarterSecond) {
    auto group = std::make_shared<SoundLimit>();
    // The length of the delay is left at its default; the two waits below close in on it from both
    // sides.
    group->m_DelayEnabled = true;
    auto config = MakeConfig("pop");
    config->m_InstanceLimitGroup = group;
    EXPECT_TRUE(config->TryAlloc({}));
    RunSeconds(0.2f);
    // A refusal does not restart the delay. The next attempt comes just 0.1 s after this one and
    // succeeds, because 0.3 s have passed since the start that was granted.
    EXPECT_FALSE(config->TryAlloc({}));
    RunSeconds(0.1f);
    EXPECT_TRUE(config->TryAlloc({}));
}

TEST_F(SoundLimitTest, VolumeScaleTurnsOlderVoicesDown) {
    auto group = std::make_shared<SoundLimit>();
    group->m_VolumeScaleEnabled = true;
    // A loop keeps all three voices alive while their volumes are compared.
    auto config = MakeConfig("", "rain");
    config->m_InstanceLimitGroup = group;
    auto cue = MakeCue({config});
    std::vector<SoundHandle> handles;
    for (int i = 0; i < 3; ++i) {
        handles.push_back(SoundManager::Acquire(cue, {}));
        handles.back().Play();
    }
    // Oldest first. Each newer voice takes 0.2 off the older ones, so the first, with two after
    // it, is at 1 - 2 * 0.2 = 0.6. The steps add up rather than multiply, which would give 0.64.
    const float expected[] = {0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        SoundInstance* voice = nullptr;
        ASSERT_TRUE(handles[static_cast<size_t>(i)].TryGetInstance(0, voice));
        EXPECT_NEAR(voice->dampenVolume(), expected[i], 1e-6) << i;
    }
}

} // namespace
} // namespace Veskor::Framework
