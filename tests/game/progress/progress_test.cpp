// Experience and levels: the thresholds, one level per gain, the level
// statistic's milestones, the flying number and the save block.
#include <gtest/gtest.h>

#include <climits>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "game/core/save_values.h"
#include "hud/gui/flying_xp.h"
#include "hud/store/ingame_store.h"
#include "tests/game/progress/progress_world.h"

namespace {

// Checks how Progress turns gains into levels and what it shows, sounds, counts and saves on the
// way. SetUp builds the scene without tables and runs one frame, so the objects have started
// before a test calls them. Start writes the static level and points directly, which lets a case
// begin anywhere, and AddXP or SetSaveData then does the work being checked. A raised level is
// passed on to the counter's levelUp statistic.
class ProgressTest : public testing::Test {
protected:
    void SetUp() override {
        world = ProgressWorld::Build({});
        engine::StepFrame(1.0f / 30.0f);
    }

    static void Start(int _level, int _xp) {
        Progress::level = _level;
        Progress::xp = _xp;
    }

    static std::vector<FlyingXP*> FlyingNumbers() { return engine::FindObjectsOfType<FlyingXP>(); }

    ProgressWorld world;
};

// The values fit 60 + 10 x level + 5 x level squared; level 3 gives 60 + 30 + 45 = 135.
TEST_F(ProgressTest, ThresholdGrowsWithTheSquareOfTheLevel) {
    const int expected[] = {60, 75, 100, 135, 180, 235};
    for (int level = 0; level < 6; ++level) EXPECT_EQ(Progress::Threshold(level), expected[level]) << level;
}

TEST_F(ProgressTest, AGainRaisesAtMostOneLevel) {
    struct Case {
        int level, xp, gain;
        int expectedLevel, expectedXp;
    };
    const Case cases[] = {
        {0, 50, 15, 1, 5},      // just over
        {0, 59, 1, 1, 0},       // exactly the threshold
        {0, 0, 200, 1, 140},    // the surplus waits
        {1, 140, 1, 2, 66},     // ... and the next gain raises again
        {2, 10, -30, 2, -20},   // losses go below 0, never below the level
        {3, 0, 0, 3, 0},
        // Sums stop at the ends of an int (a restored xp may stand there).
        {3, INT_MAX, 5, 4, INT_MAX - 135},
        {3, INT_MIN, -5, 3, INT_MIN},
    };
    for (const Case& c : cases) {
        Start(c.level, c.xp);
        world.progress->AddXP(c.gain);
        EXPECT_EQ(Progress::level, c.expectedLevel) << c.level << "/" << c.xp << " + " << c.gain;
        EXPECT_EQ(Progress::xp, c.expectedXp) << c.level << "/" << c.xp << " + " << c.gain;
    }
}

// visibleXp is the filled share of the current level. 30 + 15 gives 45 of 75; 40 more make 85,
// which leaves 10 of the 100 that level 2 needs. The loss of 50 takes the points to -40, and the
// share stops at 0.
TEST_F(ProgressTest, EveryGainFliesAndOnlyAGainWithoutLevelUpSounds) {
    Start(1, 30);
    world.progress->AddXP(0);
    EXPECT_TRUE(FlyingNumbers().empty());

    world.progress->AddXP(15);
    ASSERT_EQ(FlyingNumbers().size(), 1u);
    EXPECT_EQ(FlyingNumbers().front()->Text(), "15");
    EXPECT_EQ(engine::AudioLog::CountOf("xp"), 1);
    EXPECT_FLOAT_EQ(Progress::visibleXp, 45.0f / 75.0f);

    world.progress->AddXP(40);                 // 85 of 75: level 2
    EXPECT_EQ(engine::AudioLog::CountOf("xp"), 1);
    EXPECT_EQ(FlyingNumbers().size(), 2u);
    EXPECT_FLOAT_EQ(Progress::visibleXp, 10.0f / 100.0f);

    world.progress->AddXP(-50);
    EXPECT_FLOAT_EQ(Progress::visibleXp, 0.0f);

    // The numbers live their time, then go.
    for (int frame = 0; frame < 60; ++frame) engine::StepFrame(1.0f / 30.0f);
    EXPECT_TRUE(FlyingNumbers().empty());
}

TEST_F(ProgressTest, TheNumberStartsAboveTheWorldOriginOnTheScreen) {
    // A camera straight down the z axis: the origin lies in the screen's centre.
    engine::Object* eye = engine::CreateObject("Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform().localPosition = {0.0f, 0.0f, -10.0f};
    eye->AddComponent<engine::Camera>();
    world.progress->offsetFlyingXP = 30.0f;
    world.progress->AddXP(5);
    ASSERT_EQ(FlyingNumbers().size(), 1u);
    const glm::vec2 start = FlyingNumbers().front()->StartPos();
    ASSERT_GT(GuiScaling::factor.get(), 0.0f);
    EXPECT_NEAR(start.x, GuiScaling::realWidth / 2.0f / GuiScaling::factor, 1e-3f);
    EXPECT_NEAR(start.y, GuiScaling::realHeight / 2.0f / GuiScaling::factor - 30.0f, 1e-3f);
}

// The rows fit this pattern: shown levels up to 20 count, above that multiples of five up to 50,
// then multiples of ten. The statistic takes the zero-based level, so shown level 25 is stored as
// 24.
TEST_F(ProgressTest, TheLevelStatisticFollowsOnlyTheMilestoneLevels) {
    // A negative mark cannot be mistaken for a stored level, so it shows that the statistic was
    // left alone.
    constexpr int kUntouched = -7;
    struct Case {
        int shownLevel;
        bool counted;
    };
    const Case cases[] = {{2, true},   {19, true},  {20, true},  {21, false}, {22, false}, {25, true},
                          {30, true},  {40, true},  {45, true},  {50, true},  {55, false}, {60, true},
                          {65, false}, {70, true}};
    for (const Case& c : cases) {
        ActionCounter::count.get()[static_cast<size_t>(ActionType::levelUp)][0] = kUntouched;
        // One point below the threshold, so the single point added next raises the level. For
        // shown level 19 this starts at 17 and ends at 18.
        Start(c.shownLevel - 2, Progress::Threshold(c.shownLevel - 2) - 1);
        world.progress->AddXP(1);
        ASSERT_EQ(Progress::level + 1, c.shownLevel);
        EXPECT_EQ(ActionCounter::GetCount(ActionType::levelUp, AnimalType::none),
                  c.counted ? c.shownLevel - 1 : kUntouched)
            << "shown level " << c.shownLevel;
    }
    EXPECT_TRUE(engine::Log::Contains("SetLevel: 1"));
}

// The fields are points, level and, in the older form, coins. Coins are written back only while a
// positive amount is waiting, so 0 and -3 shorten the block to two fields.
TEST_F(ProgressTest, SaveBlockRoundTripsAndReadsItsOlderForm) {
    struct Case {
        int version;
        std::string block;
        int level, xp;
        std::string written;
    };
    const Case cases[] = {
        {50, "12|3", 3, 12, "12|3"},
        {50, "-4|0", 0, -4, "-4|0"},
        {50, "40|2|150", 2, 40, "40|2|150"},   // older form: the coins wait for the wallet
        {50, "40|2|0", 2, 40, "40|2"},
        {50, "40|2|-3", 2, 40, "40|2"},
        {0, "12|3", 0, 0, "0|0"},              // version 0: a new game whatever the text
        {50, "", 0, 0, "0|0"},
    };
    for (const Case& c : cases) {
        // Values that no case expects, so a load that changed nothing would be noticed.
        Start(7, 7);
        world.progress->SetSaveData(c.version, c.block);
        EXPECT_EQ(Progress::level, c.level) << c.block;
        EXPECT_EQ(Progress::xp, c.xp) << c.block;
        EXPECT_EQ(world.progress->GetSaveData(), c.written) << c.block;
        EXPECT_FLOAT_EQ(Progress::visibleXp,
                        std::clamp(static_cast<float>(c.xp) / static_cast<float>(Progress::Threshold(c.level)), 0.0f, 1.0f));
    }
}

TEST_F(ProgressTest, DamagedBlocksFailOrStartAnew) {
    // Malformed numbers and missing fields are read errors (the load stops).
    for (const char* block : {"abc|2", "7", "1,5|2", "3|2|x"}) {
        EXPECT_THROW(world.progress->SetSaveData(50, block), SaveFormatError) << block;
    }
    // A level no game reaches is logged and the experience starts anew.
    for (const char* block : {"5|-1", "5|10000", "5|2147483647"}) {
        engine::Log::Clear();
        Start(4, 4);
        world.progress->SetSaveData(50, block);
        EXPECT_EQ(Progress::level, 0) << block;
        EXPECT_EQ(Progress::xp, 0) << block;
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1) << block;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Progress: level")) << block;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "out of range in block 4 of \"saveData\"")) << block;
    }
    world.progress->SetSaveData(50, "5|-1|80");        // the coins stand on their own
    EXPECT_EQ(world.progress->CoinsForWallet(), 80);
}

TEST_F(ProgressTest, AnOlderBlocksCoinsMoveIntoTheWallet) {
    world.progress->SetSaveData(50, "5|1|80");          // no store to keep them yet
    world.progress->OnSaveLoaded();                     // as the registry does once every block is read
    EXPECT_EQ(world.progress->GetSaveData(), "5|1|80");

    engine::CreateObject("IngameStore")->AddComponent<Store::IngameStore>();
    Store::IngameStore::coins = 20;
    world.progress->SetSaveData(50, "5|1|80");
    EXPECT_EQ(Store::IngameStore::coins.get(), 20) << "not before the whole save has loaded";
    world.progress->OnSaveLoaded();
    EXPECT_EQ(Store::IngameStore::coins.get(), 100);
    EXPECT_EQ(engine::Prefs::GetString("ItemStoreNew"), "100;");
    EXPECT_EQ(world.progress->GetSaveData(), "5|1");    // moved once
}

} // namespace
