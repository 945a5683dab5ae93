// A walk through the shipped game as a new player makes it, by scripted
// touches on what the screen shows: the first start over a fresh preferences
// file (the permission dialog, the intro, the start screen), the tutorial and
// the whole first day up to day 2, then the decoration shop (every tab, a
// purchase), the store screen (every entry) and the achievements window (a
// reached stage collected).
// Tests that want to see everything the game draws or plays on the way
// watch each frame (EveryFrame) and walk.
//
//   class MyWalk : public ParkWalk {};
//   TEST_F(MyWalk, SeesIt) {
//       EveryFrame([&] { record(engine::gui::LastFrame()); });
//       runs.Start();
//       PlayTheFirstDay();
//       VisitTheShop();
//       VisitTheStore();
//       VisitTheAchievements();
//   }
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "game/park/coin_drop.h"
#include "game/park/day_manager.h"
#include "game/progress/action_counter.h"
#include "game/progress/tutorial.h"
#include "hud/decoshop/deco_shop.h"
#include "hud/store/ingame_store.h"
#include "hud/store/ingame_store_entry.h"
#include "hud/store/ingame_store_ui.h"
#include "scenes/park_hud.h"
#include "shell/focus/focus_manager.h"
#include "tests/e2e/app_runs.h"
#include "tests/game/interaction/park_scene_fixture.h"

class ParkWalk : public ParkSceneFixture {
protected:
    // Runs of the game on a 1920 x 1080 screen over one preferences file.
    void SetUp() override {
        runs.screenWidth = 1920;
        runs.screenHeight = 1080;
    }

    // Calls `_watch` at the start of every frame from now on, when the last
    // frame's display list and audio are complete.
    void EveryFrame(std::function<void()> _watch) {
        host.AddScript([watch = std::move(_watch)](int) { watch(); });
    }

    // Waits out the tutorial step's delay and reads what comes up: the
    // tutor's text and any level reached are closed with their OK button.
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


    // From the first start (after runs.Start()) through the permission
    // dialog, the start screen's play button, every step of the tutorial and
    // the first day, to day 2 with the HUD at rest.
    void PlayTheFirstDay() {
        ASSERT_TRUE(host.RunUntil([] { return engine::gui::LastFrame().FindText("Erlauben") != nullptr; }, 2 * kSecond));
        input.Tap(1, engine::gui::LastFrame().FindText("Erlauben")->TouchPosition());
        OnStartScreen();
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
    }

    // The decoration shop from the HUD: every tab in turn, then, with coins
    // enough, the park tab's first item bought through its confirmation;
    // closed, and a level the purchase reached is closed too.
    void VisitTheShop() {
        ASSERT_TRUE(host.RunUntil([] { return HUD::instance->posBtnGroup.IsReady(); }, 5 * kSecond));
        TapButton(kHudShopButton);
        ASSERT_EQ(HUD::GetActivePopup(), PopupType::decoShop);
        ASSERT_TRUE(host.RunUntil([] { return HUD::instance->activPopups.front()->pos.IsReady(); }, 3 * kSecond));
        const DecoShop* shop = DecoShop::instance;
        ASSERT_NE(shop, nullptr);
        for (size_t tab = shop->categories.size(); tab-- > 0;) {
            if (static_cast<int>(tab) == DecoShop::selectedTab) continue;
            TapDrawn(shop->categories[tab].texTab);
            EXPECT_EQ(DecoShop::selectedTab.get(), static_cast<int>(tab));
        }
        const DecoShopItem& first = shop->categories.front().items.front();
        Store::IngameStore::AddCoins(first.costs);
        host.RunFrame();
        TapDrawn(first.icon);
        ASSERT_EQ(DecoShop::selectedItem.get(), 0);
        host.RunFrames(kSecond);   // the confirmation fades in
        TapButton("decoshop/btn_yes");
        EXPECT_TRUE(DecoShop::IsDecoBought(first.id));
        TapButton(kPopupClose);
        // The purchase's experience may have reached a level, whose popup waits behind the shop's.
        ASSERT_TRUE(host.RunUntil([] { return HUD::GetActivePopup() != PopupType::decoShop; }, 3 * kSecond));
        host.RunFrames(kSecond);
        CloseLevelUp();
        ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup(); }, 3 * kSecond));
    }

    // The store screen, opened as its buttons open it (every item of the
    // shipped catalogue is owned from the start, so neither the HUD nor the
    // start screen shows a store button), every entry chosen in turn, closed.
    void VisitTheStore() {
        ASSERT_TRUE(host.RunUntil([] { return HUD::instance->posBtnGroup.IsReady(); }, 5 * kSecond));
        Store::IngameStoreUI::Show();
        host.RunFrame();
        const Store::IngameStoreUI* store = Store::IngameStoreUI::instance;
        ASSERT_NE(store, nullptr);
        ASSERT_EQ(Store::IngameStoreUI::state.get(), Store::IngameStoreUI::StoreState::store);
        host.RunFrames(kSecond);   // the panel's opening
        ASSERT_FALSE(store->listEntries.empty());
        for (const engine::Ref<Store::IngameStoreEntry>& entry : store->listEntries) {
            ASSERT_NE(entry.Get(), nullptr);
            TapUi(entry->GetObject());
            EXPECT_EQ(Store::IngameStoreEntry::selected.get().Get(), entry.Get());
        }
        TapUi(*store->btnClose);
        ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup() && !HUD::IsStoreVisible(); }, 3 * kSecond));
    }

    // The achievements window from the HUD, looked at, a reached stage
    // collected, and closed.
    void VisitTheAchievements() {
        ASSERT_TRUE(host.RunUntil([] { return HUD::instance->posBtnGroup.IsReady(); }, 5 * kSecond));
        TapButton(kHudAchievementsButton);
        ASSERT_EQ(HUD::GetActivePopup(), PopupType::achievements);
        ASSERT_TRUE(host.RunUntil([] { return HUD::instance->activPopups.front()->pos.IsReady(); }, 3 * kSecond));
        host.RunFrames(kSecond);
        const auto collected = [] {
            int count = 0;
            for (const AchievementInfo& achievement : ActionCounter::instance->achievements) {
                for (const AchievementCount& stage : achievement.counts) count += stage.collected ? 1 : 0;
            }
            return count;
        };
        const int before = collected();
        for (const AchievementInfo& achievement : ActionCounter::instance->achievements) {
            for (const AchievementCount& stage : achievement.counts) {
                const engine::gui::DrawCommand* button = engine::gui::LastFrame().FindButton(stage.text);
                if (collected() > before || !button || stage.collected) continue;
                input.Tap(1, button->TouchPosition());
                host.RunFrames(4);
            }
        }
        EXPECT_GT(collected(), before) << "no stage was reached to collect";
        TapButton(kPopupClose);
        ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup(); }, 3 * kSecond));
    }

    AppRuns runs;
};
