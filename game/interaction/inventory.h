// game/interaction/inventory.h - the item bar at the bottom of the screen
// while the player is in a box, and the items the player owns.
//
// Three tabs (deco, std, med) list the items of the item table that the
// player owns and the box's animal may use; a row of numEntries slots scrolls
// with previous and next arrows. A finger on an item bids for the focus at
// InventoryItem; once granted the drag begins (the box lights up what accepts
// the item), and where the finger lifts the box takes the item or refuses it.
// Arrow and tab presses bid at UI and act when granted. The bar slides in and
// out (a UIpos with fade speed 3) and is drawn in the GUI pass on the
// virtual GUI space. Its save block holds which items are owned.
//
//   Inventory::Show(true);                          // slides in; reloads the active tab in a box
//   Inventory::AddItem("toy_ball");                 // bought: now available
//   Inventory::Reload();
//   const ItemData* water = Inventory::GetItemData("water");
//
// One bar, on its own object (the focus grant "OnGetFocus" reaches every
// component of the winning object) with a FingerDownRecognizer, a
// FingerUpRecognizer and a DragRecognizer added before it. Its parent object
// persists across scene loads. The layout is computed when it is created, so
// GuiScaling must have been set up before it (create it earlier in the scene).
// Every class-wide operation does nothing (or answers none) without a bar.
//
// Save block: one "1|" (owned) or "0|" (not) per row of the item table, in
// table order; the table's order is part of the format.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio.h"
#include "engine/core/rect.h"
#include "engine/core/reset.h"
#include "engine/gui/style.h"
#include "engine/input/drag_recognizer.h"
#include "engine/input/finger_down_recognizer.h"
#include "engine/input/finger_up_recognizer.h"
#include "game/animals/item_data.h"
#include "game/core/savedata.h"
#include "game/core/vocabulary.h"
#include "game/interaction/gesture_link.h"
#include "hud/gui/ui_pos.h"

class Inventory : public ISavedata {
public:
    using ItemTab = ::ItemTab;
    static constexpr int kNumTabs = static_cast<int>(ItemTab::numtabs);
    static constexpr float kFadeSpeed = 3.0f;
    static constexpr float kOffScreenGap = 20.0f;   // virtual units below the screen while hidden
    // selectedButton values: the arrows, then one per tab
    static constexpr int kButtonPrevious = 0;
    static constexpr int kButtonNext = 1;
    static constexpr int kButtonFirstTab = 2;

    // settings
    std::vector<ItemData> items;                 // the item table, in save order
    int numEntries = 6;                          // slots shown at once
    int scrollStep = 3;                          // items moved per arrow press
    engine::gui::GuiStyle styleBG;               // fixed size, top and bottom margins, background
    std::array<engine::gui::GuiStyle, kNumTabs> styleTabs;   // margin = position; normal = the unavailable look
    std::array<std::string, kNumTabs> texTabActive;          // the active tab's look
    glm::vec2 itemOffset{0.0f};                  // first slot from the background's corner
    float itemSpacing = 0.0f;                    // gap between slots
    engine::gui::GuiStyle itemStyle;             // slot size (fixed width and height)
    engine::gui::GuiStyle styleItemMarker;       // in-use marker: margin = place in the slot, fixed size, picture
    std::array<engine::gui::GuiStyle, 2> styleArrows;       // previous (from left, top), next (from right, top)
    std::array<std::string, 2> texArrowsInactive;
    float itemDragScaleFactor = 1.1f;            // dragged icon size / its texture's pixel size
    engine::AudioClipRef soundDrag;              // a drag begins
    engine::AudioClipRef soundDrop;              // an item was used (when it has no sound of its own)
    engine::AudioClipRef soundDropFalse;         // the box refused it
    float itemHighlightFactor = 0.1f;            // pulse amplitude, share of the slot size
    float itemHighlightSpeed = 5.0f;             // pulse speed, radians per second

    static inline engine::ClassStatic<Inventory*> instance{nullptr};

    Inventory();
    ~Inventory() override;

    // showing
    static void Show(bool _show);                // nothing while the store screen is visible
    static void Show(bool _show, ItemTab _tab);  // the same without that test, reloading `_tab`
    static void ReleaseItem();                   // cancels a drag in progress
    [[nodiscard]] static bool IsAtPosition();    // fully slid in
    [[nodiscard]] static bool IsVisible();
    [[nodiscard]] static float GetMoveProgress();

    // the list
    static void Reload(ItemTab _tab);            // tabs above med change nothing
    static void Reload();                        // the active tab
    static void SetOffset(int _offset);          // clamped so that the row stays full
    static void ScrollToItem(const std::string& _itemId);   // its tab, scrolled to slot 0 (clamped)
    static void ScrollToItem(const ItemData& _item);

    // items
    [[nodiscard]] static ItemData* GetItemData(const std::string& _itemId);   // the first with the id
    static void AddItem(const std::string& _itemId);                          // now available
    [[nodiscard]] static ItemStatsType GetStatsType(const std::string& _itemId);   // undef when unknown
    [[nodiscard]] static bool IsItemTypeDeco(ItemType _type);                 // deco_food .. deco_std
    [[nodiscard]] static const ItemData* GetDragItem();                       // while a drag is active

    // tutorial
    // Highlight mode: only the item with the id may be taken, the rest are
    // dimmed; an empty id dims every item and lets none be taken.
    static void SetHighlight(const std::string& _itemId);
    static void ResetHighlight();
    // tabFood: the std tab's centre, on the bar's resting place; else (0, 0).
    [[nodiscard]] static glm::vec2 GetButtonCenter(TutorialTarget _target);
    [[nodiscard]] static glm::vec2 GetFlyTarget();   // centre of the background (bar units)

    // gestures and focus (called by the recognisers and the focus manager)
    void OnFingerDown(const engine::FingerEvent& _finger);
    void OnFingerUp(const engine::FingerEvent& _finger);
    void OnDrag(const engine::DragGesture& _gesture);
    void OnGetFocus();
    // The finger (pixels, origin bottom left) lies on the bar where it is now.
    [[nodiscard]] bool IsOver(glm::vec2 _finger) const;

    // save block: "1|" (owned) or "0|" per row of the item table; a flag that
    // is neither throws SaveFormatError (the save is not loaded)
    std::string GetSaveData() override;
    void SetSaveData(int _version, const std::string& _in) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnGUI() override;

    // state
    ItemTab activeTab = ItemTab::std;            // the daily care first
    std::vector<ItemData*> actItems;             // the active tab's items usable in this box, table order
    int offset = 0;                              // index in actItems of the item in slot 0
    UIpos inventoryPos;
    int dragItemIndex = -1;                      // index in actItems of the pressed or dragged item
    int dragFinger = -1;
    bool dragActive = false;
    glm::vec2 dragItemPosition{0.0f};            // the finger, pixels, y from the top
    int selectedButton = 0;                      // the last bar button pressed
    float highlightCounter = 0.0f;               // pulse phase
    bool isItemHighlighted = false;              // highlight mode

    // layout (virtual units; inside the bar, relative to its current rectangle)
    engine::Rect rectBG;
    std::array<engine::Rect, 2> rectArrows{};
    std::array<engine::Rect, kNumTabs> rectTabs{};
    engine::Rect rectItemMarker;                 // relative to a slot
    std::vector<engine::Rect> itemRects;

private:
    void Layout();
    void Slide(bool _show, ItemTab _tab);
    void CancelDrag();
    void LoadTab(ItemTab _tab);
    void DrawItems();
    void PlayClip(const engine::AudioClipRef& _clip) const;
    [[nodiscard]] ItemData* PressedItem() const;
    [[nodiscard]] static glm::vec2 ToVirtual(glm::vec2 _finger);   // y from the top

    GestureLink<engine::FingerDownRecognizer, engine::FingerEvent> fingerDown_;
    GestureLink<engine::FingerUpRecognizer, engine::FingerEvent> fingerUp_;
    GestureLink<engine::DragRecognizer, engine::DragGesture> drag_;
};
