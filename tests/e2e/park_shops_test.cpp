// The shops played by scripted touches on what the display list shows.
// A player with enough coins opens the decoration shop from the HUD, buys a
// food bowl, and places it in the starter's box through the item bar: the
// coins fall by its price, the box holds the bowl, and a second run of the
// game over the same preferences file finds the bowl, the purchase and the
// coins as they were. In the loaded park: the HUD's video button pays a coin
// video, the helper buttons of day 3 open the helper dialog whose video
// cleans every box, and a park decoration bought in the shop appears and is
// shown by the camera.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/device/advertisement.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/animals/box_equipment.h"
#include "game/core/savegame.h"
#include "game/interaction/camera_target.h"
#include "game/park/day_manager.h"
#include "game/progress/progress.h"
#include "hud/ads/ui_helper_reward.h"
#include "hud/ads/video_ad_controller.h"
#include "hud/decoshop/deco_object.h"
#include "hud/decoshop/deco_shop.h"
#include "hud/store/ingame_store.h"
#include "shell/focus/focus_manager.h"
#include "tests/e2e/app_runs.h"
#include "tests/game/interaction/park_scene_fixture.h"

namespace {

constexpr const char* kBowl = "bowl_food_wood";
constexpr const char* kBowlIcon = "items/bowl_food_wood";
constexpr int kBowlPrice = 30;

class ParkShopsTest : public ParkSceneFixture {
protected:
    // The decoration shop from the HUD, at rest.
    void OpenShop() {
        TapButton(kHudShopButton);
        ASSERT_EQ(HUD::GetActivePopup(), PopupType::decoShop);
        ASSERT_TRUE(host.RunUntil([] { return HUD::instance->activPopups.front()->pos.IsReady(); }, 3 * kSecond));
        host.RunFrame();
    }
    // A tap on an item's picture presses its frame; yes in the window that opens buys it.
    void Buy(const std::string& _icon) {
        TapDrawn(_icon);
        ASSERT_GE(DecoShop::selectedItem.get(), 0) << _icon;
        TapButton("decoshop/btn_yes");
    }
    static BoxEquipment* FoodSlot(AnimalBox* _box) { return _box->GetEquipment(BoxEquipmentType::food); }
    // The text of the shop button's badge in the last GUI pass ("" when none).
    static std::string ShopBadge() {
        const HUD* hud = HUD::instance;
        const engine::Rect at = hud->rectShopMarker.Translated(hud->posBtnGroup.rectCurrent.Position());
        for (const engine::gui::DrawCommand& c : engine::gui::LastFrame().commands) {
            const float f = GuiScaling::factor;
            if (std::abs(c.rect.x - at.x * f) < 0.5f && std::abs(c.rect.y - at.y * f) < 0.5f && !c.text.empty()) {
                return c.text;
            }
        }
        return {};
    }
};

class ParkShopsRestartTest : public ParkShopsTest {
protected:
    void SetUp() override {
        runs.screenWidth = 1920;
        runs.screenHeight = 1080;
    }
    AppRuns runs;
};

TEST_F(ParkShopsRestartTest, ADecorationBoughtInTheShopIsPlacedByTheItemBarAndKeptAcrossARestart) {
    int coinsLeft = 0;
    runs.Start();
    {
        const auto allow = [] { return engine::gui::LastFrame().FindText("Erlauben") != nullptr; };
        ASSERT_TRUE(host.RunUntil(allow, 2 * kSecond));
        input.Tap(1, engine::gui::LastFrame().FindText("Erlauben")->TouchPosition());
        OnStartScreen();
        TapButton(kHudPlayButton);
        ASSERT_EQ(Game::state.get(), Game::GameState::ingame);
        // This player skips the tutorial, whose steps grey the shop button.
        EndTutorial();
        Store::IngameStore::AddCoins(200);
        const int coins = Store::IngameStore::coins;
        ASSERT_FALSE(Inventory::GetItemData(kBowl)->available);

        OpenShop();
        Buy(kBowlIcon);
        EXPECT_TRUE(DecoShop::IsDecoBought(kBowl));
        EXPECT_EQ(Store::IngameStore::coins.get(), coins - kBowlPrice);
        EXPECT_TRUE(Inventory::GetItemData(kBowl)->available);
        TapButton(kPopupClose);
        ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup(); }, 3 * kSecond));

        // Into the starter's box; the bowl from the bar's decoration tab onto the food place.
        AnimalBox* home = Home();
        TapBox(home);
        ASSERT_TRUE(host.RunUntil([] { return Inventory::IsAtPosition(); }, 20 * kSecond));
        TapDrawn("itembar/tab_deco");
        ASSERT_EQ(bar->activeTab, ItemTab::deco);
        DropItem(kBowlIcon, *FoodSlot(home));
        EXPECT_EQ(FoodSlot(home)->decoID, kBowl);
        ASSERT_NE(FoodSlot(home)->decoObject.Get(), nullptr);
        EXPECT_EQ(FoodSlot(home)->decoObject->Name(), std::string("deco/") + kBowl);

        // Home twice: out of the box, then to the start screen, which saves.
        GoHome();
        TapButton(kHudHomeButton);
        ASSERT_EQ(Game::state.get(), Game::GameState::start);
        coinsLeft = Store::IngameStore::coins;
    }
    AppRuns::Quit();

    runs.Start();
    {
        OnStartScreen();
        TapButton(kHudPlayButton, 10 * kSecond);
        ASSERT_EQ(Game::state.get(), Game::GameState::ingame);
        ASSERT_TRUE(Savegame::loaded);
        EXPECT_EQ(Store::IngameStore::coins.get(), coinsLeft);
        EXPECT_TRUE(DecoShop::IsDecoBought(kBowl));
        EXPECT_TRUE(Inventory::GetItemData(kBowl)->available);
        EXPECT_EQ(FoodSlot(Home())->decoID, kBowl);
        ASSERT_NE(FoodSlot(Home())->decoObject.Get(), nullptr);
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
    }
    AppRuns::Quit();
}

TEST_F(ParkShopsTest, TheVideoButtonPaysACoinVideoAndKeepsOfferingTheNext) {
    ASSERT_TRUE(host.RunUntil([] { return HUD::instance->posProgress.IsReady(); }, 5 * kSecond));
    const int coins = Store::IngameStore::coins;
    TapButton(kHudVideoButton);
    EXPECT_EQ(engine::Advertisement::ShownPlacements().size(), 1u);
    host.RunSeconds(3.5f);
    EXPECT_EQ(Store::IngameStore::coins.get(), coins + 10);
    EXPECT_EQ(engine::Prefs::GetInt("CurrentCoinVideoCount"), 1);
    host.RunFrame();
    EXPECT_NE(DrawnButton(kHudVideoButton), nullptr);

    // A video closed early pays nothing, and the button is back at once.
    engine::Advertisement::SetResult(engine::ShowResult::Skipped);
    TapButton(kHudVideoButton);
    host.RunSeconds(3.5f);
    EXPECT_EQ(Store::IngameStore::coins.get(), coins + 10);
    EXPECT_NE(DrawnButton(kHudVideoButton), nullptr);
}

TEST_F(ParkShopsTest, FromDayThreeTheCleanHelpersVideoPutsFreshLitterIntoEveryBox) {
    AnimalBox* home = Home();
    home->GetEquipment(BoxEquipmentType::litter)->SetCharge(0);
    host.RunFrame();
    EXPECT_EQ(DrawnButton(kHudHelperCleanButton), nullptr);   // not on days 1 and 2
    DayManager::numDays = 3;
    UIHelperReward::RefreshHelper();

    TapButton(kHudHelperCleanButton);
    const UIHelperReward* dialog = UIHelperReward::instance;
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(host.RunUntil([dialog] { return dialog->GetTransform().Find("Panel")->GetObject().ActiveSelf(); },
                              kSecond));
    EXPECT_EQ(DrawnButton(kHudShopButton), nullptr);   // the HUD draws nothing over the dialog
    TapUi(dialog->GetTransform().Find("Panel/VideoButton")->GetObject());
    host.RunSeconds(3.5f);

    EXPECT_EQ(home->GetEquipment(BoxEquipmentType::litter)->GetCharge(), 1);
    EXPECT_TRUE(UIHelperReward::cleaningUsed.get());
    EXPECT_EQ(engine::Prefs::GetInt("lastDayCleaned"), 3);
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
    host.RunFrame();
    EXPECT_EQ(DrawnButton(kHudHelperCleanButton), nullptr);   // used today: a greyed label
    EXPECT_NE(Drawn(std::string(kHudHelperCleanButton)), nullptr);
    EXPECT_NE(DrawnButton(kHudHelperCareButton), nullptr);
}

TEST_F(ParkShopsTest, ABoughtParkDecorationAppearsAndTheCameraShowsIt) {
    DecoObject* bench = nullptr;
    for (const engine::Ref<DecoObject>& registered : DecoShop::decoObjects.get()) {
        DecoObject* decoration = registered.Get();
        if (decoration && decoration->decoID == "park_bench") bench = decoration;
    }
    ASSERT_NE(bench, nullptr);
    EXPECT_FALSE(bench->GetObject().ActiveSelf());
    Progress::level = 1;   // the bench unlocks at shown level 2
    Store::IngameStore::AddCoins(300);

    OpenShop();
    Buy("decoshop/park_bench");
    EXPECT_TRUE(bench->GetObject().ActiveSelf());
    EXPECT_EQ(Store::IngameStore::coins.get(), 150);
    EXPECT_TRUE(CamControl::IsZooming());
    ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup() && !CamControl::IsZooming(); }, 5 * kSecond));
    const glm::vec3 pose = bench->m_BoughtCameraTarget->GetTransform().Position();
    EXPECT_LT(glm::length(CamControl::GetPosition() - pose), 0.01f);
}

TEST_F(ParkShopsTest, ALevelUpAnnouncesTheDecorationsItUnlocksOnTheShopButton) {
    ASSERT_TRUE(host.RunUntil([] { return HUD::instance->posBtnGroup.IsReady(); }, 5 * kSecond));
    Progress::instance->AddXP(Progress::Threshold(0));   // shown level 2
    ASSERT_EQ(Progress::level.get(), 1);
    // The bench, the cushion and the wolves' ball unlock at shown level 2.
    EXPECT_EQ(HUD::newItemIcons.get(),
              (std::vector<std::string>{"decoshop/park_bench", "items/bed_cushion", "items/toy_ball"}));
    EXPECT_EQ(DecoShop::numNew.get(), 3);
    ASSERT_EQ(HUD::GetActivePopup(), PopupType::levelup);
    TapButton(kPopupOk);
    ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup(); }, 3 * kSecond));
    host.RunFrame();
    EXPECT_EQ(ShopBadge(), "3");

    // The shop opens on the park's tab: its two are seen, the wolves' one stays new.
    OpenShop();
    EXPECT_EQ(DecoShop::numNew.get(), 1);
    TapButton(kPopupClose);
    ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup(); }, 3 * kSecond));
    host.RunFrame();
    EXPECT_EQ(ShopBadge(), "1");
}

} // namespace
