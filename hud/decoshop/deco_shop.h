// hud/decoshop/deco_shop.h - the decoration shop: decorations bought with
// coins, unlocked by the player's level.
//
// The shop is drawn inside the HUD's decoShop popup: a bar of category tabs
// at the bottom of the screen (the park's decorations first, then the
// animals' own), a grid of three columns with the chosen category's items,
// and a window that confirms a purchase. An item unlocks at a shown player
// level; a bought item either becomes an item of the item bar or switches on
// a decoration of the park (DecoObject), which the camera then shows. The
// shop counts the items that are new since the last level-up (the HUD's shop
// badge) and keeps the bought and new flags in the park's save text. While
// the tutorial runs the shop opens on its second tab (the first animal's).
//
//   DecoShop::OnShow(true);                  // the popup is queued (HUD)
//   DecoShop::Draw(popupProgress);           // in the HUD's GUI pass, under the popup's own elements
//   DecoShop::OnClose();                     // the popup's close button: cancels a confirmation
//   DecoShop::UpdateNew();                   // at a level-up
//   if (DecoShop::IsDecoBought("park_fountain")) ...
//
// Presses never act inside the GUI pass: a tab, an item or a confirmation
// button records what was pressed and bids for the focus at Popup with the
// shop's object; the shop acts when the grant arrives ("OnGetFocus") and
// lets the focus go. The tab bar's arrows and a sideways drag scroll the bar
// at once. Needs an engine::DragRecognizer on its object; GuiScaling must be
// set up before the shop is shown.
//
// Save block: per category in order, per item in order, "1" or "0" for
// bought and then "1|" or "0|" for new; "&" after each category
// (two categories of two and one items: 10|00|&01|&). A block holding
// anything but such entries throws SaveFormatError: the save is not loaded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/rect.h"
#include "engine/core/reset.h"
#include "engine/gui/style.h"
#include "engine/input/drag_recognizer.h"
#include "game/core/enum_names.h"
#include "game/core/savedata.h"
#include "game/core/vocabulary.h"
#include "game/interaction/gesture_link.h"

class DecoObject;

// One item of the shop (scene data).
struct DecoShopItem {
    std::string icon;                // picture
    std::string id;                  // an item-bar item, or a park decoration's decoID
    int costs = 0;                   // coins
    int variation = 0;               // index into styleItemFrame
    bool inventoryItem = true;       // true: goes to the item bar; false: a park decoration
    int level = 0;                   // the shown player level that unlocks it
    bool bought = false;
    bool isNew = false;

    // run-time (virtual units)
    engine::Rect rect;               // the frame inside its group
    engine::Rect rectGroup;          // the item's place in the grid
};

// One tab of the shop (scene data).
struct DecoCategory {
    AnimalType type = AnimalType::none;   // none: the park's decorations
    std::vector<DecoShopItem> items;
    std::string texTab;                   // tab pictures, normal and highlighted
    std::string texTabH;

    // run-time (virtual units)
    engine::Rect rect;                    // tab button inside the tab bar
    engine::Rect rectMarker;              // tab badge
    bool enabled = false;
    engine::Rect rectItemGroup;           // grid area
    int numNew = 0;
};

class DecoShop : public ISavedata {
public:
    enum class ConfirmState : int32_t {
        undef = 0,
        confirmed = 1,
        cancel = 2,
    };

    static constexpr int numCols = 3;
    static constexpr float kConfirmFadeSpeed = 2.0f;    // per second
    static constexpr float kBoughtZoomSeconds = 1.5f;

    // --- scene settings -----------------------------------------------------------
    std::vector<DecoCategory> categories;               // the first holds the park's decorations
    // Each style's margins and fixed size place its element (virtual units).
    engine::gui::GuiStyle styleTabStart;                // the bar's left end and arrow (focused: inactive look)
    engine::gui::GuiStyle styleTabEnd;                  // its right end and arrow
    engine::gui::GuiStyle styleTabButton;               // a tab's size and bottom margin
    engine::gui::GuiStyle styleTabMarker;               // tab badge
    engine::gui::GuiStyle styleTabMarkerBuy;
    engine::gui::GuiStyle styleItemPicture;             // its background becomes the item's icon
    std::vector<engine::gui::GuiStyle> styleItemFrame;  // by variation; the first places the grid
    engine::gui::GuiStyle styleBought;                  // normal background: the bought marker
    engine::gui::GuiStyle styleLocked;
    engine::gui::GuiStyle styleCoin;
    engine::gui::GuiStyle styleCosts;
    engine::gui::GuiStyle styleLevel;
    engine::gui::GuiStyle stylePopupConfirm;            // places the confirmation
    engine::gui::GuiStyle styleWndConfirm;
    engine::gui::GuiStyle styleBtnConfirmYes;
    engine::gui::GuiStyle styleBtnConfirmNo;
    engine::gui::GuiStyle styleConfirmPicture;
    engine::gui::GuiStyle styleConfirmFrame;
    engine::gui::GuiStyle styleConfirmCosts;
    engine::gui::GuiStyle styleConfirmCoin;
    std::string texBuyBG;                               // dims the screen under the confirmation
    float bgBuyAlpha = 0.7f;

    // --- run-time (virtual units) ---------------------------------------------------
    engine::Rect rectTabBar, rectTabStart, rectTabEnd;
    engine::Rect rectItemFrame, rectItemPicture, rectBought, rectLocked, rectCoin, rectCosts, rectLevel;
    engine::Rect rectRectConfirm, rectWndConfirm, rectBtnConfirmYes, rectBtnConfirmNo;
    engine::Rect rectConfirmFrame, rectConfirmPicture, rectConfirmCosts, rectConfirmCoin;
    float bgBuyCounter = 0.0f;                          // 0..1, the confirmation's fade
    float m_TabBarOffset = 0.0f;                        // <= 0: the bar dragged left
    int m_TabStartIndex = 0;                            // tabs shown: start to before end
    int m_TabEndIndex = 0;
    int m_TabItems = 0;                                 // tabs that fit

    // --- class-wide ----------------------------------------------------------------
    static inline engine::ClassStatic<DecoShop*> instance{nullptr};
    static inline engine::ClassStatic<int> numNew{0};                 // new items of every category
    static inline engine::ClassStatic<std::vector<engine::Ref<DecoObject>>> decoObjects{};
    static inline engine::ClassStatic<int> selectedTab{0};
    static inline engine::ClassStatic<int> selectedItem{-1};           // in the selected tab; -1 none
    static inline engine::ClassStatic<int> newTab{0};                  // pressed, waiting for the grant
    static inline engine::ClassStatic<int> newItem{-1};
    static inline engine::ClassStatic<ConfirmState> confirmState{ConfirmState::undef};

    DecoShop();
    ~DecoShop() override;

    // --- the popup (class-wide; nothing without a shop) ----------------------------------
    static void OnShow(bool _show);           // queued (true) or slid out (false)
    static void Draw(float _fade);            // `_fade`: the popup's progress 0..1
    static bool OnClose();                    // cancels a confirmation, stops following drags; true

    // --- new items, ownership ---------------------------------------------------------
    // Items not bought that the current level has just unlocked become new;
    // every new item is counted.
    static void UpdateNew();
    // The icons of the items that shown level `_level` + 1 unlocks, in category and item order.
    [[nodiscard]] static std::vector<std::string> GetNewItemsForLevel(int _level);
    // The bought flag of the first item with that id; false without a shop.
    [[nodiscard]] static bool IsDecoBought(std::string_view _id);
    // Registers a park decoration; whether its item is bought.
    static bool AddObject(DecoObject* _obj);

    // --- instance operations ----------------------------------------------------------
    void InitGUI();                           // the layout, from the styles and the scaled screen
    void DragTabBar(float _distance);         // scrolls the tab bar; never past its first tab
    // Charges the price, then grants the item; false (nothing granted) when the wallet is short.
    bool OnBuy(DecoShopItem& _item);
    void OnGetFocus();

    // save block
    std::string GetSaveData() override;
    void SetSaveData(int _version, const std::string& _in) override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void DrawShop(float _fade);
    void DrawItems();
    void DrawTabBar(float _fade);
    void DrawConfirmation();
    void FollowDrags();
    void SelectCategory(int _tab);            // its items lose their new flags
    void ShowBoughtObjects();                 // every registered decoration on exactly when bought
    [[nodiscard]] DecoShopItem* SelectedItem();

    GestureLink<engine::DragRecognizer, engine::DragGesture> drag_;
    bool shown_ = false;
};

template <>
struct EnumNames<DecoShop::ConfirmState> {
    static constexpr auto members = std::to_array<EnumMember<DecoShop::ConfirmState>>({
        {DecoShop::ConfirmState::undef, "undef"},
        {DecoShop::ConfirmState::confirmed, "confirmed"},
        {DecoShop::ConfirmState::cancel, "cancel"},
    });
};
static_assert(IsSequentialFromZero<DecoShop::ConfirmState>());
