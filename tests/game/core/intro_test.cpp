// Scene 1: the intro waits for the storage-permission gate, plays its
// objects in order to its music, fades out and loads the park; from the
// second start on a tap skips it, and a skip hint shows in the bottom-right
// corner.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/device/permissions.h"
#include "engine/gui/gui.h"
#include "engine/host/headless_host.h"
#include "engine/input/input_script.h"
#include "engine/storage/prefs.h"
#include "game/core/intro.h"
#include "hud/gui/screen_overlay.h"
#include "scenes/game_scenes.h"
#include "scenes/shell_services.h"
#include "shell/popups/runtime_permission_controller.h"

namespace {

using State = Intro::State;

// Runs the real intro scene on a headless host, frame by frame, and follows it through the states
// of Intro up to the loading of the park. Start stores the start count, loads the scene and runs
// one frame; the RunUntil helpers then advance until a state or the park is reached. Taps come
// from an input script, and a script on the host notes whether the skip hint was drawn.
// Permission, start count and screen size have to be set before Start, because the scene meets
// them as it starts.
constexpr const char* kWrite = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* kSkipHint = "intro/skip";
constexpr int kWholeIntro = 60 * 20;   // frames: more than the shipped intro lasts

class IntroTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterShellTemplates();
        engine::RegisterScene(kIntroSceneIndex, "intro", BuildIntroScene);
        engine::RegisterScene(kParkSceneIndex, "park", [] { engine::CreateObject("ParkMarker"); });
        // With the permission granted the gate lets the intro pass at once; the gate test takes it
        // back before starting.
        engine::Permissions::SetGranted(kWrite, true);
        // Whether the last GUI pass drew the skip hint, seen after every frame.
        host.AddScript([this](int) { hintSeen = hintSeen || engine::gui::LastFrame().FindTexture(kSkipHint) != nullptr; });
    }

    // Without a value the key stays absent, as on a fresh install. The result is null if the scene
    // holds no Intro, and the first frame has already run when it returns.
    Intro* Start(std::optional<int> _numStarts) {
        if (_numStarts) engine::Prefs::SetInt("numStarts", *_numStarts);
        engine::LoadScene(kIntroSceneIndex);
        host.RunFrame();
        return engine::FindObjectOfType<Intro>();
    }

    // Stops at the first frame in which the state matches and returns false if the frames run out,
    // so callers assert the result.
    bool RunUntilState(const Intro& _intro, State _state, int _frames = kWholeIntro) {
        return host.RunUntil([&] { return _intro.state == _state; }, _frames);
    }
    bool RunUntilPark() {
        return host.RunUntil([] { return engine::Find("ParkMarker") != nullptr; }, kWholeIntro);
    }
    // The index is not checked against the list; an empty entry counts as inactive.
    static bool Active(const Intro& _intro, size_t _index) {
        const engine::Object* scene = _intro.introScenes[_index].Get();
        return scene != nullptr && scene->ActiveSelf();
    }

    // Must stay declared before input, which is constructed from it: members are initialised in
    // the order of their declaration.
    engine::HeadlessHost host;
    engine::InputScript input{host};
    // The script only ever sets this, so it covers all frames since the last time a test cleared
    // it.
    bool hintSeen = false;
};

TEST_F(IntroTest, FirstStartPlaysEveryObjectInOrderThenLoadsThePark) {
    Intro* intro = Start(std::nullopt);
    ASSERT_NE(intro, nullptr);
    ASSERT_EQ(intro->introScenes.size(), 3u);
    EXPECT_FALSE(intro->skipable);
    // The default of -1 tells a missing key apart from a stored count.
    EXPECT_EQ(engine::Prefs::GetInt("numStarts", -1), 1);
    EXPECT_EQ(intro->state, State::wait);
    EXPECT_TRUE(Active(*intro, 0));
    EXPECT_FALSE(Active(*intro, 1) || Active(*intro, 2));
    EXPECT_FALSE(engine::Device::ActivityIndicatorShown());

    // Playing once the overlay is clear, with the music.
    ASSERT_TRUE(RunUntilState(*intro, State::play));
    EXPECT_LT(intro->screenOverlay->GetAlpha(), 0.01f);
    EXPECT_EQ(intro->actClip, 0);
    const auto* animation = intro->introScenes[0]->GetComponent<engine::Animation>();
    const auto* music = intro->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(animation != nullptr && music != nullptr);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());

    // One object at a time, each once its animation has stopped.
    for (int next : {1, 2}) {
        ASSERT_TRUE(host.RunUntil([&] { return intro->actClip == next; }, kWholeIntro)) << next;
        // Exactly one object may be active: the previous one is switched off in the same step that
        // switches on the next.
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Active(*intro, i), static_cast<int>(i) == next) << next;
        EXPECT_EQ(intro->state, State::play);
    }

    // The music fades with the overlay.
    ASSERT_TRUE(RunUntilState(*intro, State::fadeOut));
    // Some way into the fade both values lie well between their ends, so the comparison means
    // something: an overlay at 0.4 goes with a volume of 0.6.
    host.RunFrames(20);
    const float alpha = intro->screenOverlay->GetAlpha();
    EXPECT_GT(alpha, 0.1f);
    EXPECT_LT(alpha, 0.9f);
    EXPECT_NEAR(music->volume, 1.0f - alpha, 0.02f);

    ASSERT_TRUE(RunUntilPark());
    EXPECT_TRUE(engine::Log::Contains("Intro: Load()"));
    EXPECT_TRUE(engine::Log::Contains("Intro: LoadLevel(2)"));
    EXPECT_TRUE(engine::Device::ActivityIndicatorShown());   // until the park has started
    EXPECT_FALSE(hintSeen);
}

// One stored start count with what should come of it; an empty numStarts means that the key is
// absent.
struct SkipCase {
    const char* name;
    std::optional<int> numStarts;
    bool skipable;
    int numStartsAfter;
};

class IntroSkipTest : public IntroTest, public testing::WithParamInterface<SkipCase> {};

TEST_P(IntroSkipTest, ATapSkipsFromTheSecondStartOn) {
    const SkipCase& c = GetParam();
    Intro* intro = Start(c.numStarts);
    EXPECT_EQ(intro->skipable, c.skipable);
    EXPECT_EQ(engine::Prefs::GetInt("numStarts"), c.numStartsAfter);

    ASSERT_TRUE(RunUntilState(*intro, State::play));
    // Gives the hint a few frames to be drawn before its presence or absence is checked.
    host.RunFrames(5);
    EXPECT_EQ(hintSeen, c.skipable);
    input.Tap(1, {400.0f, 300.0f});
    host.RunFrames(2);
    // On a first start the tap has no effect and the intro simply plays on.
    EXPECT_EQ(intro->state, c.skipable ? State::fadeOut : State::play);
    if (c.skipable) {
        // Cleared so that only the frames after the tap count: the hint must not be drawn during
        // the fade-out.
        hintSeen = false;
        ASSERT_TRUE(RunUntilPark());
        EXPECT_FALSE(hintSeen);
    }
}

// Only a stored count above 0 allows skipping, and the count then goes up by one: 1 is skipable
// and becomes 2, while -3 is not and becomes -2. The largest int stays as it is, since adding to
// it would overflow. The names become part of the test names, so they must be unique and free of
// blanks.
INSTANTIATE_TEST_SUITE_P(
    Starts, IntroSkipTest,
    testing::Values(SkipCase{"Absent", std::nullopt, false, 1}, SkipCase{"Zero", 0, false, 1},
                    SkipCase{"Second", 1, true, 2}, SkipCase{"Many", 41, true, 42},
                    SkipCase{"Negative", -3, false, -2}, SkipCase{"Largest", INT_MAX, true, INT_MAX}),
    [](const testing::TestParamInfo<SkipCase>& _info) { return std::string(_info.param.name); });

TEST_F(IntroTest, SkipHintSitsInTheBottomRightCornerOfTheScaledScreen) {
    const struct {
        int width;
        int height;
    } screens[] = {{1024, 768}, {1280, 720}, {2048, 1536}, {800, 480}};
    for (const auto& screen : screens) {
        // Each screen size gets a fresh world, and SetUp registers the scenes and the permission
        // again.
        engine::ResetWorld();
        engine::Log::SetEcho(false);
        SetUp();
        engine::Screen::SetSize(screen.width, screen.height);
        // A stored start is needed here, since a first start shows no hint.
        Intro* intro = Start(1);
        ASSERT_TRUE(RunUntilState(*intro, State::play));
        host.RunFrame();

        const engine::gui::DrawCommand* hint = engine::gui::LastFrame().FindTexture(kSkipHint);
        ASSERT_NE(hint, nullptr) << screen.width << "x" << screen.height;
        const float width = static_cast<float>(screen.width), height = static_cast<float>(screen.height);
        // The smaller of the two ratios to 1024 x 768 scales both size and margin. For 800 x 480
        // that is min(0.625, 0.78) = 0.625, so the hint measures 100 x 40 and ends 15 pixels from
        // the right and bottom edges.
        const float f = std::min(height / 768.0f, width / 1024.0f);
        const std::string label = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        EXPECT_NEAR(hint->rect.width, 160.0f * f, 0.01f) << label;
        EXPECT_NEAR(hint->rect.height, 64.0f * f, 0.01f) << label;
        EXPECT_NEAR(hint->rect.x + hint->rect.width, width - 24.0f * f, 0.01f) << label;
        EXPECT_NEAR(hint->rect.y + hint->rect.height, height - 24.0f * f, 0.01f) << label;
    }
}

// A tap in the first frames skips the intro before it has begun to play, so the music is never
// started.
TEST_F(IntroTest, ATapBeforeTheMusicStillFadesOutAndLoads) {
    Intro* intro = Start(1);
    input.Tap(1, {400.0f, 300.0f});
    host.RunFrames(2);
    // Still black: the fade-out is over at once.
    EXPECT_GE(static_cast<int>(intro->state), static_cast<int>(State::fadeOut));
    ASSERT_TRUE(RunUntilPark());
    EXPECT_EQ(engine::AudioLog::CountOf("intro_music"), 0);
}

TEST_F(IntroTest, PlaysOnlyOnceThePermissionGateCompletes) {
    // Takes back the grant from SetUp; this has to happen before the scene starts.
    engine::Permissions::SetGranted(kWrite, false);
    Intro* intro = Start(std::nullopt);
    // However long the gate stays closed, the intro remains in its first state, and this start is
    // not counted until the gate opens.
    host.RunFrames(5 * 60);
    EXPECT_TRUE(intro->permissionWait);
    EXPECT_EQ(intro->state, State::start);
    EXPECT_FALSE(engine::Prefs::HasKey("numStarts"));
    EXPECT_EQ(engine::AudioLog::CountOf("intro_music"), 0);

    // The player taps the dialog's confirm button and the phone says yes.
    const engine::gui::DrawCommand* confirm = engine::gui::LastFrame().FindTexture("btn_yes");
    ASSERT_NE(confirm, nullptr);
    input.Tap(1, confirm->TouchPosition());
    // The limit is only 10 frames, so playing has to follow closely on the answer.
    ASSERT_TRUE(RunUntilState(*intro, State::play, 10));
    EXPECT_FALSE(intro->permissionWait);
    EXPECT_EQ(engine::Prefs::GetInt("numStarts"), 1);
    EXPECT_FALSE(intro->skipable);   // the confirming tap is no skip
    EXPECT_EQ(engine::FindObjectOfType<RuntimePermissionDialog::RuntimePermissionController>(), nullptr);
}

TEST_F(IntroTest, WithoutIntroObjectsTheParkLoadsAsSoonAsTheGateCompletes) {
    // Registers the same scene index again with an Intro whose object list is empty. It reaches
    // the end state within the first frame, and the park follows within two more.
    engine::RegisterScene(kIntroSceneIndex, "intro", [] {
        engine::Object* object = engine::CreateObject("Intro");
        object->AddComponent<ScreenOverlay>();
        object->AddComponent<Intro>();
    });
    Intro* intro = Start(std::nullopt);
    EXPECT_EQ(intro->state, State::end);
    host.RunFrames(2);
    EXPECT_NE(engine::Find("ParkMarker"), nullptr);
}

} // namespace
