// The scene loader with a loader of the tests' own: the steps of a scene
// switch and their timing, lower-casing and dropped requests, add-on and
// extra scenes, what it switches off while the screen is covered, and the
// editor's minimum time.
#include "framework/flow/loading/loading.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/quality_settings.h"
#include "engine/device/memory.h"
#include "engine/render/environment.h"
#include "engine/storage/files.h"
#include "framework/flow/loading/load_scene_task.h"
#include "framework/flow/scenes/scene_library.h"
#include "framework/foundation/core/gamer.h"
#include "framework/foundation/platform/platform_utility.h"
#include "framework/foundation/time/time_manager.h"
#include "tests/engine/support/temp_folder.h"
#include "tests/framework/loading/loading_scene.h"

namespace Veskor::Framework {
namespace {

using loading_test::Journal;
using loading_test::kStep;
using loading_test::LoadingScenes;
using Names = std::vector<std::string>;

class LoadingTest : public testing::Test {
protected:
    // The folder member is built before SetUp runs, so its path already exists here. Each test
    // thus reads streaming assets from a folder of its own, which is empty unless the test writes
    // a file such as scene_library.json into it.
    void SetUp() override { engine::Paths::SetStreamingAssetsPath(m_Streaming.Path()); }
    testing_support::TempFolder m_Streaming;
};

TEST_F(LoadingTest, ASceneSwitchRunsItsStepsInOrder) {
    LoadingScenes scenes;
    scenes.loader->customFrames = 5;
    // The list is shared with the loader, which takes names from its back: {"a", "b"} gives "scene
    // b +" and then "scene a +". The caller's list is empty afterwards, so a caller that needs the
    // names again must keep a copy.
    auto extra = std::make_shared<Names>(Names{"a", "b"});
    Loading::LoadScene("Game_Park", extra);
    EXPECT_TRUE(Loading::isLoading());   // the first step ran in the call
    ASSERT_GT(LoadingScenes::RunLoad(), 0);

    // A trailing "+" marks a scene added to those already loaded; an entry without it replaces
    // them. game_park_hud was never asked for: it comes in as an add-on, because its name
    // continues that of game_park. Add-ons load before the game's own step, the extra scenes after
    // it.
    EXPECT_EQ(Journal(), (Names{"message Unloading", "scene loading", "message Loading", "message Reset",
                                "Loading Screen entered", "scene game_park", "scene game_park_hud +",
                                "custom game_park", "scene b +", "scene a +", "message Completed"}));
    EXPECT_TRUE(extra->empty());
    // The loading scene is gone, the target and its extras are in, the loader stays.
    EXPECT_EQ(engine::Find("Loading Backdrop"), nullptr);
    EXPECT_EQ(engine::Find("Loading Menu"), nullptr);
    for (const char* content : {"game_park content", "game_park_hud content", "a content", "b content"}) {
        EXPECT_NE(engine::Find(content), nullptr) << content;
    }
    EXPECT_NE(engine::Find("Loader"), nullptr);
    // Both overlays must be inactive at the end, not just transparent.
    EXPECT_FALSE(scenes.splash->GetObject().ActiveSelf());
    EXPECT_FALSE(scenes.transition->GetObject().ActiveSelf());
}

TEST_F(LoadingTest, MixedCaseNamesAreLowerCasedAndRequestsDuringALoadAreDropped) {
    LoadingScenes scenes;
    // An empty name is turned away before any state changes, so the next request still finds the
    // loader free.
    Loading::LoadScene("");   // ignored
    EXPECT_FALSE(Loading::isLoading());
    Loading::LoadScene("X");
    // The request for X has already set isLoading within its call, so this one is neither queued
    // nor merged. No "scene a" may show up in the journal below.
    Loading::LoadScene("a");   // same frame: dropped
    ASSERT_GT(LoadingScenes::RunLoad(), 0);
    // x_1 loads as an add-on of x, and x_1_2 both as one of x_1 and again as one of x.
    EXPECT_EQ(Journal(), (Names{"message Unloading", "scene loading", "message Loading", "message Reset",
                                "Loading Screen entered", "scene x", "scene x_1 +", "scene x_1_2 +", "scene x_1_2 +",
                                "custom x", "message Completed"}));

    // Load itself neither lower-cases nor tests.
    Journal().clear();
    // Calling the loader directly skips what the static LoadScene does first, so the name reaches
    // the game's own step with its capitals. The null list stands for no extra scenes.
    scenes.loader->Load("Main_Menu", nullptr);
    ASSERT_GT(LoadingScenes::RunLoad(), 0);
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "custom Main_Menu"), Journal().end());
}

TEST_F(LoadingTest, WithoutALoaderARequestDoesNothing) {
    // The scene exists, but no LoadingScenes object is made and so there is no loader. The frame
    // stepped below shows that the request was not kept for later either.
    engine::RegisterScene(0, "game_park", [] {});
    Loading::LoadScene("game_park");
    EXPECT_FALSE(Loading::isLoading());
    engine::StepFrame(kStep);
    EXPECT_EQ(engine::LoadedSceneCount(), 0);
}

TEST_F(LoadingTest, TheOverlaysCoverAndUncoverAtTheirSpeeds) {
    // The frame counts come from the fade times at 60 steps a second: 2/3 s is 40 frames, 1/3 s is
    // 20 and 1 s is 60.
    struct Case {
        bool signedIn;
        int coverFrames;          // from the request to "message Unloading"
        int loadingUncoverFrames; // from "message Loading" until the overlay is clear
    };
    // The splash overlay covers at once and clears at 1 per second; the other
    // takes 2/3 s to cover and 1/3 s to clear.
    for (const Case& c : std::vector<Case>{{false, 0, 60}, {true, 40, 20}}) {
        // Each case starts from an empty world, so the assets path and the sign-in state are set
        // again. The sign-in state must be in place before the request, which picks the overlay by
        // it.
        engine::ResetWorld();
        engine::Paths::SetStreamingAssetsPath(m_Streaming.Path());
        Gamer::setIsSignedIn(c.signedIn);
        LoadingScenes scenes;
        engine::ui::CanvasGroup* chosen = c.signedIn ? scenes.transition : scenes.splash;
        // Taken before the request, because the fade already advances inside that call.
        const int start = engine::Time::FrameCount();
        Loading::LoadScene("a");
        EXPECT_TRUE(chosen->GetObject().ActiveSelf());
        // The fade's first step runs in the call.
        EXPECT_FLOAT_EQ(chosen->alpha, c.signedIn ? 1.5f * kStep : 1.0f);   // covers at 1.5 per second
        // framesOf holds the frame in which a message arrived and -1 until then. Index 0 is
        // Unloading, 1 is Loading and 3 is Completed.
        ASSERT_GE(LoadingScenes::RunUntil([&] { return scenes.messages.framesOf[0] >= 0; }), 0);
        // One frame of tolerance, since adding up rounded float steps can reach the end of a fade
        // a frame early or late.
        EXPECT_NEAR(scenes.messages.framesOf[0] - start, c.coverFrames, 1) << "signed in " << c.signedIn;
        ASSERT_GE(LoadingScenes::RunUntil([&] { return scenes.messages.framesOf[1] >= 0; }), 0);
        const int uncover = LoadingScenes::RunUntil([&] { return chosen->alpha <= 0.0f; });
        EXPECT_NEAR(uncover, c.loadingUncoverFrames, 1) << "signed in " << c.signedIn;
        ASSERT_GT(LoadingScenes::RunLoad(), 0);
        // Checked in both cases: the final cover uses the transition overlay even when the splash
        // overlay made the first one.
        EXPECT_EQ(scenes.transition->alpha, 0.0f);
        EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1.0f);
    }
}

TEST_F(LoadingTest, WhileCoveredTimeAndTheListenerRestAndTheEngineSettlesBeforeTheUncover) {
    LoadingScenes scenes;
    // The listener starts away from the origin, so that its move to the origin can be seen.
    engine::CreateObject("Ear")->AddComponent<engine::AudioListener>()->GetTransform().SetPosition({4, 5, 6});
    // The level-of-detail bias and the sync count get values that differ from those used under
    // cover (0.1 and 0), so the checks below can tell switching off from restoring.
    engine::QualitySettings::SetLodBias(2.0f);
    engine::QualitySettings::SetVSyncCount(2);
    Loading::LoadScene("a");
    // No frame has been stepped yet: all of these changes have to happen inside the request
    // itself.
    EXPECT_TRUE(TimeManager::pause());
    EXPECT_EQ(engine::QualitySettings::VSyncCount(), 0);
    EXPECT_EQ(engine::QualitySettings::LodBias(), 0.1f);
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
    EXPECT_EQ(engine::Find("Ear")->GetTransform().Position(), glm::vec3(0.0f));

    // Completed is sent while the screen is still covered. By then the ten collections, the one
    // unload of unused assets and the one lighting update must be over, and the quality settings
    // must be back.
    ASSERT_GE(LoadingScenes::RunUntil([&] { return scenes.messages.framesOf[3] >= 0; }), 0);
    EXPECT_EQ(engine::Memory::GarbageCollections(), 10);
    EXPECT_EQ(engine::Memory::UnloadUnusedAssetsCalls(), 1);
    EXPECT_EQ(engine::Environment::GlobalIlluminationUpdates(), 1);
    EXPECT_FALSE(TimeManager::pause());   // reset with the completion
    EXPECT_EQ(engine::QualitySettings::LodBias(), 2.0f);
    EXPECT_EQ(engine::QualitySettings::VSyncCount(), 2);
    // The load is not finished with the Completed message; more frames must follow before RunLoad
    // sees its end.
    ASSERT_GT(LoadingScenes::RunLoad(), 0);
}

TEST_F(LoadingTest, TheLoadWaitsForTheGamesStepAndTheSplashScreen) {
    LoadingScenes scenes;
    // The loader's own step takes 30 frames, and the splash screen is held open as well, so the
    // load has two things to wait for.
    scenes.loader->customFrames = 30;
    engine::Application::SetSplashScreenFinished(false);
    Loading::LoadScene("a");
    // The menu belongs to the loading scene, so its absence means that scene has been unloaded.
    ASSERT_GE(LoadingScenes::RunUntil([] { return engine::Find("Loading Menu") == nullptr; }), 0);
    // The condition never holds, so this runs to the time limit. That is far longer than the 30
    // custom frames, which leaves the splash screen as the one thing still holding the load back.
    LoadingScenes::RunUntil([] { return false; });   // 20 s
    EXPECT_TRUE(Loading::isLoading());
    // Still -1: the Completed message has not been sent.
    EXPECT_EQ(scenes.messages.framesOf[3], -1);
    engine::Application::SetSplashScreenFinished(true);
    EXPECT_GT(LoadingScenes::RunLoad(), 10);   // the ten collections take a frame each
}

TEST_F(LoadingTest, InsideTheEditorAtLeastThreeSecondsPassBeforeTheFinalCover) {
    // The player platform is the counter-check: it runs the same steps and must not wait.
    for (HostPlatform platform : {HostPlatform::LinuxEditor, HostPlatform::LinuxPlayer}) {
        engine::ResetWorld();
        engine::Paths::SetStreamingAssetsPath(m_Streaming.Path());
        PlatformUtility::SetRuntimePlatform(platform);
        LoadingScenes scenes;
        Loading::LoadScene("a");
        ASSERT_GE(LoadingScenes::RunUntil([&] { return scenes.messages.framesOf[1] >= 0; }), 0);
        // The splash overlay being clear marks the start of the measured wait.
        ASSERT_GE(LoadingScenes::RunUntil([&] { return scenes.splash->alpha <= 0.0f; }), 0);
        const double uncovered = engine::Time::RealtimeSinceStartup();
        // The transition overlay is untouched up to here, so its first alpha above zero is the
        // start of the final cover.
        ASSERT_GE(LoadingScenes::RunUntil([&] { return scenes.transition->alpha > 0.0f; }), 0);
        const double waited = engine::Time::RealtimeSinceStartup() - uncovered;
        if (platform == HostPlatform::LinuxEditor) EXPECT_GE(waited, 3.0);
        else EXPECT_LT(waited, 0.1);
        ASSERT_GT(LoadingScenes::RunLoad(), 0);
    }
}

TEST_F(LoadingTest, OnTheSwitchMenusRunWithVerticalSync) {
    PlatformUtility::SetRuntimePlatform(HostPlatform::Switch);
    LoadingScenes scenes;
    engine::QualitySettings::SetVSyncCount(2);
    // The menu scene ends with a sync count of 1, while any other scene gets back the 2 that was
    // set before the request.
    for (const auto& [scene, vsync] : std::vector<std::pair<std::string, int>>{{"Main_Menu", 1}, {"a", 2}}) {
        Loading::LoadScene(scene);
        ASSERT_GT(LoadingScenes::RunLoad(), 0);
        EXPECT_EQ(engine::QualitySettings::VSyncCount(), vsync) << scene;
        // The menu pass leaves 1 behind; without this line the second pass would start from 1 and
        // could not end at 2.
        engine::QualitySettings::SetVSyncCount(2);
    }
}

TEST_F(LoadingTest, ALoadingSceneWithoutAScreenManagerStillLoads) {
    LoadingScenes scenes;
    // This loading scene holds nothing but a bare object. The loader then finds no screen manager
    // to enter a screen on, logs a warning and goes on to the target.
    engine::RegisterScene(40, "loading", [] { engine::CreateObject("bare"); });
    Loading::LoadScene("a");
    ASSERT_GT(LoadingScenes::RunLoad(), 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "has no UIScreenManager"));
    EXPECT_NE(engine::Find("a content"), nullptr);
}

TEST_F(LoadingTest, TheLoadSceneTaskAsksForTheLibrarysNameAndSucceedsAtOnce) {
    // The 32 hex digits are four 32-bit numbers of eight digits each. In the manifest below they
    // appear as signed values: -1 is ffffffff, then 0, 0 and 1.
    const SceneReference park = SceneReference::FromGUID("ffffffff000000000000000000000001");
    ASSERT_TRUE(engine::Files::WriteAllText(
        m_Streaming / "scene_library.json",
        R"({"m_List": [{"sceneRef": {"m_G": -1, "m_U": 0, "m_I": 0, "m_D": 1}, "sceneName": "Game_Park"}]})"));
    // The library has to be loaded after the file is written and before the task looks up its
    // scene.
    SceneLibrary::LoadAsync();
    LoadingScenes scenes;
    auto* task = engine::CreateObject("task")->AddComponent<LoadSceneTask>();
    task->m_Scene = park;
    // Entering the state sends the request. The first update then reports success while the load
    // is still running, so whatever follows the task must not count on the scene being there.
    task->EnterState();
    EXPECT_EQ(task->UpdateState(), TaskResult::Success);
    EXPECT_TRUE(Loading::isLoading());
    ASSERT_GT(LoadingScenes::RunLoad(), 0);
    EXPECT_NE(engine::Find("game_park content"), nullptr);
}

} // namespace
} // namespace Veskor::Framework
