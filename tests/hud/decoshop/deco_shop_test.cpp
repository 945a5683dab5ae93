// The decoration shop: level locks and prices as drawn, purchases through
// the focus protocol and the confirmation, park decorations, the tab bar,
// new items and the save block.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/device/analytics.h"
#include "engine/gui/gui.h"
#include "engine/host/headless_host.h"
#include "engine/input/drag_recognizer.h"
#include "engine/input/finger_down_recognizer.h"
#include "engine/input/finger_up_recognizer.h"
#include "engine/input/input_script.h"
#include "game/animals/item_data.h"
#include "game/core/game.h"
#include "game/core/save_values.h"
#include "game/interaction/inventory.h"
#include "game/progress/action_counter.h"
#include "game/progress/analytics_manager.h"
#include "game/progress/progress.h"
#include "hud/decoshop/deco_object.h"
#include "hud/decoshop/deco_shop.h"
#include "hud/gui/gui_scaling.h"
#include "hud/store/ingame_store.h"
#include "shell/focus/focus_manager.h"

namespace {

using engine::gui::CommandKind;
using engine::gui::DrawCommand;
using engine::gui::GuiStyle;

// Item frames are the only things drawn with this texture, which is how FrameOf recognises them
// among all the draw commands.
constexpr const char* kFrame = "test/frame";

// Draws the shop in the GUI pass as the HUD's popup does, while it is open.
class ShopPopup : public engine::Component {
public:
    bool open = false;
    float fade = 1.0f;
    // The scaling is switched on just for the shop and off again afterwards, so it does not carry
    // over to whatever else draws in the same pass.
    void OnGUI() override {
        if (!open) return;
        GuiScaling::SetScaling(true);
        DecoShop::Draw(fade);
        GuiScaling::SetScaling(false);
    }
};

// All three states get the same background, so a test finds a control by its texture whether or
// not it is being touched. The focused state stays empty here; StyleShop fills it for the arrows.
GuiStyle Placed(float _w, float _h, engine::gui::RectOffset _margin, std::string _background = "") {
    GuiStyle style;
    style.fixedWidth = _w;
    style.fixedHeight = _h;
    style.margin = _margin;
    style.normal.background = style.hover.background = style.active.background = std::move(_background);
    return style;
}

// By default an item goes into the inventory bar when bought. With false it is a park decoration,
// shown through the DecoObject whose decoID equals the item's id.
DecoShopItem Item(std::string _id, int _level, int _costs, bool _inventoryItem = true) {
    DecoShopItem item;
    item.id = std::move(_id);
    item.icon = "icon/" + item.id;
    item.level = _level;
    item.costs = _costs;
    item.inventoryItem = _inventoryItem;
    return item;
}

// The tab's texture comes from the type's name, for example "tab/squirrel", and the "_h" variant
// is drawn while that tab is selected.
DecoCategory Category(AnimalType _type, std::vector<DecoShopItem> _items) {
    DecoCategory category;
    category.type = _type;
    category.items = std::move(_items);
    category.texTab = "tab/" + EnumToString(_type);
    category.texTabH = category.texTab + "_h";
    return category;
}

// The park's category, then five animal categories (only three tabs fit the screen).
std::vector<DecoCategory> Categories() {
    // Tests address categories and items by index, so the order matters. All prices differ, which
    // lets Price find a label by its number alone. The levels are those the player sees, one above
    // Progress::level. The empty last category covers a tab without items in the save block.
    return {
        Category(AnimalType::none,
                 {Item("toy_log", 5, 100), Item("fountain", 1, 250, false), Item("bowl_food_wood", 2, 40)}),
        Category(AnimalType::squirrel, {Item("toy_climbing_tree", 3, 80)}),
        Category(AnimalType::owl, {Item("bed_nest", 2, 60)}),
        Category(AnimalType::wolf, {Item("toy_ball", 6, 90)}),
        Category(AnimalType::deer, {Item("toy_salt_lick", 6, 70)}),
        Category(AnimalType::otter, {}),
    };
}

void StyleShop(DecoShop& _shop) {
    // The widths decide the paging. Three tabs of 250 between two arrows of 100 take 950 of the
    // 1024 wide screen, while a fourth tab would need 1200.
    _shop.styleItemFrame = {Placed(200, 200, {50, 50, 40, 20}, kFrame)};
    _shop.styleItemPicture = Placed(180, 180, {10, 0, 10, 0});
    _shop.styleBought = Placed(40, 40, {150, 0, 10, 0}, "test/bought");
    _shop.styleLocked = Placed(80, 80, {60, 0, 60, 0}, "test/lock");
    _shop.styleLevel = Placed(80, 30, {60, 0, 150, 0});
    _shop.styleCosts = Placed(100, 30, {50, 0, 160, 0});
    _shop.styleCoin = Placed(30, 30, {160, 0, 160, 0}, "test/coin");
    _shop.styleTabStart = Placed(100, 80, {}, "test/arrow_left");
    // An arrow that cannot be pressed is drawn with its focused background, so the "_off" textures
    // tell the tests that the bar stands at that end.
    _shop.styleTabStart.focused.background = "test/arrow_left_off";
    _shop.styleTabEnd = Placed(100, 80, {}, "test/arrow_right");
    _shop.styleTabEnd.focused.background = "test/arrow_right_off";
    _shop.styleTabButton = Placed(250, 80, {0, 0, 0, 10});
    _shop.styleTabMarker = Placed(30, 30, {200, 0, 0, 0});
    _shop.stylePopupConfirm = Placed(500, 300, {});
    _shop.styleWndConfirm = Placed(500, 300, {}, "test/window");
    _shop.styleBtnConfirmYes = Placed(120, 60, {0, 280, 0, 20}, "test/yes");
    _shop.styleBtnConfirmNo = Placed(120, 60, {0, 20, 0, 20}, "test/no");
    _shop.styleConfirmFrame = Placed(200, 200, {20, 0, 40, 0}, "test/confirm_frame");
    _shop.styleConfirmPicture = Placed(180, 180, {10, 0, 10, 0});
    _shop.styleConfirmCosts = Placed(100, 30, {10, 0, 160, 0});
    _shop.styleConfirmCoin = Placed(30, 30, {120, 0, 160, 0}, "test/coin");
    _shop.texBuyBG = "test/dim";
}

class DecoShopTest : public testing::Test {
protected:
    // The recognizers are added before the component that shares their object, and the item table,
    // categories and styles are filled in before the first frame runs. That frame also lets the
    // fountain hide itself.
    void SetUp() override {
        engine::Screen::SetSize(1024, 768);
        engine::Object* gameObject = engine::CreateObject("Game");
        gameObject->AddComponent<GuiScaling>();
        gameObject->AddComponent<AnalyticsManager>();
        gameObject->AddComponent<engine::AudioSource>();
        gameObject->AddComponent<Game>();
        engine::CreateObject("FocusManager")->AddComponent<FocusManager>();
        counter = engine::CreateObject("ActionCounter")->AddComponent<ActionCounter>();
        engine::CreateObject("Progress")->AddComponent<Progress>();

        engine::Object* barObject = engine::CreateObject("Inventory");
        barObject->AddComponent<engine::FingerDownRecognizer>();
        barObject->AddComponent<engine::FingerUpRecognizer>();
        barObject->AddComponent<engine::DragRecognizer>();
        barObject->AddComponent<Inventory>()->items = BuildItemTable();

        engine::Object* shopObject = engine::CreateObject("DecoShop");
        shopObject->AddComponent<engine::DragRecognizer>();
        shop = shopObject->AddComponent<DecoShop>();
        shop->categories = Categories();
        StyleShop(*shop);

        fountain = engine::CreateObject("Fountain")->AddComponent<DecoObject>();
        fountain->decoID = "fountain";

        popup = engine::CreateObject("Popup")->AddComponent<ShopPopup>();
        host.RunFrame();
    }

    // OnShow runs before the popup draws. The closing frame is needed because the tests look up
    // positions in the last drawn frame, which holds no shop until then.
    void Open() {
        DecoShop::OnShow(true);
        popup->open = true;
        host.RunFrame();
    }

    // Returns a reference, so tests can set an item's flags directly without going through a
    // purchase.
    DecoShopItem& ParkItem(size_t _index) { return shop->categories[0].items[_index]; }

    // The frame of item `_index` of the selected tab as the last pass drew it.
    const DrawCommand* FrameOf(size_t _index) const {
        // An item's rectangle is relative to its category's group, so the group's position is
        // added before comparing. Half a unit of tolerance absorbs rounding. The result is null if
        // no frame was drawn there, and it points into the last frame's commands, so fetch it anew
        // after running frames.
        const DecoCategory& category = shop->categories[static_cast<size_t>(DecoShop::selectedTab.get())];
        const engine::Rect at = category.items[_index].rectGroup.Translated(category.rectItemGroup.Position());
        for (const DrawCommand& command : engine::gui::LastFrame().commands) {
            if (command.texture == kFrame && std::abs(command.rect.x - at.x) < 0.5f &&
                std::abs(command.rect.y - at.y) < 0.5f) {
                return &command;
            }
        }
        return nullptr;
    }
    // The price label of an item: the text of its costs.
    static const DrawCommand* Price(int _costs) { return engine::gui::LastFrame().FindText(std::to_string(_costs)); }

    // A tap on a drawn command; the press is acted on once the focus is granted.
    void Tap(const DrawCommand* _command) {
        // A failed ASSERT leaves only this helper, and the calling test carries on. The touch
        // position is read before any frame runs, while the command still belongs to the last
        // frame. Three frames cover the press, the bid for the focus and the grant.
        ASSERT_NE(_command, nullptr);
        input.Tap(1, _command->TouchPosition());
        host.RunFrames(3);
    }
    // Null means that the last frame drew nothing with this texture, which tests also use to show
    // that something is gone.
    const DrawCommand* Drawn(const std::string& _texture) const {
        return engine::gui::LastFrame().FindTexture(_texture);
    }

    // The host must stay declared before the input script, because members are initialised in this
    // order and the script is built from the host.
    engine::HeadlessHost host;
    engine::InputScript input{host};
    DecoShop* shop = nullptr;
    DecoObject* fountain = nullptr;
    ShopPopup* popup = nullptr;
    ActionCounter* counter = nullptr;
};

// --- level locks and prices ------------------------------------------------------------

struct LockCase {
    const char* name;
    int level;          // zero-based; the player sees level + 1
    int coins;
    bool bought;
    bool locked;        // the lock and the item's level are drawn, no price
    bool button;        // the frame can be pressed
    bool red;           // the price is drawn in red
};

// The park's first item has level 5 and costs 100. Progress::level 3 is shown as level 4 and keeps
// it locked, while 4 is shown as 5 and unlocks it. With 99 coins the price is red and the frame is
// no button; exactly 100 is enough. A bought item shows neither lock nor price.
TEST_F(DecoShopTest, AnItemOfLevelFiveUnlocksAtShownLevelFiveAndIsPressedOnlyWhenAffordable) {
    const LockCase cases[] = {
        {"shown level 4", 3, 500, false, true, false, false},
        {"shown level 5", 4, 500, false, false, true, false},
        {"shown level 5, too few coins", 4, 99, false, false, false, true},
        {"exactly the price", 4, 100, false, false, true, false},
        {"bought", 4, 500, true, false, false, false},
    };
    Open();
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Level, coins and flag are written while the shop is open, and a single frame must show
        // them. Drawing therefore has to work from the current values and not from those at
        // opening time.
        Progress::level = c.level;
        Store::IngameStore::coins = c.coins;
        ParkItem(0).bought = c.bought;
        host.RunFrame();
        const DrawCommand* frame = FrameOf(0);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->kind == CommandKind::Button, c.button);
        // The locked item's level is the label looked for, so no other text in this frame may read
        // "5".
        EXPECT_EQ(engine::gui::LastFrame().FindText("5") != nullptr, c.locked);
        const DrawCommand* price = Price(100);
        EXPECT_EQ(price != nullptr, !c.locked && !c.bought);
        if (price) {
            EXPECT_EQ(price->textColor, c.red ? engine::Color::Red() : engine::Color::Black());
        }
        // No item besides the first is ever bought in this test, so a marker anywhere in the frame
        // belongs to it.
        const bool boughtMarker = std::any_of(engine::gui::LastFrame().commands.begin(),
                                              engine::gui::LastFrame().commands.end(),
                                              [](const DrawCommand& _c) { return _c.texture == "test/bought"; });
        EXPECT_EQ(boughtMarker, c.bought);
    }
}

// --- purchases --------------------------------------------------------------------------

TEST_F(DecoShopTest, AConfirmedPurchaseChargesThePriceAndPutsTheItemIntoTheBar) {
    // Level 4 is shown as 5, just enough for the toy_log. Of the 300 coins, 200 must be left after
    // its price of 100.
    Progress::level = 4;
    Store::IngameStore::coins = 300;
    Open();
    // The item must be missing from the bar beforehand, or finding it there later would prove
    // nothing about the purchase.
    ASSERT_FALSE(Inventory::GetItemData("toy_log")->available);

    Tap(FrameOf(0));
    EXPECT_EQ(DecoShop::selectedItem.get(), 0);
    // The window's counter climbs from 0 to exactly 1, and the tests wait for that before they tap
    // one of its buttons.
    host.RunSeconds(0.6f);
    EXPECT_EQ(shop->bgBuyCounter, 1.0f);
    EXPECT_NE(Drawn("test/dim"), nullptr);

    // While the confirmation is open the frames and tabs do not react.
    EXPECT_EQ(FrameOf(2)->kind, CommandKind::Label);
    Tap(engine::gui::LastFrame().FindTexture("tab/squirrel"));
    EXPECT_EQ(DecoShop::selectedTab.get(), 0);

    Tap(Drawn("test/yes"));
    // A confirmed purchase has to do all of this together: set the flag, take the coins, fill the
    // bar, drop the selection, count the action under the category's type and send one analytics
    // event.
    EXPECT_TRUE(ParkItem(0).bought);
    EXPECT_EQ(Store::IngameStore::coins.get(), 200);
    EXPECT_TRUE(Inventory::GetItemData("toy_log")->available);
    EXPECT_EQ(DecoShop::selectedItem.get(), -1);
    EXPECT_EQ(ActionCounter::GetCount(ActionType::buyDeco, AnimalType::none), 1);
    ASSERT_EQ(engine::Analytics::Count("BuyDeco"), 1);
    // The event's value is text and not a number; std::get throws if it holds another type.
    EXPECT_EQ(std::get<std::string>(engine::Analytics::Events().back().data.at("BuyDeco")), "4");
    // The focus must be given back, or later presses would wait for a grant that does not come.
    EXPECT_TRUE(FocusManager::IsFocusEmpty());

    host.RunSeconds(0.6f);
    // The dimmed background stays while the counter runs back, and is no longer drawn once it
    // reaches 0.
    EXPECT_EQ(shop->bgBuyCounter, 0.0f);
    EXPECT_EQ(Drawn("test/dim"), nullptr);
}

TEST_F(DecoShopTest, ACancelledConfirmationBuysNothing) {
    Progress::level = 4;
    Store::IngameStore::coins = 300;
    Open();
    Tap(FrameOf(0));
    host.RunSeconds(0.6f);
    // Declining must clear both the selection and the answer. An answer left behind could
    // otherwise decide the next confirmation.
    Tap(Drawn("test/no"));
    EXPECT_FALSE(ParkItem(0).bought);
    EXPECT_EQ(Store::IngameStore::coins.get(), 300);
    EXPECT_EQ(DecoShop::selectedItem.get(), -1);
    EXPECT_EQ(DecoShop::confirmState.get(), DecoShop::ConfirmState::undef);
}

TEST_F(DecoShopTest, AnItemThatBecameTooExpensiveBeforeTheGrantIsNotChosen) {
    Progress::level = 4;
    Store::IngameStore::coins = 300;
    Open();
    // The three frames of a tap are split here, so the coins can change between the bid and the
    // grant.
    input.Tap(1, FrameOf(0)->TouchPosition());
    host.RunFrames(2);                       // pressed and bid for
    // This leaves 50 coins for a price of 100. The button was pressed while the item was
    // affordable, so the price has to be checked again at the grant. Even then the focus must be
    // released.
    Store::IngameStore::AddCoins(-250);
    host.RunFrame();                         // granted
    EXPECT_EQ(DecoShop::selectedItem.get(), -1);
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
}

TEST_F(DecoShopTest, AnItemIsGrantedOnlyWhenItsPriceWasCharged) {
    Progress::level = 4;
    Store::IngameStore::coins = 300;
    Open();
    Tap(FrameOf(0));
    host.RunSeconds(0.6f);
    // The window opened with enough coins, but 50 are left when yes is tapped. The charge fails as
    // a whole: the balance stays at 50, and the item, the bar and the action count remain
    // untouched. Only a warning is logged.
    Store::IngameStore::AddCoins(-250);      // spent elsewhere while the window was open
    Tap(Drawn("test/yes"));
    EXPECT_FALSE(ParkItem(0).bought);
    EXPECT_FALSE(Inventory::GetItemData("toy_log")->available);
    EXPECT_EQ(Store::IngameStore::coins.get(), 50);
    EXPECT_EQ(ActionCounter::GetCount(ActionType::buyDeco, AnimalType::none), 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "DecoShop: toy_log costs 100 coins"));
}

TEST_F(DecoShopTest, ABoughtParkDecorationIsSwitchedOnAndStaysOnAfterALoad) {
    EXPECT_FALSE(fountain->GetObject().ActiveSelf());   // hidden when it starts
    // The fountain is unlocked from shown level 1, so no progress has to be set. Its price of 250
    // leaves 50 coins.
    Store::IngameStore::coins = 300;
    Open();
    Tap(FrameOf(1));
    host.RunSeconds(0.6f);
    Tap(Drawn("test/yes"));
    EXPECT_TRUE(ParkItem(1).bought);
    EXPECT_TRUE(fountain->GetObject().ActiveSelf());
    EXPECT_EQ(Store::IngameStore::coins.get(), 50);

    // Taken while the fountain is bought, so loading it at the end has to bring the decoration
    // back.
    const std::string block = shop->GetSaveData();
    shop->SetSaveData(50, "");
    EXPECT_TRUE(fountain->GetObject().ActiveSelf());   // an empty text changes nothing
    // Clearing the flag by hand does not touch the object. The load that follows has to hide it,
    // and the last one has to show it again, so a load sets the decoration in both directions.
    ParkItem(1).bought = false;
    shop->SetSaveData(50, "00|00|&");
    EXPECT_FALSE(fountain->GetObject().ActiveSelf());
    shop->SetSaveData(50, block);
    EXPECT_TRUE(fountain->GetObject().ActiveSelf());
}

// --- the tab bar ----------------------------------------------------------------------------

TEST_F(DecoShopTest, TheTabBarScrollsByItsArrowsAndDragsButNeverPastItsEnds) {
    Open();
    // Three of the six tabs are visible at a time, so the first visible index can run from 0 to 3.
    ASSERT_EQ(shop->m_TabItems, 3);
    struct Step {
        const char* action;
        int start, end;
        bool startArrow, endArrow;       // drawn as buttons
    };
    // The steps build on each other: every row starts from the offset the previous one left. The
    // end index is one past the last visible tab, so it is always the start plus three.
    const Step steps[] = {
        {"", 0, 3, false, true},
        {"end", 1, 4, true, true},
        {"drag right far", 0, 3, false, true},
        {"drag left far", 3, 6, true, false},
        {"end", 3, 6, true, false},      // not a button on the last page
        {"start", 3, 6, true, false},    // the offset went past the last page and must come back first
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        const std::string action = step.action;
        // An arrow is tapped where it is drawn, as a button or not.
        if (action == "end") Tap(Drawn(step.start == 3 ? "test/arrow_right_off" : "test/arrow_right"));
        if (action == "start") Tap(Drawn("test/arrow_left"));
        // All six tabs together are 1500 wide, so a drag of 5000 in either direction would leave
        // the bar far behind if the ends did not hold it.
        if (action == "drag right far") shop->DragTabBar(5000.0f);
        if (action == "drag left far") shop->DragTabBar(-5000.0f);
        host.RunFrame();
        // Scrolling towards later tabs makes the offset negative, and a positive one would open a
        // gap before the first tab.
        EXPECT_LE(shop->m_TabBarOffset, 0.0f);
        EXPECT_EQ(shop->m_TabStartIndex, step.start);
        EXPECT_EQ(shop->m_TabEndIndex, step.end);
        EXPECT_EQ(Drawn("test/arrow_left") != nullptr, step.startArrow);
        EXPECT_EQ(Drawn("test/arrow_left_off") != nullptr, !step.startArrow);
        EXPECT_EQ(Drawn("test/arrow_right") != nullptr, step.endArrow);
        EXPECT_EQ(Drawn("test/arrow_right_off") != nullptr, !step.endArrow);
    }
}

TEST_F(DecoShopTest, ASidewaysDragMovesTheTabBar) {
    Open();
    // The finger moves 300 to the left, more than the 250 of one tab, so the second tab becomes
    // the first visible one. Two frames beyond the ten steps let the drag finish.
    input.Drag(1, {600.0f, 300.0f}, {300.0f, 300.0f}, 10);
    host.RunFrames(12);
    EXPECT_LT(shop->m_TabBarOffset, -250.0f);
    EXPECT_EQ(shop->m_TabStartIndex, 1);

    DecoShop::OnClose();   // no longer follows drags
    const float offset = shop->m_TabBarOffset;
    // The popup is still open and drawing, so it is OnClose alone that stops the bar from
    // following this drag.
    input.Drag(1, {300.0f, 300.0f}, {600.0f, 300.0f}, 10);
    host.RunFrames(12);
    EXPECT_EQ(shop->m_TabBarOffset, offset);
}

// --- new items ----------------------------------------------------------------------------------

TEST_F(DecoShopTest, ALevelUpMarksTheItemsItUnlocksAndChoosingTheirTabClearsThem) {
    shop->categories[2].items[0].bought = true;   // bed_nest (level 2) is bought: never new
    Progress::level = 1;                          // shown level 2
    // An item becomes new when its level equals the shown level. At shown level 2 that is the
    // bowl, but not the fountain of level 1.
    DecoShop::UpdateNew();
    EXPECT_EQ(DecoShop::numNew.get(), 1);         // bowl_food_wood
    EXPECT_EQ(shop->categories[0].numNew, 1);
    // This list goes by level alone and returns icons. The nest is in it although it is bought and
    // therefore not counted as new.
    EXPECT_EQ(DecoShop::GetNewItemsForLevel(1), (std::vector<std::string>{"icon/bowl_food_wood", "icon/bed_nest"}));

    // New flags add up over level-ups: the bowl has not been looked at yet, and the climbing tree
    // of level 3 joins it.
    Progress::level = 2;
    DecoShop::UpdateNew();
    EXPECT_EQ(DecoShop::numNew.get(), 2);         // still new from before, and toy_climbing_tree
    EXPECT_EQ(shop->categories[1].numNew, 1);

    // Opening with the park tab selected takes the bowl off the total, 2 - 1 = 1, and leaves the
    // squirrel's item marked.
    Open();                                       // the park tab is chosen: its items are seen
    EXPECT_EQ(DecoShop::numNew.get(), 1);
    EXPECT_FALSE(ParkItem(2).isNew);
    ASSERT_NE(engine::gui::LastFrame().FindText("1"), nullptr);   // the squirrel tab's badge

    Tap(Drawn("tab/squirrel"));
    EXPECT_EQ(DecoShop::selectedTab.get(), 1);
    EXPECT_EQ(DecoShop::numNew.get(), 0);
    EXPECT_EQ(shop->categories[1].numNew, 0);
    EXPECT_NE(Drawn("tab/squirrel_h"), nullptr);
}

// --- the save block -----------------------------------------------------------------------------

TEST_F(DecoShopTest, TheBlockHoldsBoughtAndNewFlagsPerCategory) {
    // Each item writes two digits, bought and then new, followed by "|", and each category ends
    // with "&". The bought toy_log gives "10|" and the new bowl "01|". The otter category has no
    // items, so only its "&" is left at the end.
    ParkItem(0).bought = true;
    ParkItem(2).isNew = true;
    shop->categories[1].items[0].isNew = true;
    EXPECT_EQ(shop->GetSaveData(), "10|00|01|&01|&00|&00|&00|&&");
}

// A text to load and the flags expected afterwards. An item that the text does not reach keeps the
// flag set before the load.
struct LoadCase {
    const char* name;
    int version;
    std::string text;
    std::vector<bool> parkBought;   // the park category's three items
    bool squirrelNew;
    int numNew;
};

TEST_F(DecoShopTest, ALoadedBlockSetsWhatItHoldsAndLeavesTheRest) {
    // Version 0 ignores even a filled text. A position in the text stands for an item: in
    // "|00||&&" the empty first entry leaves the toy_log alone, and "00" still belongs to the
    // fountain. A single digit sets only the bought flag. The total counts the new flags read from
    // the text, so "10|" gives 0 although the squirrel's item keeps its flag.
    const LoadCase cases[] = {
        {"a new game", 0, "11|11|11|&", {false, true, false}, true, 0},
        {"an empty text", 50, "", {false, true, false}, true, 0},
        {"every category", 50, "10|10|01|&01|&00|&00|&00|&&", {true, true, false}, true, 2},
        {"fewer categories and items", 50, "10|", {true, true, false}, true, 0},
        {"empty entries and parts are skipped", 50, "|00||&&", {false, false, false}, true, 0},
        {"a flag without its new half", 50, "1|0|1&", {true, false, true}, true, 0},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene's flags before the load.
        ParkItem(0).bought = false;
        // The fountain starts as bought and its neighbours do not, so the result shows which items
        // the text changed and which it passed over. The squirrel's new flag does the same for the
        // second category.
        ParkItem(1).bought = true;
        ParkItem(2).bought = false;
        for (DecoShopItem& item : shop->categories[0].items) item.isNew = false;
        shop->categories[1].items[0].isNew = true;
        shop->SetSaveData(c.version, c.text);
        EXPECT_EQ((std::vector<bool>{ParkItem(0).bought, ParkItem(1).bought, ParkItem(2).bought}), c.parkBought);
        EXPECT_EQ(shop->categories[1].items[0].isNew, c.squirrelNew);
        EXPECT_EQ(DecoShop::numNew.get(), c.numNew);
        // The lookup by id has to agree with the item's flag after every load.
        EXPECT_EQ(DecoShop::IsDecoBought("fountain"), c.parkBought[1]);
    }
}

// A block that is not the shop's fails the load (the registry keeps the stored
// save) and changes nothing: read as "not bought", every purchase would be
// written back lost.
TEST_F(DecoShopTest, ABlockThatIsNoShopBlockIsRefusedWhole) {
    // Entries must be one or two digits of 0 or 1. In the third case a valid category comes before
    // the bad one, so the whole text has to be checked before the first flag is written; otherwise
    // the toy_log would already be bought when the error is thrown.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"garbage", "x7#Kq!\x01pp"},
        {"a megabyte of garbage", std::string(1 << 20, 'z')},
        {"a good category, then garbage", "10|00|01|&0x|&"},
        {"an entry of three flags", "101|00|&"},
        {"another block's numbers", "12|3"},
        {"words", "True|False|&"},
    };
    // These values differ from those of an unused shop, so a refused load that cleared anything
    // would be noticed. They are set once, before the loop, and have to survive all the cases in
    // turn.
    ParkItem(1).bought = true;
    shop->categories[1].items[0].isNew = true;
    DecoShop::numNew = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(shop->SetSaveData(50, c.text), SaveFormatError);
        EXPECT_TRUE(ParkItem(1).bought);
        EXPECT_FALSE(ParkItem(0).bought);
        EXPECT_TRUE(shop->categories[1].items[0].isNew);
        EXPECT_EQ(DecoShop::numNew.get(), 1);
    }
}

} // namespace
