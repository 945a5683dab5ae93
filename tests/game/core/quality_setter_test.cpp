// Scene 0: the quality level from memory and screen, the localisation set-up,
// and the way on to the intro (first start) or the park half a second later.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/quality_settings.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/host/headless_host.h"
#include "engine/storage/prefs.h"
#include "game/core/quality_setter.h"
#include "scenes/game_scenes.h"
#include "shell/loca/loca_manager.h"

namespace {

// Checks the launch scene in two steps. A table calls QualitySetter::ChooseQuality directly with
// memory and the longer screen side; the fixture then launches the real start scene, with the
// intro and park scenes reduced to marker objects, and looks at the chosen level, the texts and
// the scene that follows. Device, screen and preferences have to be set before Launch(), because
// its first frame already reads them.
struct QualityCase {
    int memoryMB;
    int width;
    int height;
    const char* level;
};

TEST(QualitySetterTest, ChoiceTableOfMemoryAndLongerSide) {
    const QualityCase cases[] = {
        {1024, 1280, 720, "high"},  {1024, 720, 1280, "high"},   {800, 1200, 600, "high"},
        {799, 1200, 600, "medium"}, {1024, 1024, 600, "medium"}, {1024, 1199, 600, "medium"},
        {400, 800, 480, "medium"},  {400, 799, 480, "low"},      {399, 2560, 1600, "low"},
        {300, 1280, 720, "low"},    {8192, 640, 480, "low"},
    };
    for (const QualityCase& c : cases) {
        // Both limits must be met. 800 MB with 1200 pixels is high, and one less of either gives
        // medium; 400 MB with 800 pixels is medium, and one less of either gives low. Plenty of
        // one does not make up for the other: 8192 MB with 640 pixels is low. Taking the longer
        // side makes portrait and landscape equal.
        EXPECT_EQ(QualitySetter::ChooseQuality(c.memoryMB, std::max(c.width, c.height)), c.level)
            << c.memoryMB << " MB, " << c.width << "x" << c.height;
    }
}

class StartSceneTest : public testing::Test {
protected:
    void SetUp() override {
        // The level is looked up by name, so the names must be known before the scene starts.
        engine::QualitySettings::SetNames({"low", "medium", "high"});
        engine::RegisterScene(kStartSceneIndex, "start", BuildStartScene);
        engine::RegisterScene(kIntroSceneIndex, "intro", [] { engine::CreateObject("IntroMarker"); });
        engine::RegisterScene(kParkSceneIndex, "park", [] { engine::CreateObject("ParkMarker"); });
    }

    void Launch() {
        engine::LoadScene(kStartSceneIndex);
        host.RunFrame();
    }

    engine::HeadlessHost host{0.125f};   // exact in binary: the half second is four frames
};

TEST_F(StartSceneTest, PicksTheDevicesLevelAndSetsUpTheTexts) {
    engine::Device::SetSystemMemoryMB(1024);
    // The memory would allow high, but the longer side of 1024 is below 1200, so medium is
    // expected.
    engine::Screen::SetSize(1024, 600);
    engine::Device::SetLocale("de-DE");
    Launch();
    EXPECT_EQ(engine::QualitySettings::CurrentName(), "medium");
    EXPECT_TRUE(engine::Log::Contains("QualitySetter :: SetQualityLevel [ medium ]"));
    EXPECT_EQ(LocaManager::activeLocale.get(), "de");
    // A missing text would begin with this prefix, at position 0; any other result means that the
    // lookup found one.
    EXPECT_NE(LocaManager::GetString("FONT").find("UNKNOWN_LOCA_"), 0u);
    EXPECT_TRUE(engine::Device::ActivityIndicatorShown());
}

TEST_F(StartSceneTest, ALevelTheProjectLacksChangesNothing) {
    engine::QualitySettings::SetNames({"fast", "pretty"});
    // Selects "pretty" beforehand, so a fallback to the first level would show as a change.
    engine::QualitySettings::SetQualityLevel(1);
    Launch();
    EXPECT_EQ(engine::QualitySettings::CurrentName(), "pretty");
    EXPECT_FALSE(engine::Log::Contains("SetQualityLevel"));
}

// One launch: whether the intro was played before, the marker of the scene that must follow, and
// the log line that names the choice.
struct LoadCase {
    const char* name;
    bool introPlayed;
    const char* marker;
    const char* log;
};

class StartSceneLoadTest : public StartSceneTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(StartSceneLoadTest, HalfASecondLaterTheIntroOnlyAtTheFirstStart) {
    const LoadCase& c = GetParam();
    // An unusual value, so that the last check can tell a preference left alone from one written
    // again as 1.
    if (c.introPlayed) engine::Prefs::SetInt("IntroPlayed", 7);
    Launch();                                   // started in frame 1
    // Three frames of 0.125 s after the start make 0.375 s, which is still short of the half
    // second.
    host.RunFrames(3);
    EXPECT_FALSE(engine::Log::Contains("IsIntroPlayed"));

    host.RunFrame();                            // half a second after the start: the load is asked for
    EXPECT_TRUE(engine::Log::Contains("IsIntroPlayed"));
    EXPECT_EQ(engine::Find(c.marker), nullptr);
    host.RunFrame();                            // and takes effect in the next frame
    EXPECT_NE(engine::Find(c.marker), nullptr);
    // The start scene's own object is gone, so the next scene replaced it and was not added to it.
    EXPECT_EQ(engine::Find("QualitySetter"), nullptr);
    EXPECT_TRUE(engine::Log::Contains(std::string("QualitySetter :: LoadScene ::  IsIntroPlayed : ") +
                                      (c.introPlayed ? "True" : "False")));
    EXPECT_TRUE(engine::Log::Contains(c.log));
    // Set at the first start and never touched again.
    EXPECT_EQ(engine::Prefs::GetInt("IntroPlayed"), c.introPlayed ? 7 : 1);
}

INSTANTIATE_TEST_SUITE_P(Starts, StartSceneLoadTest,
                         testing::Values(LoadCase{"First", false, "IntroMarker", "QualitySetter: Load Intro"},
                                         LoadCase{"Later", true, "ParkMarker", "QualitySetter: Load Main"}),
                         [](const testing::TestParamInfo<LoadCase>& _info) { return std::string(_info.param.name); });

} // namespace
