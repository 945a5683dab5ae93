// A new player's first day, played as the park executable starts the game
// (scene 0, the intro, the park) over one preferences file on disk, by
// scripted touches on what the screen shows: the tutorial leads through the
// starter squirrel's care (water, three portions of food, litter, the pill,
// a stroke for a coin, a look at the clipboard), the skunk brought by the
// transporter is taken in and cared for, the squirrel is adopted and its box
// swept and hosed, the day's coins are picked up in the park, the finish-day
// button ends the day and closing the clock-out popup starts day 2. The app
// is sent to the background and ends; a second run - a fresh world over the
// same file, as a new process finds it - finds the park, the day, the
// experience, the coins and the tutorial step as they were.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "game/park/coin_drop.h"
#include "tests/e2e/park_snapshot.h"
#include "tests/e2e/park_walk.h"

namespace {

class ParkFirstDayTest : public ParkWalk {};

TEST_F(ParkFirstDayTest, ANewPlayerPlaysTheTutorialAndTheFirstDayAndFindsItAllAgain) {
    ParkSnapshot played;
    runs.Start();
    {
        ASSERT_NO_FATAL_FAILURE(PlayTheFirstDay());
        EXPECT_EQ(runs.loaded, (std::vector<int>{kStartSceneIndex, kIntroSceneIndex, kParkSceneIndex}));

        // The app goes to the background (it saves) and ends.
        engine::Log::Clear();
        engine::SetApplicationPaused(true);
        EXPECT_TRUE(engine::Log::Contains("SAVE!!!"));
        played = ParkSnapshot::Take();
        EXPECT_EQ(played.residents.size(), 1u);
        EXPECT_EQ(played.residents.front().type, AnimalType::skunk);
        EXPECT_GT(played.xp + played.level, 0);
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
    }
    AppRuns::Quit();

    runs.Start();
    {
        OnStartScreen();
        EXPECT_EQ(runs.loaded, (std::vector<int>{kStartSceneIndex, kParkSceneIndex}));
        TapButton(kHudPlayButton, 10 * kSecond);
        ASSERT_EQ(Game::state.get(), Game::GameState::ingame);
        EXPECT_EQ(ParkSnapshot::Take(), played);
        EXPECT_FALSE(Tutorial::isActive);
        for (const auto& coin : ParkManager::instance->m_CoinDrop->m_Coins) {
            EXPECT_FALSE(coin->GetObject().ActiveSelf()) << "the day's coins come back only with a new day";
        }
        host.RunFrames(kSecond);
        EXPECT_NE(engine::gui::LastFrame().FindText("Tag 2"), nullptr);
    }
    AppRuns::Quit();
}

} // namespace
