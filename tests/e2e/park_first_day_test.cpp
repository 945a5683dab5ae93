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

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/core/save_values.h"
#include "game/core/savegame.h"
#include "game/park/coin_drop.h"
#include "game/park/day_manager.h"
#include "game/progress/progress.h"
#include "game/progress/tutorial.h"
#include "hud/store/ingame_store.h"
#include "scenes/park_hud.h"
#include "shell/focus/focus_manager.h"
#include "tests/e2e/app_runs.h"
#include "tests/e2e/park_snapshot.h"
#include "tests/game/interaction/park_scene_fixture.h"

namespace {

class ParkFirstDayTest : public ParkSceneFixture {
protected:
    void SetUp() override {
        runs.screenWidth = 1920;
        runs.screenHeight = 1080;
    }

    // Waits out the step's delay and reads what comes up: the tutor's text
    // and any level reached are closed with their OK button.
    void ReadTexts() {
        ASSERT_TRUE(host.RunUntil([] { return Tutorial::popupCounter <= 0.0f && !FocusManager::IsLocked(); },
                                  5 * kSecond));
        host.RunFrames(2);
        while (!HUD::HasNoActivePopup()) {
            const PopupType head = HUD::instance->activPopups.front()->type;
            if (head != PopupType::tutor && head != PopupType::levelup) return;
            if (!HUD::instance->activPopups.front()->pos.IsOn()) {
                host.RunFrame();
                continue;
            }
            TapButton(kPopupOk);
        }
    }

    // An item from the bar; a level reached on the way is closed first.
    void Drop(const std::string& _sprite, const engine::Collider* _receiver) {
        CloseLevelUp();
        DropItem(_sprite, _receiver);
    }
    void Drop(const std::string& _sprite, const BoxEquipment& _slot) { Drop(_sprite, _slot.itemBox.Get()); }

    // The tutorial has come to this step; its text is read.
    void AtStep(int _step) {
        ASSERT_EQ(Tutorial::actState.get(), _step);
        ReadTexts();
    }

    AppRuns runs;
};

TEST_F(ParkFirstDayTest, ANewPlayerPlaysTheTutorialAndTheFirstDayAndFindsItAllAgain) {
    ParkSnapshot played;
    runs.Start();
    {
        ASSERT_TRUE(host.RunUntil([] { return engine::gui::LastFrame().FindText("Erlauben") != nullptr; }, 2 * kSecond));
        input.Tap(1, engine::gui::LastFrame().FindText("Erlauben")->TouchPosition());
        OnStartScreen();
        EXPECT_EQ(runs.loaded, (std::vector<int>{kStartSceneIndex, kIntroSceneIndex, kParkSceneIndex}));
        TapButton(kHudPlayButton);
        ASSERT_EQ(Game::state.get(), Game::GameState::ingame);
        ASSERT_TRUE(Tutorial::isActive);
        AnimalBox* home = Home();
        Animal* squirrel = home->animal.Get();
        ASSERT_NE(squirrel, nullptr);

        // The welcome puts the player into the squirrel's box; closing its text moves on.
        EXPECT_EQ(ParkManager::actAnimalBox(), home);
        AtStep(0);
        ASSERT_TRUE(host.RunUntil([] { return Inventory::IsAtPosition(); }, 20 * kSecond));

        // Water, then three portions of food, then litter: only the item named can be taken.
        AtStep(1);
        Drop("items/water", *home->GetEquipment(BoxEquipmentType::water));
        AtStep(2);
        for (int portion = 1; portion <= 3; ++portion) {
            Drop("items/food", *home->GetEquipment(BoxEquipmentType::food));
            EXPECT_EQ(home->GetEquipment(BoxEquipmentType::food)->charge(), portion);
        }
        AtStep(3);
        Drop("items/litter", *home->GetEquipment(BoxEquipmentType::litter));

        // The medicine tab, and the pill onto the squirrel.
        AtStep(4);
        TapButton("itembar/tab_med");
        AtStep(5);
        Drop("items/med_pill", squirrel->itemBox.Get());
        EXPECT_TRUE(home->IsActionDone(ActionType::giveMedication));

        // A stroke long enough to count and to pay its coin.
        AtStep(6);
        ASSERT_TRUE(host.RunUntil([] { return Inventory::IsAtPosition() && !CamControl::IsZooming(); }, 10 * kSecond));
        const int coins = Store::IngameStore::coins;
        const int last = StrokeMotion(*squirrel, 320 + 36);
        input.Up(last + 1);
        host.RunFrames(last + 3);
        EXPECT_EQ(Store::IngameStore::coins.get(), coins + 1);

        // A look at the clipboard.
        AtStep(7);
        input.Tap(1, OnScreen(home->clipboard->GetComponent<engine::Collider>()));
        host.RunFrames(4);
        ASSERT_EQ(HUD::GetActivePopup(), PopupType::animalStats);
        TapButton(kPopupClose);

        // The transporter's skunk moves in; the player cares for it freely.
        AtStep(8);
        AnimalBox* skunkBox = TakeIn(false);
        ASSERT_NE(skunkBox, nullptr);
        EXPECT_EQ(skunkBox->animalType, AnimalType::skunk);
        AtStep(9);
        CareFor(skunkBox);

        // The squirrel is adopted; its box is swept and hosed clean.
        AtStep(10);
        ASSERT_TRUE(park->IsRequestActive());
        TapButton(AnimalData::instance->adoptionPics[static_cast<size_t>(ParkManager::requestPic.get())].iconN);
        ASSERT_EQ(HUD::GetActivePopup(), PopupType::adoption);
        EXPECT_EQ(ParkManager::actAnimalBox(), home);
        EXPECT_EQ(DrawnButton(kPopupNo), nullptr) << "the tutorial's adoption cannot be refused";
        TapButton(kPopupYes);
        EXPECT_FALSE(home->animal);
        AtStep(11);
        Sweep(*home);
        EXPECT_TRUE(home->IsActionDone(ActionType::sweepBox));
        AtStep(12);
        ASSERT_TRUE(home->IsHoseVisible());
        Hose(*home);
        EXPECT_TRUE(home->cleaned());

        // Every box is cared for: out into the park for the day's coins.
        AtStep(13);
        DayManager* day = DayManager::instance;
        EXPECT_TRUE(day->ReadyToFinish());
        EXPECT_LT(day->dayTime, day->clockoutSecondsMin) << "the tutorial's day needs no first minute";
        GoHome();
        const int before = Store::IngameStore::coins;
        int picked = 0;
        for (const auto& coin : park->m_CoinDrop->m_Coins) {
            if (!coin->GetObject().ActiveSelf()) continue;
            input.Tap(1, OnScreen(coin->GetTransform().Position()));
            host.RunFrames(3);
            EXPECT_TRUE(coin->m_Collected) << coin->Name();
            ++picked;
        }
        EXPECT_EQ(picked, 3);
        EXPECT_EQ(Store::IngameStore::coins.get(), before + picked);

        // The day ends; the tutorial says farewell; closing the clock-out popup starts day 2.
        TapButton(kHudFinishDayButton);
        EXPECT_FALSE(Tutorial::isActive);
        ReadTexts();
        ASSERT_EQ(HUD::GetActivePopup(), PopupType::clockout);
        TapButton(kPopupClockout);
        ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup(); }, 3 * kSecond));
        EXPECT_EQ(DayManager::numDays, 2);
        EXPECT_EQ(Tutorial::actState.get(), Tutorial::NumSteps());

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
