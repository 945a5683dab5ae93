// The day, the experience and the statistics through the save registry: a
// run's blocks come back in the next run, and a block with values out of
// range takes its defaults while the other blocks still load.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "game/core/rc4.h"
#include "game/core/savegame.h"
#include "tests/game/core/save_blocks.h"
#include "tests/game/progress/progress_world.h"

namespace {

// The fixture for tests that write a save, start over and load it. The world and the extra block
// 90 are built anew for each run, while the stored text in the preferences is the one thing
// NextRun carries across on purpose.
class SaveRoadTest : public testing::Test {
protected:
    void SetUp() override { StartRun(); }

    // The registry object is created before the blocks, and one frame of 1/30 s runs before a test
    // may call StartGame. NextRun comes through here again, which replaces world and other, so a
    // pointer taken from them earlier must not be used afterwards.
    void StartRun() {
        engine::CreateObject("Savegame")->AddComponent<Savegame>();
        world = ProgressWorld::Build({}, {ProgressWorld::Achievement(ActionType::giveWater, AnimalType::all, {{1, 5}, {9, 5}})});
        other = TestBlock::Create(90);
        engine::StepFrame(1.0f / 30.0f);
    }

    // A new run on the same preferences.
    void NextRun() {
        // Read before the reset and written back after it, so the text reaches the new run
        // whatever the reset does to the preferences.
        const std::string stored = engine::Prefs::GetString(Savegame::prefsKey);
        engine::ResetWorld();
        engine::Log::SetEcho(false);
        engine::Prefs::SetString(Savegame::prefsKey, stored);
        StartRun();
    }

    // Plants a save in the stored form, encrypted with the default key and marked with the current
    // data version, so a test can feed in block text that a normal save would not produce.
    static void Store(const std::string& _text) {
        engine::Prefs::SetString(Savegame::prefsKey, RC4::Encrypt(std::string(Savegame::kDefaultKey), _text));
        engine::Prefs::SetInt(Savegame::prefsKeyVersion, Savegame::dataVersion);
    }

    ProgressWorld world;
    TestBlock* other = nullptr;
};

TEST_F(SaveRoadTest, TheBlocksComeBackInTheNextRun) {
    ASSERT_TRUE(Savegame::StartGame());                // a new game: day 1
    EXPECT_EQ(DayManager::numDays, 1);
    world.counter->OnAction(ActionType::giveWater, AnimalType::owl);
    world.counter->achievements[0].counts[0].collected = true;
    Progress::level = 3;
    Progress::xp = 17;
    world.day->dayTime = 321.5f;
    Savegame::Save();

    NextRun();
    ASSERT_TRUE(Savegame::StartGame());
    EXPECT_TRUE(Savegame::loaded);
    EXPECT_EQ(DayManager::numDays, 1);
    EXPECT_FLOAT_EQ(world.day->dayTime, 321.5f);
    EXPECT_EQ(Progress::level, 3);
    EXPECT_EQ(Progress::xp, 17);
    EXPECT_EQ(ActionCounter::GetCount(ActionType::giveWater, AnimalType::owl), 1);
    // The one startNewDay dates from the new game of the first run. If loading began a day of its
    // own, the count would be 2.
    EXPECT_EQ(ActionCounter::GetCount(ActionType::startNewDay, AnimalType::none), 1);
    EXPECT_TRUE(world.counter->achievements[0].counts[0].collected);
    EXPECT_EQ(ActionCounter::numNew, 0);
}

TEST_F(SaveRoadTest, ABlockOutOfRangeTakesItsDefaultsAndTheOthersStillLoad) {
    // Lines alternate between a block's number and its data. The day block holds day 3 in its
    // third field, yet numDays ends at 1, because the nan in front rejects the whole block and not
    // just its own field.
    Store("3\nnan|2|3|4|1\n4\n5|-2\n6\n1-&0|-1\n90\nkept\n");
    ASSERT_TRUE(Savegame::StartGame());
    EXPECT_TRUE(Savegame::loaded);
    ASSERT_EQ(other->received.size(), 1u);
    EXPECT_EQ(other->received[0].second, "kept");
    EXPECT_EQ(DayManager::numDays, 1);
    EXPECT_EQ(Progress::level, 0);
    // The stored 1 before the & would mark this count as collected, but it falls with the count of
    // -1 in the same block.
    EXPECT_FALSE(world.counter->achievements[0].counts[0].collected);
    // One error line each, naming the block.
    for (const char* line : {"DayManager: day time nan out of range in block 3 of \"saveData\"",
                             "Progress: level -2 out of range in block 4 of \"saveData\"",
                             "ActionCounter: count -1 in row 0 out of range in block 6 of \"saveData\""}) {
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, line)) << line;
    }
    int lines = 0;
    for (const engine::LogLine& line : engine::Log::Lines()) {
        // The comparison adds 1 for each error line that mentions the save, so an unexpected
        // fourth line fails the test as well.
        lines += line.level == engine::LogLevel::Error && line.text.find("saveData") != std::string::npos;
    }
    EXPECT_EQ(lines, 3);
    // The next save replaces them.
    Savegame::Save();
    const auto text = RC4::Decrypt(std::string(Savegame::kDefaultKey), engine::Prefs::GetString(Savegame::prefsKey));
    ASSERT_TRUE(text.has_value());
    const auto blocks = Savegame::ParseSaveText(*text);
    ASSERT_TRUE(blocks.has_value());
    ASSERT_EQ(blocks->size(), 4u);
    EXPECT_EQ(SplitFields((*blocks)[0].data, '|')[2], "1");          // day 1
    EXPECT_EQ((*blocks)[1].data, "0|0");
    EXPECT_TRUE((*blocks)[2].data.starts_with("0-0-&")) << (*blocks)[2].data;
}

} // namespace
