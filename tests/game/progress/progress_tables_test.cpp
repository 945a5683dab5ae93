// The shipped tables of experience, achievements and adoption coins against
// the language tables and the kinds of the park.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/resources.h"
#include "engine/device/device.h"
#include "game/animals/animal_data.h"
#include "scenes/progress_tables.h"
#include "shell/loca/loca_manager.h"
#include "shell/loca/loca_table.h"
#include "tests/game/progress/progress_world.h"

namespace {

// Checks the tables the game is built with, not small test tables, so a row added there is covered
// without a change here. The first two tests read the tables directly and need no scene objects,
// while the last one runs them through a started ActionCounter to see the finished texts.
TEST(ProgressTables, EveryAchievementTextIsInEveryLanguageAndTakesItsCount) {
    for (const char* locale : {"en", "de"}) {
        SCOPED_TRACE(locale);
        const auto text = engine::Resources::LoadText(std::string("xml/loca_") + locale);
        ASSERT_TRUE(text.has_value());
        // Loads one language into the shared instance, so the lookups below answer for the current
        // locale.
        ZembrantTools::ILocaManager::Instance().LoadFromText(*text);
        for (const AchievementInfo& achievement : BuildAchievements()) {
            EXPECT_TRUE(LocaManager::Exists(achievement.loca)) << achievement.loca;
            EXPECT_NE(LocaManager::GetString(achievement.loca + "_DESC").find("%s"), std::string::npos)
                << achievement.loca;
        }
    }
}

TEST(ProgressTables, StagesRiseEachActionHasOneExperienceRowAndEveryKindPaysForAdoption) {
    for (const AchievementInfo& achievement : BuildAchievements()) {
        // Starts at 1 because each stage is compared with the one before it. Thresholds must grow
        // strictly, while two neighbouring rewards may be equal.
        for (size_t i = 1; i < achievement.counts.size(); ++i) {
            EXPECT_GT(achievement.counts[i].count, achievement.counts[i - 1].count) << achievement.loca;
            EXPECT_GE(achievement.counts[i].reward, achievement.counts[i - 1].reward) << achievement.loca;
        }
    }
    std::set<ActionType> rows;
    for (const ActionInfo& row : BuildExperienceTable()) {
        // insert reports false for a type already in the set, which exposes a second row that
        // would have no effect.
        EXPECT_TRUE(rows.insert(row.type).second) << EnumToString(row.type) << " twice: only the first counts";
    }
    std::set<AnimalType> paid;
    for (const AdoptionGold& row : BuildAdoptionGold()) paid.insert(row.animal);
    // A kind without a row would be adopted for 0 coins.
    for (AnimalType type : DeliverableAnimalTypes()) EXPECT_TRUE(paid.contains(type)) << EnumToString(type);
}

TEST(ProgressTables, StageTextsShowTheCountTheLevelOneHigher) {
    engine::Device::SetLocale("en-US");
    engine::CreateObject("LocaManager")->AddComponent<LocaManager>();
    ProgressWorld world = ProgressWorld::Build(BuildExperienceTable(), BuildAchievements());
    // The counter starts in this frame, so its texts can be read only afterwards.
    engine::StepFrame(1.0f / 30.0f);
    for (const AchievementInfo& achievement : world.counter->achievements) {
        if (achievement.loca == "ACH_LEVEL") {
            EXPECT_EQ(achievement.title, "Experienced");
            // The table counts levels from 0 and the text from 1, so the threshold 4 is shown as
            // 5.
            EXPECT_EQ(achievement.counts.front().text, "Reach level 5");   // zero-based level 4
        }
        if (achievement.loca == "ACH_WATER") {
            EXPECT_EQ(achievement.counts.front().text, "Fill 10 water bowls");
        }
    }
}

} // namespace
