// The item bar: scrolling, taking items (also under the tutorial's
// highlight), the ways a drag ends, tabs, and its save block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "game/core/rc4.h"
#include "game/core/savegame.h"
#include "shell/focus/focus_manager.h"
#include "tests/game/core/save_blocks.h"
#include "tests/game/interaction/park_scene_fixture.h"

namespace {

// Plays the item bar with scripted touches in the loaded park scene, then checks its save block on
// a bar built without the scene. The scene tests first enter the starter animal's box and wait for
// the bar to stand still, since touch points are worked out from where the bar is at that moment.
// Frames are then run, and the bar's fields, the last drawn GUI frame and the logs of sounds and
// text are compared. The save tests build a small table and pass text through the bar directly or,
// in the last one, through the encrypted savegame.
class InventoryTest : public ParkSceneFixture {
protected:
    // Where slot `_slot` of the bar is on screen now.
    glm::vec2 Slot(int _slot) const {
        // Slot rectangles are relative to the bar, which slides, so the result holds only while
        // the bar stays put. Slots count from the first visible item, not from the start of the
        // table: at offset 2, slot 0 shows the third item.
        const engine::Rect r =
            bar->itemRects[static_cast<size_t>(_slot)].Translated(bar->inventoryPos.rectCurrent.Position());
        return FromGui(r.Center());
    }
    // Ten care items of the std tab that the squirrel may use: "water_0" .. "water_9".
    void TenItems() {
        // Copied by value, so the ten rows do not depend on the table that is replaced below. Only
        // the id differs between them; they share one picture.
        const ItemData water = *Inventory::GetItemData("water");
        std::vector<ItemData> table;
        for (int i = 0; i < 10; ++i) {
            table.push_back(water);
            table.back().id = "water_" + std::to_string(i);
        }
        bar->items = table;
        // Replacing the table does not by itself refresh the list on show, so a reload follows,
        // and one frame draws it.
        Inventory::Reload(ItemTab::std);
        host.RunFrame();
    }
    // Presses a slot and tells which item the press picked up, or null if the slot refused it. The
    // drag item is read while the finger is still down, because lifting ends the drag; the lift
    // also leaves the bar idle for the next call.
    const ItemData* Taken(int _slot) {
        input.Down(1, Slot(_slot));
        host.RunFrames(2);
        const ItemData* taken = Inventory::GetDragItem();
        input.Up(1);
        host.RunFrames(2);
        return taken;
    }
};

TEST_F(InventoryTest, ArrowsScrollByTheStepAndStopAtTheEnds) {
    Enter(Home(), true);
    TenItems();
    ASSERT_EQ(bar->offset, 0);
    EXPECT_NE(Drawn("itembar/arrow_previous_inactive"), nullptr);

    struct Step {
        const char* press;
        int offset;
        bool previousActive, nextActive;
    };
    // A press moves by 3, and with ten items and a full row of six the offset ends at 10 - 6 = 4.
    // So 0 goes to 3, then 6 is cut to 4, then back to 1, and -2 is cut to 0.
    const Step steps[] = {
        {"itembar/arrow_next", 3, true, true},
        {"itembar/arrow_next", 4, true, false},   // clamped: the row stays full
        {"itembar/arrow_previous", 1, true, true},
        {"itembar/arrow_previous", 0, false, true},
    };
    for (const Step& step : steps) {
        TapDrawn(step.press);
        EXPECT_EQ(bar->offset, step.offset) << step.press;
        // Both pictures of an arrow are checked, so that exactly one of the pair is drawn at any
        // offset.
        EXPECT_EQ(Drawn("itembar/arrow_previous") != nullptr, step.previousActive) << step.offset;
        EXPECT_EQ(Drawn("itembar/arrow_previous_inactive") != nullptr, !step.previousActive) << step.offset;
        EXPECT_EQ(Drawn("itembar/arrow_next") != nullptr, step.nextActive) << step.offset;
        EXPECT_EQ(Drawn("itembar/arrow_next_inactive") != nullptr, !step.nextActive) << step.offset;
    }
    // One click per tap, including the two that were cut short at an end. The log is not cleared
    // here, so entering the box must not play this clip either.
    EXPECT_EQ(Plays("ui_button"), 4);
}

TEST_F(InventoryTest, UnderTheTutorialsHighlightOnlyTheHighlightedItemIsTaken) {
    Enter(Home(), true);
    TenItems();
    Inventory::SetHighlight("water_2");
    Inventory::Reload(ItemTab::std);
    Inventory::SetOffset(2);
    host.RunFrame();
    // At offset 2, slot 1 holds water_3 and slot 0 holds water_2, so the first press has to be
    // refused and the second accepted.
    EXPECT_EQ(Taken(1), nullptr);
    const ItemData* taken = Taken(0);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->id, "water_2");

    // An empty id dims every item and lets none be taken.
    Inventory::SetHighlight("");
    host.RunFrame();
    // The ten rows share the water picture, so matching the texture finds whichever of them are
    // visible.
    for (const engine::gui::DrawCommand* drawn : engine::gui::LastFrame().All(engine::gui::CommandKind::Texture)) {
        if (drawn->texture == "items/water") {
            EXPECT_FLOAT_EQ(drawn->tint.a, 0.5f);
        }
    }
    EXPECT_EQ(Taken(0), nullptr);
    Inventory::ResetHighlight();
    host.RunFrame();
    EXPECT_NE(Taken(0), nullptr);
}

TEST_F(InventoryTest, WhereTheFingerLiftsDecidesTheDrop) {
    AnimalBox* home = Home();
    Enter(home, true);
    BoxEquipment* water = home->GetEquipment(BoxEquipmentType::water);
    struct Case {
        const char* what;
        int charge;            // the bowl before
        bool overBar;          // lifted over the bar
        int chargeAfter;
        const char* sound;     // nullptr: none
        const char* line;      // nullptr: neither line
    };
    // The bowl holds a single charge: a drop takes it from 0 to 1, while a drop on a full bowl
    // leaves it at 1 and counts as wrong. Lifting over the bar is no drop at all, so it makes no
    // sound and logs neither line.
    const Case cases[] = {
        {"empty bowl", 0, false, 1, "drop_water", "RICHTIG"},
        {"full bowl", 1, false, 1, "item_drop_false", "FALSCH"},
        {"back on the bar", 0, true, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // The bar may still be moving after the case before, and Slot(0) would then give a point
        // the bar has left by the time the finger lands.
        ASSERT_TRUE(host.RunUntil([] { return Inventory::IsAtPosition(); }, 10 * kSecond)) << c.what;
        // Emptied first, so that each case reaches its charge from an empty bowl, whatever the
        // last drop left in it.
        water->SetCharge(0);
        water->SetCharge(c.charge);
        // Cleared after the bowl is set up and before the gesture, so the counts below belong to
        // the gesture alone.
        engine::AudioLog::Clear();
        engine::Log::Clear();
        Path({Slot(0), c.overBar ? Slot(2) : OnScreen(water->itemBox.Get())}, 20);
        EXPECT_EQ(water->charge(), c.chargeAfter) << c.what;
        for (const char* clip : {"drop_water", "item_drop", "item_drop_false"}) {
            // The null test has to come first, as a std::string must not be compared with a null
            // pointer. No case expects "item_drop", so that clip must stay silent throughout.
            EXPECT_EQ(Plays(clip), c.sound && std::string(clip) == c.sound ? 1 : 0) << c.what << " " << clip;
        }
        for (const char* line : {"RICHTIG", "FALSCH"}) {
            EXPECT_EQ(engine::Log::Contains(line), c.line && std::string(line) == c.line) << c.what << " " << line;
        }
        // Every ending leaves the same state behind: no feedback on the bowl, no drag, the focus
        // released. The item stays owned and first in the list, so giving water does not use it
        // up.
        EXPECT_FALSE(water->IsDragFeedbackOn()) << c.what;
        EXPECT_FALSE(bar->dragActive) << c.what;
        EXPECT_EQ(bar->dragItemIndex, -1) << c.what;
        EXPECT_TRUE(FocusManager::IsFocusEmpty()) << c.what;
        EXPECT_TRUE(Inventory::GetItemData("water")->available) << c.what;
        EXPECT_EQ(bar->actItems.front()->id, "water") << c.what;
    }
}

TEST_F(InventoryTest, HidingTheBarCancelsTheDrag) {
    AnimalBox* home = Home();
    Enter(home, true);
    // Touch positions grow upwards, so 200 more in y carries the finger off the bar and into the
    // scene.
    input.Down(1, Slot(0)).Move(2, Slot(0) + glm::vec2(0.0f, 200.0f));
    host.RunFrames(3);
    ASSERT_TRUE(bar->dragActive);
    ASSERT_TRUE(home->GetEquipment(BoxEquipmentType::water)->IsDragFeedbackOn());
    Inventory::Show(false);
    // No frame runs between hiding and these checks: the drag must be cancelled within the call
    // itself.
    EXPECT_FALSE(bar->dragActive);
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
    EXPECT_FALSE(home->GetEquipment(BoxEquipmentType::water)->IsDragFeedbackOn());
    // The finger is still down from before. Its late lift must not count as a drop, so the bowl
    // stays empty.
    input.Up(1);
    host.RunFrames(2);
    EXPECT_EQ(home->GetEquipment(BoxEquipmentType::water)->charge(), 0);
}

TEST_F(InventoryTest, TabsSwitchTheListAndRestDuringADrag) {
    AnimalBox* home = Home();
    Enter(home, true);
    ASSERT_EQ(bar->activeTab, ItemTab::std);
    TapDrawn("itembar/tab_deco");
    EXPECT_EQ(bar->activeTab, ItemTab::deco);
    EXPECT_EQ(Plays("ui_tab"), 1);
    for (const ItemData* item : bar->actItems) EXPECT_EQ(item->tab, ItemTab::deco) << item->id;
    // The box's own bowls and bed are marked as in use.
    for (const ItemData* item : bar->actItems) EXPECT_EQ(item->inUse, home->IsDecoPresent(item->id)) << item->id;

    // While an item is dragged the other tabs are pictures, not buttons.
    input.Down(1, Slot(0)).Move(2, Slot(0) + glm::vec2(0.0f, 200.0f));
    host.RunFrames(3);
    ASSERT_TRUE(bar->dragActive);
    // The deco tab is the open one, so these are the two that could otherwise be switched to. A
    // command of kind Texture is only drawn, while one of kind Button takes presses.
    for (const char* tab : {"itembar/tab_std", "itembar/tab_med"}) {
        const engine::gui::DrawCommand* drawn = Drawn(tab);
        ASSERT_NE(drawn, nullptr) << tab;
        EXPECT_EQ(drawn->kind, engine::gui::CommandKind::Texture) << tab;
    }
    // Back over the bar before lifting, which ends the drag without a drop.
    input.Move(1, Slot(2)).Up(2);
    host.RunFrames(3);
}

TEST_F(InventoryTest, OutsideABoxTheBarListsNothing) {
    Enter(Home(), true);
    // The table is filled on purpose: an empty list below then comes from being outside a box, not
    // from having no items.
    TenItems();
    park->OnLeaveBox();
    Inventory::Reload();
    Inventory::Show(true);
    host.RunFrames(kSecond);
    EXPECT_TRUE(bar->actItems.empty());
    // The background proves that the bar is in view, so the missing item and arrows are really
    // left out and not just off screen.
    EXPECT_NE(Drawn("itembar/background"), nullptr);
    EXPECT_EQ(Drawn("items/water"), nullptr);
    EXPECT_EQ(Drawn("itembar/arrow_next"), nullptr);
    EXPECT_EQ(Drawn("itembar/arrow_next_inactive"), nullptr);
}

// --- save block -------------------------------------------------------------------

class InventorySaveTest : public testing::Test {
protected:
    // A bar whose table has one row per flag, each free (and so owned) as given.
    static Inventory* Bar(const std::vector<bool>& _free) {
        engine::Object* o = engine::CreateObject("Inventory");
        std::vector<ItemData> table;
        for (size_t i = 0; i < _free.size(); ++i) {
            ItemData item;
            item.id = "item_" + std::to_string(i);
            item.free = _free[i];
            table.push_back(item);
        }
        engine::Object* holder = engine::CreateObject("ItemBar");
        o->GetTransform().SetParent(&holder->GetTransform());
        Inventory* made = nullptr;
        // Table and id are set inside the batch that adds the component, because the bar derives
        // what is owned from `free` as it starts and needs its rows by then.
        engine::ConstructBatch([&] {
            made = o->AddComponent<Inventory>();
            // The id that heads this bar's block in the save text and names it in error messages.
            made->saveId = 2;
            made->items = table;
        });
        return made;
    }
    static std::vector<bool> Owned(const Inventory& _bar) {
        std::vector<bool> out;
        for (const ItemData& item : _bar.items) out.push_back(item.available);
        return out;
    }
};

TEST_F(InventorySaveTest, BlockHoldsOneFlagPerRowInTableOrder) {
    Inventory* bar = Bar({false, false, false});
    bar->items[1].available = true;
    // Each flag is followed by a separator, the last one too.
    EXPECT_EQ(bar->GetSaveData(), "0|1|0|");
}

TEST_F(InventorySaveTest, RestoringOwnsWhatTheBlockOwnsAndKeepsTheRest) {
    struct Case {
        const char* what;
        std::vector<bool> free;
        int version;
        std::string block;
        std::vector<bool> owned;
    };
    // A row ends up owned if it is free or its flag is 1. In the first case the flags 1, 0, 1 meet
    // free rows 0, 1, 0 and give 1, 1, 1, while the two rows past the block keep 0 and 1. Flags
    // beyond the table are dropped, and version 0 ignores the block.
    const Case cases[] = {
        {"shorter block", {false, true, false, false, true}, 50, "1|0|1", {true, true, true, false, true}},
        {"longer block", {false, false}, 50, "0|1|1|1|", {false, true}},
        {"new game", {false, true}, 0, "1|1|", {false, true}},
        {"empty block", {false, true}, 50, "", {false, true}},
    };
    for (const Case& c : cases) {
        engine::ResetWorld();
        engine::Log::SetEcho(false);
        Inventory* bar = Bar(c.free);
        bar->SetSaveData(c.version, c.block);
        EXPECT_EQ(Owned(*bar), c.owned) << c.what;
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0) << c.what;
    }
}

// A flag that is neither 0 nor 1 may have been a purchase: the block is not
// read in part, and nothing of the bar changes.
TEST_F(InventorySaveTest, ABlockWithAFlagThatDoesNotReadIsRefusedWhole) {
    for (const char* block : {"1|x||1|", "1|1|#|", "0|1|10|", "1||", "0|1|True|", "\x01\x02"}) {
        engine::ResetWorld();
        engine::Log::SetEcho(false);
        Inventory* bar = Bar({true, false, false});
        EXPECT_THROW(bar->SetSaveData(50, block), SaveFormatError) << block;
        // Some of these blocks start with readable flags: "1|1|#|" would own the second item if
        // flags were applied as they are read. All must be parsed before the first is stored.
        EXPECT_EQ(Owned(*bar), (std::vector<bool>{true, false, false})) << block;
    }
}

TEST_F(InventorySaveTest, BlockTravelsThroughTheSaveTextAndADamagedOneIsKept) {
    const std::string key(Savegame::kDefaultKey);
    engine::CreateObject("Savegame")->AddComponent<Savegame>();
    Inventory* bar = Bar({true, false, false});
    TestBlock* other = TestBlock::Create(5, "other");
    // A previous run owned the second item.
    engine::Prefs::SetString(Savegame::prefsKey, RC4::Encrypt(key, "2\n1|1|0|\n5\nkept\n"));
    engine::Prefs::SetInt(Savegame::prefsKeyVersion, Savegame::dataVersion);
    ASSERT_TRUE(Savegame::StartGame());
    EXPECT_EQ(Owned(*bar), (std::vector<bool>{true, true, false}));
    ASSERT_EQ(other->received.size(), 1u);
    EXPECT_EQ(other->received.front().second, "kept");
    // Saving depends on this flag: without a successful load, Save() leaves the stored text alone,
    // as the end of this test shows.
    ASSERT_TRUE(Savegame::loaded);
    bar->items[2].available = true;
    Savegame::Save();
    const auto stored = RC4::Decrypt(key, engine::Prefs::GetString(Savegame::prefsKey));
    ASSERT_TRUE(stored.has_value());
    // The text alternates an id line and a block line. The third flag is the item gained after
    // loading, and block 5 now holds the text its own object writes, not the "kept" it was given.
    EXPECT_EQ(*stored, "2\n1|1|1|\n5\nother\n");

    // The third flag garbled: the load fails in one error line and the stored text stays.
    engine::ResetWorld();
    engine::Log::SetEcho(false);
    const std::string garbled = RC4::Encrypt(key, "2\n1|1|#|\n5\nkept\n");
    engine::Prefs::SetString(Savegame::prefsKey, garbled);
    engine::CreateObject("Savegame")->AddComponent<Savegame>();
    // The reset destroyed the earlier objects, so the pointer is renewed before anything uses it.
    bar = Bar({true, false, false});
    TestBlock::Create(5, "other");
    Savegame::StartGame();
    EXPECT_FALSE(Savegame::loaded);
    // Items count from 0, so the third flag is item 2; the 2 after "block" is the save id.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error,
                                      "could not read block 2 of \"saveData\": Inventory: the flag '#' of item 2"));
    Savegame::Save();
    // The comparison is on the encrypted text, so even rewriting it with other content would show.
    EXPECT_EQ(engine::Prefs::GetString(Savegame::prefsKey), garbled);
}

} // namespace
