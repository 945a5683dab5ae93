// The store screen as the park scene builds it: its states and what each
// shows, the delayed visibility, clicks while the focus is locked, the list
// and the selection panel the wallet fills, buying, the no-coins window and
// the insets on wide and narrow screens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "engine/host/headless_host.h"
#include "engine/input/input_script.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/game.h"
#include "game/progress/analytics_manager.h"
#include "hud/store/ingame_store.h"
#include "hud/store/ingame_store_button.h"
#include "hud/store/ingame_store_entry.h"
#include "hud/store/ingame_store_selection.h"
#include "hud/store/ingame_store_ui.h"
#include "scenes/shop_screens.h"
#include "shell/focus/focus_manager.h"
#include "shell/loca/loca_manager.h"

namespace {

using Store::IapItem;
using Store::IngameStore;
using Store::IngameStoreUI;
using State = IngameStoreUI::StoreState;

// Derives each text and sprite name from the id, so a test can predict what the screen must show:
// Item("b", 50, 3) has the title "b title", the text "b text" and the screenshot "store/b". A
// price of 0 stands for an item that coins can't buy.
IapItem Item(std::string _id, int _coins, int _priority) {
    IapItem item;
    // From here on only item.id may be read, since _id has been moved from.
    item.id = std::move(_id);
    item.icon = "store/" + item.id + "_icon";
    item.screenshot = "store/" + item.id;
    item.coins = _coins;
    item.displayPriority = _priority;
    item.includedInPremiumVersion = false;
    item.title = item.id + " title";
    item.description = item.id + " text";
    return item;
}

class IngameStoreUITest : public testing::Test {
protected:
    // The inset test also calls this by hand after resetting the world, so it must build all the
    // tests need from nothing and leave the screen at 1024 by 768.
    void SetUp() override {
        engine::Screen::SetSize(1024, 768);
        engine::Device::SetLocale("en-US");
        engine::CreateObject("LocaManager")->AddComponent<LocaManager>();
        engine::Object* gameObject = engine::CreateObject("Game");
        gameObject->AddComponent<AnalyticsManager>();
        gameObject->AddComponent<Game>();
        engine::CreateObject("FocusManager")->AddComponent<FocusManager>();
        // As the HUD does: the open panel locks the focus.
        IngameStore::StoreVisibilityCallback([this](bool _visible) {
            // Each call is kept in order, repeats included, so a test can tell a second "visible"
            // from no call at all.
            heard.push_back(_visible);
            FocusManager::Lock(_visible);
        });
    }

    // The store with `_items` for sale, then the screen, as the park scene orders them.
    void Build(std::vector<IapItem> _items) {
        engine::Object* storeObject = engine::CreateObject("IngameStore");
        // The object is inactive while the component is added and its items are set, so the store
        // wakes up only with its list already in place.
        storeObject->SetActive(false);
        storeObject->AddComponent<IngameStore>()->items = std::move(_items);
        storeObject->SetActive(true);
        RegisterStoreEntryTemplate();
        BuildShopEventSystem();
        ui = BuildStoreScreen();
        // One frame lets the new screen start before a test acts on it.
        host.RunFrame();
    }
    // The priorities 1, 3 and 0 are out of order on purpose: the sorted list b, a, gift differs
    // from the order given here.
    void BuildForSale() { Build({Item("a", 100, 1), Item("b", 50, 3), Item("gift", 0, 0)}); }

    // False when the object or a parent of it is inactive, and also when the path finds nothing.
    // If an object is renamed, its path must change here too, or the checks for hidden parts would
    // pass without looking at it.
    bool Shown(const char* _path) const {
        const engine::Transform* found = ui->GetTransform().Find(_path);
        return found && found->GetObject().ActiveInHierarchy();
    }
    // Taps the centre of the rectangle as it is at the time of the call, so the object must
    // already be laid out and needs a RectTransform. The frames afterwards let the click and what
    // it sets off run before the caller checks.
    void TapOn(const engine::Object* _object) {
        const engine::Rect rect = _object->GetComponent<engine::ui::RectTransform>()->WorldRect();
        input.Tap(1, rect.Center());
        host.RunFrames(3);
    }
    Store::IngameStoreSelection* Selection() const { return ui->selection.Get(); }
    std::vector<std::string> ListedIds() const {
        std::vector<std::string> ids;
        for (const auto& entry : ui->listEntries) ids.push_back(entry->id);
        return ids;
    }

    // Must stay above the input script, which is constructed from it; members are initialised in
    // the order they are declared.
    engine::HeadlessHost host;
    engine::InputScript input{host};
    IngameStoreUI* ui = nullptr;
    std::vector<bool> heard;
};

// --- states ---------------------------------------------------------------------------

TEST_F(IngameStoreUITest, TheStartButtonShowsOnlyWhileItemsAreForSale) {
    Build({});
    ASSERT_EQ(IngameStore::numItemsAvailable.get(), 0);
    IngameStoreUI::ShowStartButton(true);
    host.RunFrame();
    // The state changes even with nothing for sale; it is the animator's flag that stays false and
    // keeps the button hidden.
    EXPECT_EQ(IngameStoreUI::state.get(), State::start);
    EXPECT_FALSE(IngameStoreUI::animator.get()->GetBool("start"));
    EXPECT_FALSE(Shown("StartGroup"));

    IngameStoreUI::Show();
    IngameStoreUI::Close();
    // Closing leads to off here, while with items for sale and the button requested it leads back
    // to start.
    EXPECT_EQ(IngameStoreUI::state.get(), State::off);
}

TEST_F(IngameStoreUITest, StartAndStoreShowTheirPartsAndTheHUDHearsOfThePanelLate) {
    BuildForSale();
    ASSERT_EQ(IngameStore::numItemsAvailable.get(), 3);
    IngameStoreUI::ShowStartButton(true);
    // None of the three items has been seen yet, so the badge reads 3. After the visit to the
    // store below, it is gone.
    IngameStore::instance->CountNewItems(false);   // the badge of the items for sale
    host.RunFrame();
    EXPECT_TRUE(Shown("StartGroup"));
    EXPECT_TRUE(Shown("StartGroup/Badge"));
    EXPECT_EQ(ui->textNewItemsNotifier->text, "3");
    EXPECT_FALSE(Shown("StorePanel"));

    TapOn(ui->btnStart.Get());
    EXPECT_EQ(IngameStoreUI::state.get(), State::store);
    EXPECT_TRUE(Shown("StorePanel"));
    EXPECT_FALSE(Shown("StartGroup"));
    EXPECT_EQ(ui->canvasSetOrder->sortingOrder, 2);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(engine::Analytics::Count("ShopButton"), 1);

    TapOn(ui->btnClose.Get());
    EXPECT_EQ(IngameStoreUI::state.get(), State::start);   // "start" was set
    EXPECT_EQ(ui->canvasSetOrder->sortingOrder, 0);
    EXPECT_FALSE(Shown("StartGroup/Badge"));
    EXPECT_EQ(heard, std::vector<bool>{true});             // the panel's closing still plays
    // Only the three frames of the tap have run since closing, too few for the delay. This wait
    // takes the test past it, and the false that arrives then also releases the focus.
    host.RunSeconds(1.1f);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(engine::Log::Contains("StartVisibilityCallbackTimer done"));
    EXPECT_FALSE(FocusManager::IsLocked());
}

TEST_F(IngameStoreUITest, SettingTheStateItHasOnlyLogsAndSetsTheDrawingOrder) {
    BuildForSale();
    IngameStoreUI::Show();
    // Neither the open store (2) nor the closed one (0) uses 7, so reading 2 afterwards proves
    // that the second call wrote the order again.
    ui->canvasSetOrder->sortingOrder = 7;
    // Drops the lines of the first call, so the match below can only come from the second.
    engine::Log::Clear();
    IngameStoreUI::Show();
    EXPECT_EQ(ui->canvasSetOrder->sortingOrder, 2);
    EXPECT_TRUE(engine::Log::Contains("IngameStore: state from store to store"));
    // Still a single entry: repeating the state doesn't call the visibility callback again.
    EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(IngameStoreUITest, OpeningAgainBeforeTheHideDelayKeepsTheHUDHidden) {
    BuildForSale();
    IngameStoreUI::Show();
    IngameStoreUI::Close();
    // Shorter than the hide delay, so the "hidden" call is still pending when the store opens
    // again.
    host.RunSeconds(0.5f);
    IngameStoreUI::Show();
    // Long enough for the pending call to have arrived, had reopening not cancelled it.
    host.RunSeconds(2.0f);
    // Two trues with no false between them: each opening is announced, the closing in the middle
    // never is.
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    EXPECT_TRUE(FocusManager::IsLocked());
}

TEST_F(IngameStoreUITest, PlayHidesTheStartButton) {
    BuildForSale();
    IngameStoreUI::ShowStartButton(true);
    Game::SetNextState(Game::GameState::ingame);
    // Checked without running a frame, so the screen has to react within the call that sets the
    // game's state.
    EXPECT_EQ(IngameStoreUI::state.get(), State::off);
    EXPECT_FALSE(IngameStore::IsStoreActive());
}

TEST_F(IngameStoreUITest, AClickWhileSomethingElseLocksTheFocusIsIgnored) {
    BuildForSale();
    IngameStoreUI::ShowStartButton(true);
    host.RunFrame();
    // Locks directly and not through the store's callback, as another window would, while the
    // store itself is still closed.
    FocusManager::Lock(true);   // the cross-promotion wall is open
    TapOn(ui->btnStart.Get());
    EXPECT_EQ(IngameStoreUI::state.get(), State::start);
    EXPECT_TRUE(engine::Log::Contains("IngameStoreUI: OnClick, but FocusManager is locked!"));

    // The focus is still locked here, so a null click is reported as an error even then.
    ui->OnClick(nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "IngameStoreUI: OnClick(null)"));
}

// --- the list and the selection panel ----------------------------------------------------

TEST_F(IngameStoreUITest, TheListShowsWhatTheWalletSortedAndTheFirstItemForSale) {
    BuildForSale();
    IngameStoreUI::Show();
    host.RunFrames(3);   // the panel opens and lays its list out
    // Highest display priority first: b has 3, a has 1, gift has 0.
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"b", "a", "gift"}));
    const auto* grid = ui->panel->GetComponent<engine::ui::GridLayoutGroup>();
    ASSERT_NE(grid, nullptr);
    // The width counts one spacing per entry, the last one included, so three entries take three
    // cells and three spacings.
    EXPECT_FLOAT_EQ(ui->panel->LocalRect().width, (grid->cellSize.x + grid->spacing.x) * 3.0f);
    EXPECT_EQ(grid->padding.left, 58);   // set by the selection panel after the list was built
    EXPECT_EQ(Store::IngameStoreEntry::selected.get()->id, "b");
    // The entry's description field carries the item's title; the longer text appears on the
    // selection panel.
    EXPECT_EQ(ui->listEntries[0]->description->text, "b title");

    Store::IngameStoreSelection* selection = Selection();
    EXPECT_EQ(selection->id, "b");
    EXPECT_EQ(selection->textStandard->text, "b text");
    EXPECT_EQ(selection->screenshot->sprite, "store/b");
    EXPECT_TRUE(selection->btnBuyCoins->GetObject().ActiveSelf());
    EXPECT_EQ(selection->textBtnBuyCoins->text, "50");
    EXPECT_FALSE(selection->bought->ActiveSelf());

    // An item without a coin price shows no coin button.
    TapOn(&ui->listEntries[2]->GetObject());
    EXPECT_EQ(selection->id, "gift");
    EXPECT_FALSE(selection->btnBuyCoins->GetObject().ActiveSelf());
    EXPECT_EQ(Store::IngameStoreEntry::selected.get()->id, "gift");
    const auto* highlighted = ui->listEntries[2]->GetComponent<engine::ui::Image>();
    const auto* first = ui->listEntries[0]->GetComponent<engine::ui::Image>();
    // Stops the test before either pointer is used below.
    ASSERT_TRUE(highlighted && first);
    // The highlight is a change of sprite on the very image the button uses as its target graphic,
    // and the entry selected before goes back to the plain sprite.
    EXPECT_EQ(ui->listEntries[2]->button->targetGraphic.Get(), highlighted);
    EXPECT_EQ(highlighted->sprite, "store/entry_highlight");
    EXPECT_EQ(first->sprite, "store/entry");
}

TEST_F(IngameStoreUITest, ABoughtItemShowsAsOwnedAndTooFewCoinsOpenTheWindow) {
    BuildForSale();
    // Enough for b at 50, after which the 30 left are too few for a at 100.
    IngameStore::AddCoins(80);
    IngameStoreUI::Show();
    host.RunFrames(3);
    EXPECT_EQ(ui->textCoins->text, "80");

    // No selection is needed first, as opening the store has already picked b, the top of the
    // list.
    TapOn(&Selection()->btnBuyCoins->GetObject());   // b for 50
    EXPECT_TRUE(IngameStore::IsPurchased("b"));
    EXPECT_EQ(ui->textCoins->text, "30");
    EXPECT_TRUE(Selection()->bought->ActiveSelf());
    EXPECT_FALSE(Selection()->btnBuyCoins->GetObject().ActiveSelf());
    EXPECT_FALSE(ui->specialEntry->ActiveSelf());

    IngameStoreUI::SetSelection("a", true);
    TapOn(&Selection()->btnBuyCoins->GetObject());   // a for 100
    EXPECT_FALSE(IngameStore::IsPurchased("a"));
    EXPECT_TRUE(ui->windowNoCoins->ActiveSelf());
    // The message must name both the price, 100, and the balance, 30. A percent sign left in it
    // would mean that a placeholder was not filled in.
    const std::string& text = ui->textWindowNoCoins->text;
    EXPECT_NE(text.find("100"), std::string::npos) << text;
    EXPECT_NE(text.find("30"), std::string::npos) << text;
    EXPECT_EQ(text.find('%'), std::string::npos) << text;
    ui->CloseNoCoinsWindow();
    EXPECT_FALSE(ui->windowNoCoins->ActiveSelf());
}

TEST_F(IngameStoreUITest, UnknownItemsAndAMissingBadgeAreLogged) {
    BuildForSale();
    // An empty id and an id no item has fail in different places: the screen reports the first,
    // the store lookup the second.
    IngameStoreUI::SetSelection("", true);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "IngameStoreUI SetSelection unknown"));
    IngameStoreUI::SetSelection("nothing", true);
    // The spelling is that of the logged message, so the two have to change together.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "InagmeStore id not found: nothing"));
    // Without the text field the count has nowhere to go, and the call must log that instead of
    // using the null pointer.
    ui->textNewItemsNotifier = nullptr;
    IngameStoreUI::SetNumNewItems(2);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error,
                                      "IngameStore - SetNumNewItems: no textNewItemsNotifier found!"));
}

struct InsetCase {
    int width, height;
    float inset;      // of the panel, from its authored 60
    int gridPadding;
};

TEST_F(IngameStoreUITest, ThePanelsInsetsGrowWithTheWidthRatio) {
    // The inset scales with width / (height * 1.3334), and a screen wider than 4:3 gets a further
    // 1.25. For 1920 by 1080 that is 60 * 1.3333 * 1.25, about 100; for 800 by 768 it is about
    // 46.9. Each expected padding equals the inset less 2, rounded: 98 and 45.
    const InsetCase cases[] = {
        {1024, 768, 60.0f * 1024.0f / (768.0f * 1.3334f), 58},
        {1920, 1080, 60.0f * 1920.0f / (1080.0f * 1.3334f) * 1.25f, 98},   // wider than 4:3
        {800, 768, 60.0f * 800.0f / (768.0f * 1.3334f), 45},              // narrower
    };
    for (const InsetCase& c : cases) {
        SCOPED_TRACE(c.width);
        // Each case needs a fresh screen because the insets are measured once. The fixture's own
        // set-up runs once per test, so it is repeated here.
        engine::ResetWorld();
        SetUp();
        // Has to follow SetUp, which puts the size back to 1024 by 768, and come before the screen
        // is built and measured.
        engine::Screen::SetSize(c.width, c.height);
        BuildForSale();
        IngameStoreUI::Show("a");
        IngameStoreUI::Show("a");   // measured once: showing again does not widen it further
        auto* rect = Selection()->GetComponent<engine::ui::RectTransform>();
        EXPECT_NEAR(rect->OffsetMin().x, c.inset, 0.01f);
        // The right offset is negative because it is measured inwards from the right edge, so both
        // sides shrink by the same amount.
        EXPECT_NEAR(rect->OffsetMax().x, -c.inset, 0.01f);
        EXPECT_EQ(ui->panel->GetComponent<engine::ui::GridLayoutGroup>()->padding.left, c.gridPadding);
    }
}

} // namespace
