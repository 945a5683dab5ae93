// The application entry: what it sets up when created, the switches it
// applies in the shipped configuration, and when and what it asks the
// loader for.
#include "framework/flow/app/application_entry.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/quality_settings.h"
#include "engine/core/screen.h"
#include "engine/storage/files.h"
#include "framework/flow/app/auto_play.h"
#include "framework/flow/debug/dbg_draw.h"
#include "framework/flow/debug/dev_overlay.h"
#include "framework/flow/scenes/scene_library.h"
#include "framework/foundation/input/game_pad.h"
#include "framework/foundation/platform/platform_utility.h"
#include "tests/engine/support/temp_folder.h"
#include "tests/framework/loading/loading_scene.h"

namespace Veskor::Framework {
namespace {

using loading_test::Journal;
using loading_test::kStep;
using loading_test::LoadingScenes;

// Has to name the same scene as the JSON in SetUp: there m_G is -1, which is ffffffff as 32
// unsigned bits, and m_D is 1, the last digits here.
const SceneReference kPark = SceneReference::FromGUID("ffffffff000000000000000000000001");

// A project's entry whose own start-up takes some frames.
class SlowEntry : public ApplicationEntry {
public:
    int frames = 0;

protected:
    engine::Routine OnStart() override {
        // Each pass gives up one frame; with frames at 0 the hook ends without waiting.
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    }
};

class ApplicationEntryTest : public testing::Test {
protected:
    // The library file must be in place before a test creates an entry, because the entry reads it
    // on creation. The assertion keeps the test body from running if the file can't be written.
    void SetUp() override {
        engine::Paths::SetStreamingAssetsPath(m_Streaming.Path());
        ASSERT_TRUE(engine::Files::WriteAllText(
            m_Streaming / "scene_library.json",
            R"({"m_List": [{"sceneRef": {"m_G": -1, "m_U": 0, "m_I": 0, "m_D": 1}, "sceneName": "Game_Park"}]})"));
    }
    // Places the entry; returns the frames from its start until the loader runs (-1: never within 2 s).
    template <class TEntry = ApplicationEntry>
    int FramesUntilLoad(const SceneReference& _scene, int _onStartFrames = 0) {
        TEntry* entry = engine::CreateObject("entry")->AddComponent<TEntry>();
        // Setting the fields after AddComponent is still in time, since the entry starts only in
        // the first StepFrame below.
        entry->m_Scene = _scene;
        // Checked at compile time, because the plain entry has no frames member.
        if constexpr (std::is_same_v<TEntry, SlowEntry>) entry->frames = _onStartFrames;
        for (int frame = 1; frame <= 120; ++frame) {
            engine::StepFrame(kStep);   // the entry starts in the first of these
            // The first step is the start itself and counts as 0, so a loader first seen running
            // in the second step gives 1.
            if (Loading::isLoading()) return frame - 1;
        }
        return -1;
    }
    testing_support::TempFolder m_Streaming;
};

TEST_F(ApplicationEntryTest, WithNoSwitchesTheLibrarysSceneIsRequestedOneFrameAfterTheStart) {
    LoadingScenes scenes;
    EXPECT_EQ(FramesUntilLoad(kPark), 1);
    // Fatal on failure, so the journal is not examined when the load never ran.
    ASSERT_GT(LoadingScenes::RunLoad(), 0);
    // Lower-cased by the loader; no extra scenes beyond the park's add-on.
    EXPECT_EQ(Journal().back(), "message Completed");
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "scene game_park"), Journal().end());
    EXPECT_EQ(std::count_if(Journal().begin(), Journal().end(), [](const std::string& _e) { return _e.ends_with(" +"); }),
              1);
}

TEST_F(ApplicationEntryTest, AStartHookOfSeveralFramesDelaysTheFirstLoad) {
    LoadingScenes scenes;
    // The result is 10, not 11: the one frame seen with the plain entry is not added on top of a
    // longer start hook.
    EXPECT_EQ(FramesUntilLoad<SlowEntry>(kPark, 10), 10);
}

TEST_F(ApplicationEntryTest, ASceneTheLibraryDoesNotListLoadsNothing) {
    LoadingScenes scenes;
    // The -1 comes only after 120 steps, so this also rules out a late request.
    EXPECT_EQ(FramesUntilLoad(SceneReference::FromGUID("00000000000000000000000000000007")), -1);
}

TEST_F(ApplicationEntryTest, TheShippedSwitchesKeepTheFlagsHideTheOverlayAndLeaveTheScreen) {
    engine::Object* overlay = engine::CreateObject("overlay");
    overlay->AddComponent<DevOverlay>();
    engine::Screen::SetResolution(1280, 720, true);
    // Both values are tried, so a switch that forced either flag to a fixed value would fail one
    // of the rounds.
    for (bool flags : {true, false}) {
        DbgDraw::isEnabled = flags;
        GamePad::virtualGamepadEnabled = flags;
        // The previous round hid the overlay; without showing it again the second round would
        // prove nothing about hiding.
        overlay->SetActive(true);
        ApplicationEntry::ApplyDeveloperSwitches();
        EXPECT_EQ(DbgDraw::isEnabled, flags);
        EXPECT_EQ(GamePad::virtualGamepadEnabled, flags);
        EXPECT_FALSE(DevOverlay::devOverlayEnabled());
        EXPECT_EQ(engine::Screen::Width(), 1280);
        EXPECT_EQ(engine::Screen::Height(), 720);
        EXPECT_TRUE(engine::Screen::FullScreen());
    }
    EXPECT_FALSE(AutoPlay::enabled());
    EXPECT_EQ(AutoPlay::mode(), -1);
}

TEST_F(ApplicationEntryTest, TheResolutionChangesWhenEitherSideDiffers) {
    struct Case {
        int width, height;
        bool fullScreen;
    };
    // Against the 1024 x 768 set in the loop, the rows differ in height alone, in width alone, and
    // not at all.
    for (const Case& c : std::vector<Case>{{1024, 600, false}, {800, 768, true}, {1024, 768, true}}) {
        engine::Screen::SetResolution(1024, 768, c.fullScreen);
        ApplicationEntry::ApplyScreenSize(c.width, c.height);
        EXPECT_EQ(engine::Screen::Width(), c.width);
        EXPECT_EQ(engine::Screen::Height(), c.height);
        EXPECT_EQ(engine::Screen::FullScreen(), c.fullScreen);   // kept
    }
}

TEST_F(ApplicationEntryTest, WhenCreatedItReadsTheLibraryAndLowersBackgroundLoading) {
    // The platform and the queue length are set first because the entry does its work inside
    // AddComponent; no frame is run before the checks.
    PlatformUtility::SetRuntimePlatform(HostPlatform::Switch);
    // Starts from a value other than the expected 2, so the check shows that creating the entry
    // changed it.
    engine::QualitySettings::SetMaxQueuedFrames(5);
    engine::CreateObject("entry")->AddComponent<ApplicationEntry>();
    EXPECT_TRUE(SceneLibrary::isLoaded());   // a plain file: read at once
    EXPECT_EQ(engine::QualitySettings::MaxQueuedFrames(), 2);
    EXPECT_EQ(engine::Application::BackgroundLoadingPriority(), engine::ThreadPriority::BelowNormal);
}

} // namespace
} // namespace Veskor::Framework
