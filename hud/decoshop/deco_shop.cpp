/*
 * Draws the decoration shop's popup, takes its presses and keeps which items are bought and new. A
 * press changes nothing at once: the draw methods note the wanted tab, item or answer and ask the
 * FocusManager for the focus, and OnGetFocus carries out the noted change when it is granted, then
 * gives the focus back. OnShow has to run before drawing, because it calls InitGUI, which computes
 * the rectangles the draw methods use. A purchase charges the wallet, then either fills the
 * inventory or switches on the registered DecoObject and moves the camera to it. The save block
 * stores two flags per item by position, so the order of categories and items is part of the save
 * format.
 */
#include "hud/decoshop/deco_shop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "game/core/game.h"
#include "game/core/save_values.h"
#include "game/core/savegame.h"
#include "game/interaction/cam_control.h"
#include "game/interaction/camera_target.h"
#include "game/interaction/inventory.h"
#include "game/park/park_manager.h"
#include "game/progress/action_counter.h"
#include "game/progress/analytics_manager.h"
#include "game/progress/progress.h"
#include "game/progress/tutorial.h"
#include "hud/decoshop/deco_object.h"
#include "hud/gui/gui_scaling.h"
#include "hud/hud/hud.h"
#include "hud/store/ingame_store.h"
#include "shell/focus/focus_manager.h"
#include "shell/loca/loca_manager.h"

namespace {

using engine::gui::GuiStyle;

// The layout reads a style's margins as offsets and its fixed size as the element's size.
// Everything is converted to float here, so later halves and column widths keep their fractions.
float W(const GuiStyle& _style) { return _style.fixedWidth; }
float H(const GuiStyle& _style) { return _style.fixedHeight; }
float L(const GuiStyle& _style) { return static_cast<float>(_style.margin.left); }
float R(const GuiStyle& _style) { return static_cast<float>(_style.margin.right); }
float T(const GuiStyle& _style) { return static_cast<float>(_style.margin.top); }
float B(const GuiStyle& _style) { return static_cast<float>(_style.margin.bottom); }

// An element placed by its style's left and top margins and its fixed size.
engine::Rect StyleRect(const GuiStyle& _style) { return {L(_style), T(_style), W(_style), H(_style)}; }

// The same, from another element's corner.
engine::Rect StyleRectAt(const engine::Rect& _origin, const GuiStyle& _style) {
    // Only the origin's corner counts; its size plays no part.
    return {_origin.x + L(_style), _origin.y + T(_style), W(_style), H(_style)};
}

// A button in the lower right of a window, by its style's right and bottom margins.
engine::Rect LowerRight(const engine::Rect& _window, const GuiStyle& _style) {
    // The result is measured from the window's own corner. A window of 400 by 300 and a button of
    // 100 by 50 with a right margin of 20 and a bottom margin of 10 give x = 280 and y = 240.
    return {_window.width - R(_style) - W(_style), _window.height - B(_style) - H(_style), W(_style), H(_style)};
}

// Progress::level counts from 0 and an item's level from 1. An item of level 3 is locked at
// Progress::level 1 (1 < 2) and open from 2 on.
bool IsLocked(const DecoShopItem& _item) { return Progress::level < _item.level - 1; }

// Silent while there is no Game.
void PlaySound(SoundType _type) {
    if (Game* game = Game::instance) game->PlaySound(_type);
}

} // namespace

// The newest shop takes over as the instance that the class-wide methods work on.
DecoShop::DecoShop() { instance = this; }

DecoShop::~DecoShop() {
    // A shop created later may already have replaced this one; its entry must survive this
    // destructor.
    if (instance.get() == this) instance = nullptr;
}

// --- lifecycle ------------------------------------------------------------------

void DecoShop::Awake() {
    Savegame::AddClass(this);
    // The focus grant arrives as a message, and this handler is where noted presses take effect.
    Receive(FocusManager::kGetFocusMessage, [this] { OnGetFocus(); });
}

void DecoShop::Start() {
    selectedTab = 0;
    selectedItem = -1;
    if (const Game* game = Game::instance) {
        // Each style's font is replaced by the one the Game returns for it; without a Game the
        // styles keep their own.
        for (GuiStyle* style : {&styleCosts, &stylePopupConfirm, &styleWndConfirm, &styleBtnConfirmYes,
                                &styleBtnConfirmNo, &styleConfirmCosts}) {
            style->font = game->GetFont(style->font);
        }
    }
    // The per-frame work runs only while the popup shows the shop.
    SetEnabled(shown_);
}

void DecoShop::OnEnable() { FollowDrags(); }

// Scrolls the tab bar with the finger. The gesture's movement is divided by the GUI scale to get
// GUI units: 100 at a factor of 2 scrolls by 50. A factor of 0 is ignored, which also avoids the
// division by zero.
void DecoShop::FollowDrags() {
    drag_.Link(this, &engine::DragRecognizer::onDrag, [this](const engine::DragGesture& _gesture) {
        const float factor = GuiScaling::factor;
        if (_gesture.phase == engine::GesturePhase::Updated && factor > 0.0f) DragTabBar(_gesture.delta.x / factor);
    });
}

void DecoShop::OnDisable() { drag_.Unlink(); }

// Moves the confirmation's background fade towards 1 while an item is selected and back towards 0
// otherwise. The step depends on the frame time, so the fade takes equally long at any frame rate,
// and the clamps keep it within 0 to 1.
void DecoShop::Update() {
    const float step = kConfirmFadeSpeed * engine::Time::DeltaTime();
    if (selectedItem >= 0 && bgBuyCounter < 1.0f) bgBuyCounter = std::min(1.0f, bgBuyCounter + step);
    if (selectedItem < 0 && bgBuyCounter > 0.0f) bgBuyCounter = std::max(0.0f, bgBuyCounter - step);
}

// --- the popup ------------------------------------------------------------------

void DecoShop::OnShow(bool _show) {
    DecoShop* shop = instance;
    if (shop == nullptr) return;
    // Laid out again on every call, so the rectangles follow the current GUI scale. This also puts
    // the first visible tab back to 0.
    shop->InitGUI();
    shop->shown_ = _show;
    if (_show) {
        // Has to go back together with the first visible tab that InitGUI has just reset; a
        // left-over offset would make the next drag jump to the old scroll position.
        shop->m_TabBarOffset = 0.0f;
        // Opening the popup counts as looking at the selected tab, so its new marks are cleared.
        if (selectedTab >= 0) shop->SelectCategory(selectedTab);
        // The tutorial's steps name the first animal tab.
        if (Tutorial::isActive) {
            // Both are set together, so that the next focus grant finds no tab change pending and
            // goes on to the pressed item.
            newTab = 1;
            selectedTab = 1;
        }
        const ParkManager* park = ParkManager::instance;
        // A category without an animal type is enabled in any case; the others need a park in
        // which their animal is available, so without a park they are off.
        for (DecoCategory& category : shop->categories) {
            category.enabled = category.type == AnimalType::none || (park && park->IsAnimalAvailable(category.type));
        }
    }
    // Still enabled when it opens again before it slid out: follow the drags anew.
    if (_show && shop->Enabled()) shop->FollowDrags();
    shop->SetEnabled(_show);
}

// Drops an open confirmation along with the selection. The drags are let go here, while the
// component may still be enabled, which is why OnShow links them again when the popup reopens
// early.
bool DecoShop::OnClose() {
    selectedItem = -1;
    if (DecoShop* shop = instance) shop->drag_.Unlink();
    return true;
}

void DecoShop::Draw(float _fade) {
    if (DecoShop* shop = instance) shop->DrawShop(_fade);
}

void DecoShop::DrawShop(float _fade) {
    // The fade tints the items only. The colour goes back to white before the tab bar, which
    // slides in instead of fading, and again at the end so that no tint leaks into whatever is
    // drawn next.
    engine::gui::color = engine::Color::White().WithAlpha(_fade);
    DrawItems();
    engine::gui::color = engine::Color::White();
    DrawTabBar(_fade);
    DrawConfirmation();
    engine::gui::color = engine::Color::White();
}

// Draws the selected category. Each item is in one of three states: bought, locked by level, or
// for sale, and only the last one shows a price and can be pressed.
void DecoShop::DrawItems() {
    if (selectedTab < 0 || selectedTab >= static_cast<int>(categories.size())) return;
    const DecoCategory& category = categories[static_cast<size_t>(selectedTab.get())];
    const int coins = Store::IngameStore::coins;
    engine::gui::BeginGroup(category.rectItemGroup);
    for (size_t k = 0; k < category.items.size(); ++k) {
        const DecoShopItem& item = category.items[k];
        engine::gui::BeginGroup(item.rectGroup);
        // A copy, so that putting the item's icon into it leaves the shared style as it was.
        GuiStyle picture = styleItemPicture;
        picture.normal.background = item.icon;
        engine::gui::Label(rectItemPicture, "", picture);
        // Stands in when the scene lists no frames at all; static, because the reference below
        // must outlive the expression. A variation outside the list falls back to the first frame.
        static const GuiStyle kNoFrame;
        const GuiStyle& frame = item.variation >= 0 && item.variation < static_cast<int>(styleItemFrame.size())
                                    ? styleItemFrame[static_cast<size_t>(item.variation)]
                                    : (styleItemFrame.empty() ? kNoFrame : styleItemFrame.front());
        if (item.bought) {
            engine::gui::Label(rectItemFrame, "", frame);
            engine::gui::DrawTexture(rectBought, styleBought.normal.background);
        } else if (IsLocked(item)) {
            engine::gui::Label(rectItemFrame, "", frame);
            engine::gui::Label(rectLocked, "", styleLocked);
            engine::gui::Label(rectLevel, FormatInt(item.level), styleLevel);
        } else {
            const bool affordable = coins >= item.costs;
            // While a confirmation is open or the coins are too few, the frame is drawn as a plain
            // label: it looks the same place-wise but takes no press.
            if (affordable && selectedItem < 0) {
                if (engine::gui::Button(rectItemFrame, "", frame)) {
                    // Only noted here. OnGetFocus checks the price once more before it selects the
                    // item, and the selection is what opens the confirmation.
                    newItem = static_cast<int>(k);
                    FocusManager::RequestFocus(&GetObject(), FocusPriority::Popup);
                }
            } else {
                engine::gui::Label(rectItemFrame, "", frame);
            }
            GuiStyle costs = styleCosts;
            // Black when the wallet covers the price, red when it does not; having exactly the
            // price is enough.
            costs.normal.textColor = affordable ? engine::Color::Black() : engine::Color::Red();
            engine::gui::Label(rectCosts, FormatInt(item.costs), costs);
            engine::gui::Label(rectCoin, "", styleCoin);
        }
        engine::gui::EndGroup();
    }
    engine::gui::EndGroup();
}

// Draws the visible tabs from the start index up to, but not including, the end index, with an
// arrow at either side. An arrow can be pressed only if there are more tabs in its direction.
void DecoShop::DrawTabBar(float _fade) {
    const int count = static_cast<int>(categories.size());
    // Decided before any press of this pass scrolls the bar.
    const int start = m_TabStartIndex;
    const int end = m_TabEndIndex;
    const bool startActive = start >= 1;
    const bool endActive = end < count;
    const float tabWidth = W(styleTabButton);

    // Slides in from the left with the fade: a bar 900 wide at a fade of 0.25 is shifted by -675,
    // and at 1 it stands in its place.
    engine::gui::BeginGroup(rectTabBar.Translated({-(1.0f - _fade) * rectTabBar.width, 0.0f}));
    for (int j = std::max(start, 0); j < end && j < count; ++j) {
        const DecoCategory& category = categories[static_cast<size_t>(j)];
        engine::Rect tab = category.rect;
        // Counted from the first visible tab, not from the category's own index. With an arrow 50
        // wide, tabs 200 wide and start 2, tab 3 is drawn at 250.
        tab.x = rectTabStart.width + tabWidth * static_cast<float>(j - start);
        if (j == selectedTab) {
            engine::gui::DrawTexture(tab, category.texTabH);
        } else {
            GuiStyle button = styleTabButton;
            button.normal.background = category.texTab;
            button.hover.background = button.active.background = category.texTabH;
            // The button comes first in the condition so that it is drawn even while a
            // confirmation is open; in that case its press is ignored.
            if (engine::gui::Button(tab, "", button) && selectedItem < 0) {
                newTab = j;
                FocusManager::RequestFocus(&GetObject(), FocusPriority::Popup);
            }
        }
        if (category.numNew > 0) {
            // The stored marker belongs to the unscrolled bar, so it moves by the same distance as
            // its tab. In the example above tab 3 is stored at 650 and drawn at 250, so its marker
            // moves by -400.
            const engine::Rect marker = category.rectMarker.Translated({tab.x - category.rect.x, 0.0f});
            engine::gui::Label(marker, FormatInt(category.numNew), styleTabMarker);
        }
    }
    if (endActive) {
        // A negative distance scrolls towards later tabs, just as dragging to the left does; one
        // press moves by one tab.
        if (engine::gui::Button(rectTabEnd, "", styleTabEnd)) DragTabBar(-tabWidth);
    } else {
        engine::gui::DrawTexture(rectTabEnd, styleTabEnd.focused.background);
    }
    if (startActive) {
        if (engine::gui::Button(rectTabStart, "", styleTabStart)) DragTabBar(tabWidth);
    } else {
        engine::gui::DrawTexture(rectTabStart, styleTabStart.focused.background);
    }
    engine::gui::EndGroup();
}

void DecoShop::DrawConfirmation() {
    const DecoShopItem* item = SelectedItem();
    // Needs both a started fade and a selected item, since everything below shows that item.
    if (bgBuyCounter <= 0.0f || item == nullptr) return;
    engine::gui::color = engine::Color::Black().WithAlpha(bgBuyCounter * bgBuyAlpha);
    // The dark background has to cover the real screen, so it is drawn without scaling. Scaling
    // must be on again before the dialog, whose rectangles are in scaled GUI units.
    GuiScaling::SetScaling(false);
    engine::gui::DrawTexture({0.0f, 0.0f, GuiScaling::realWidth, GuiScaling::realHeight}, texBuyBG);
    GuiScaling::SetScaling(true);
    engine::gui::color = engine::Color::White();

    engine::gui::BeginGroup(rectRectConfirm);
    engine::gui::Label(rectWndConfirm, LocaManager::GetString("BUY_DECO_CONFIRM"), styleWndConfirm);
    GuiStyle picture = styleConfirmPicture;
    picture.normal.background = item->icon;
    engine::gui::Label(rectConfirmPicture, "", picture);
    engine::gui::DrawTexture(rectConfirmFrame, styleConfirmFrame.normal.background);
    engine::gui::Label(rectConfirmCosts, FormatInt(item->costs), styleConfirmCosts);
    engine::gui::Label(rectConfirmCoin, "", styleConfirmCoin);
    if (engine::gui::Button(rectBtnConfirmYes, "", styleBtnConfirmYes)) {
        // The answer is only noted; OnGetFocus buys or cancels once the focus is granted.
        confirmState = ConfirmState::confirmed;
        FocusManager::RequestFocus(&GetObject(), FocusPriority::Popup);
    }
    if (engine::gui::Button(rectBtnConfirmNo, "", styleBtnConfirmNo)) {
        confirmState = ConfirmState::cancel;
        FocusManager::RequestFocus(&GetObject(), FocusPriority::Popup);
    }
    engine::gui::EndGroup();
}

// --- layout ---------------------------------------------------------------------

void DecoShop::InitGUI() {
    const float width = GuiScaling::scaledWidth;
    const float height = GuiScaling::scaledHeight;
    static const GuiStyle kNoFrame;
    const GuiStyle& frame = styleItemFrame.empty() ? kNoFrame : styleItemFrame.front();
    const int count = static_cast<int>(categories.size());
    const float tabWidth = W(styleTabButton);

    // Only whole tabs are shown. A width of 1000 with two arrows of 50 leaves 900, which fits four
    // tabs of 200; the bar is then 900 wide and starts at x = 50. A tab width of 0 skips the
    // division and counts all categories as fitting.
    const float room = width - W(styleTabStart) - W(styleTabEnd);
    const int fit = tabWidth > 0.0f ? static_cast<int>(std::floor(std::max(0.0f, room) / tabWidth)) : count;
    m_TabItems = std::min(count, fit);
    m_TabStartIndex = 0;
    m_TabEndIndex = m_TabItems;

    const float bar = W(styleTabStart) + W(styleTabEnd) + tabWidth * static_cast<float>(m_TabItems);
    rectTabBar = {(width - bar) / 2.0f, height - H(styleTabButton) - B(styleTabButton), bar, H(styleTabButton)};
    rectTabStart = {0.0f, 0.0f, W(styleTabStart), H(styleTabStart)};
    rectTabEnd = {bar - W(styleTabEnd), 0.0f, W(styleTabEnd), H(styleTabEnd)};

    const float grid = width - L(frame) - R(frame);
    // The first frame style sets the size for every item, whatever its variation. numCols must not
    // be 0, as it divides here and in the row and column below.
    const float column = grid / static_cast<float>(numCols);
    for (int j = 0; j < count; ++j) {
        DecoCategory& category = categories[static_cast<size_t>(j)];
        category.rect = {W(styleTabStart) + tabWidth * static_cast<float>(j), 0.0f, tabWidth, H(styleTabButton)};
        category.rectMarker = StyleRectAt(category.rect, styleTabMarker);
        category.rectItemGroup = {L(frame), 0.0f, grid, height};
        for (size_t k = 0; k < category.items.size(); ++k) {
            DecoShopItem& item = category.items[k];
            // Items fill the grid row by row, each centred in its column. With 3 columns, item 5
            // goes to column 2 (5 % 3) of row 1 (5 / 3), both counted from 0.
            const float x = column * static_cast<float>(k % numCols) + (column - W(frame)) / 2.0f;
            const float y = (H(frame) + B(frame)) * static_cast<float>(k / numCols) + T(frame);
            item.rect = {0.0f, 0.0f, W(frame), H(frame)};
            item.rectGroup = {x, y, W(frame), H(frame)};
        }
    }
    rectItemFrame = {0.0f, 0.0f, W(frame), H(frame)};
    rectItemPicture = StyleRect(styleItemPicture);
    rectBought = StyleRect(styleBought);
    rectLocked = StyleRect(styleLocked);
    rectCoin = StyleRect(styleCoin);
    rectCosts = StyleRect(styleCosts);
    rectLevel = StyleRect(styleLevel);

    const GuiStyle& popup = stylePopupConfirm;
    // Centred first, then moved by the margins: a popup 400 wide with a left margin of 10 on a
    // screen 1000 wide starts at x = 310.
    rectRectConfirm = {(width - W(popup)) / 2.0f + L(popup), (height - H(popup)) / 2.0f + T(popup), W(popup), H(popup)};
    rectWndConfirm = StyleRect(styleWndConfirm);
    rectBtnConfirmYes = LowerRight(rectWndConfirm, styleBtnConfirmYes);
    rectBtnConfirmNo = LowerRight(rectWndConfirm, styleBtnConfirmNo);
    rectConfirmFrame = StyleRect(styleConfirmFrame);
    rectConfirmPicture = StyleRectAt(rectConfirmFrame, styleConfirmPicture);
    rectConfirmCosts = StyleRectAt(rectConfirmFrame, styleConfirmCosts);
    rectConfirmCoin = StyleRectAt(rectConfirmFrame, styleConfirmCoin);
}

// Turns the scroll offset, which is 0 or negative, into the range of visible tabs.
void DecoShop::DragTabBar(float _distance) {
    const int count = static_cast<int>(categories.size());
    const float tabWidth = W(styleTabButton);
    m_TabBarOffset = std::min(0.0f, m_TabBarOffset + _distance);
    // The bar moves in whole tabs, as the cast drops the fraction. With tabs 100 wide, an offset
    // of -250 makes tab 2 the first one.
    m_TabStartIndex = tabWidth > 0.0f ? static_cast<int>(-m_TabBarOffset / tabWidth) : 0;
    m_TabEndIndex = m_TabStartIndex + m_TabItems;
    // Keeps the last page full. With 8 categories and 5 visible tabs, a start of 4 would end at 9,
    // so the range becomes 3 to 8. If all tabs fit, this holds the start at 0.
    if (m_TabEndIndex >= count) {
        m_TabEndIndex = count;
        m_TabStartIndex = count - m_TabItems;
    }
}

// --- presses --------------------------------------------------------------------

void DecoShop::SelectCategory(int _tab) {
    if (_tab < 0 || _tab >= static_cast<int>(categories.size())) return;
    selectedTab = _tab;
    DecoCategory& category = categories[static_cast<size_t>(_tab)];
    for (DecoShopItem& item : category.items) item.isNew = false;
    numNew = numNew - category.numNew;
    category.numNew = 0;
}

// Null when no item is selected or either index is out of range; callers rely on this as their
// only check.
DecoShopItem* DecoShop::SelectedItem() {
    if (selectedTab < 0 || selectedTab >= static_cast<int>(categories.size())) return nullptr;
    std::vector<DecoShopItem>& items = categories[static_cast<size_t>(selectedTab.get())].items;
    if (selectedItem < 0 || selectedItem >= static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<size_t>(selectedItem.get())];
}

// Carries out one noted press per grant, in a fixed order: a tab change, then an answer to the
// confirmation, then a pressed item. The focus is released on every one of these paths.
void DecoShop::OnGetFocus() {
    if (newTab != selectedTab) {
        SelectCategory(newTab);
        // If the wanted tab was out of range, SelectCategory kept the old one. Taking that over
        // ends the request; otherwise each later grant would end up in this branch again.
        newTab = selectedTab.get();
        PlaySound(SoundType::btnTab);
    } else if (confirmState != ConfirmState::undef) {
        DecoShopItem* item = SelectedItem();
        if (confirmState == ConfirmState::confirmed && item != nullptr) {
            // The purchase sound plays only if the coins were really taken.
            if (OnBuy(*item)) PlaySound(SoundType::btnBuy);
        } else {
            PlaySound(SoundType::btnClose);
        }
        // Reset after the purchase, because SelectedItem needs the selection to find the item.
        // Clearing the answer as well keeps the next grant from repeating it.
        selectedItem = -1;
        confirmState = ConfirmState::undef;
    } else if (selectedTab >= 0 && selectedTab < static_cast<int>(categories.size())) {
        const std::vector<DecoShopItem>& items = categories[static_cast<size_t>(selectedTab.get())].items;
        if (newItem >= 0 && newItem < static_cast<int>(items.size())) {
            const DecoShopItem& item = items[static_cast<size_t>(newItem.get())];
            // It may have become too expensive between the press and the grant.
            if (item.bought || Store::IngameStore::coins < item.costs) {
                // Puts the request back to the current selection, so no confirmation opens.
                newItem = selectedItem.get();
            } else {
                selectedItem = newItem.get();
            }
            PlaySound(SoundType::btnStoreItem);
        }
    }
    FocusManager::ReleaseFocus(&GetObject());
}

// --- buying ---------------------------------------------------------------------

bool DecoShop::OnBuy(DecoShopItem& _item) {
    // Charged first: an item the wallet cannot pay for is not handed out.
    if (!Store::IngameStore::AddCoins(-_item.costs)) {
        engine::Log::Warning("DecoShop: " + _item.id + " costs " + FormatInt(_item.costs) +
                             " coins; the wallet holds " + FormatInt(Store::IngameStore::coins));
        return false;
    }
    _item.bought = true;
    if (_item.inventoryItem) {
        Inventory::AddItem(_item.id);
        Inventory::Reload();
    } else {
        DecoObject* decoration = nullptr;
        // Looks for the first registered decoration with this id. A reference that no longer
        // yields an object is skipped.
        for (const engine::Ref<DecoObject>& registered : decoObjects.get()) {
            if (DecoObject* object = registered.Get(); object && object->decoID == _item.id) {
                decoration = object;
                break;
            }
        }
        // Stays null if no decoration matched or it has no camera target; the zoom below is then
        // left out.
        const CameraTarget* target = decoration ? decoration->m_BoughtCameraTarget.Get() : nullptr;
        if (decoration) decoration->GetObject().SetActive(true);
        // Only a decoration closes the popup, so that the park can be seen; after buying an
        // inventory item the shop stays open.
        HUD::ClosePopup(PopupType::decoShop);
        ParkManager* park = ParkManager::instance;
        // With an animal box active, the camera is set free and the box is left before the zoom to
        // the decoration starts.
        if (park && ParkManager::actAnimalBox()) {
            CamControl::SetState(CamState::free, target);
            park->OnLeaveBox();
        }
        if (target) CamControl::ZoomIn(*target, kBoughtZoomSeconds);
    }
    if (const Game* game = Game::instance; game && game->AnalyticsManager) {
        game->AnalyticsManager->Send(AnalyticID::BuyDeco, "level", FormatInt(Progress::level));
    }
    if (ActionCounter* counter = ActionCounter::instance) {
        counter->OnAction(ActionType::buyDeco, AnimalType::none, 1.0f);
    }
    return true;
}

// --- new items and ownership ----------------------------------------------------

void DecoShop::UpdateNew() {
    numNew = 0;
    DecoShop* shop = instance;
    if (shop == nullptr) return;
    for (DecoCategory& category : shop->categories) {
        category.numNew = 0;
        for (DecoShopItem& item : category.items) {
            // Only items that open exactly at the current level become new: at Progress::level 4
            // these are the unbought items of level 5.
            if (!item.bought && item.level == Progress::level + 1) item.isNew = true;
            if (item.isNew) {
                ++category.numNew;
                numNew = numNew + 1;
            }
        }
    }
}

// The icons of the items that open at a level counted from 0: 4 returns those of level 5. Bought
// items are included.
std::vector<std::string> DecoShop::GetNewItemsForLevel(int _level) {
    std::vector<std::string> icons;
    if (const DecoShop* shop = instance) {
        for (const DecoCategory& category : shop->categories) {
            for (const DecoShopItem& item : category.items) {
                if (item.level == _level + 1) icons.push_back(item.icon);
            }
        }
    }
    return icons;
}

// The first item with this id decides. An unknown id, or no shop, reads as not bought.
bool DecoShop::IsDecoBought(std::string_view _id) {
    const DecoShop* shop = instance;
    if (shop == nullptr) return false;
    for (const DecoCategory& category : shop->categories) {
        for (const DecoShopItem& item : category.items) {
            if (item.id == _id) return item.bought;
        }
    }
    return false;
}

bool DecoShop::AddObject(DecoObject* _obj) {
    if (_obj == nullptr) return false;
    // Registered even if it is not bought yet, because OnBuy and ShowBoughtObjects find
    // decorations through this list only.
    decoObjects.get().emplace_back(_obj);
    return IsDecoBought(_obj->decoID);
}

void DecoShop::ShowBoughtObjects() {
    for (const engine::Ref<DecoObject>& registered : decoObjects.get()) {
        if (DecoObject* object = registered.Get()) object->GetObject().SetActive(IsDecoBought(object->decoID));
    }
}

// --- save block -----------------------------------------------------------------

std::string DecoShop::GetSaveData() {
    std::string block;
    for (const DecoCategory& category : categories) {
        for (const DecoShopItem& item : category.items) {
            block += item.bought ? '1' : '0';
            block += item.isNew ? "1|" : "0|";
        }
        block += '&';
    }
    return block;
}

void DecoShop::SetSaveData(int _version, const std::string& _in) {
    const std::vector<std::string_view> parts =
        _version == 0 || _in.empty() ? std::vector<std::string_view>{} : SplitFields(_in, '&');
    // Every entry is a bought flag and a new flag (an empty one is skipped). A
    // block with anything else is not the shop's: reading it would lose every
    // purchase at the next save, so the load fails and the stored save stays.
    for (size_t i = 0; i < parts.size(); ++i) {
        for (std::string_view entry : SplitFields(parts[i], '|')) {
            if (entry.size() <= 2 && entry.find_first_not_of("01") == std::string_view::npos) continue;
            throw SaveFormatError("DecoShop: entry " + Quoted(entry) + " of category " +
                                  FormatInt(static_cast<int>(i)) + " is no pair of flags");
        }
    }
    numNew = 0;
    for (DecoCategory& category : categories) category.numNew = 0;
    // For version 0 or an empty block only the counts were reset; the items keep their flags.
    if (parts.empty()) return;
    // Reads only as far as both the block and the scene go: surplus entries are ignored, and items
    // without an entry keep their flags.
    for (size_t i = 0; i < parts.size() && i < categories.size(); ++i) {
        if (parts[i].empty()) continue;
        DecoCategory& category = categories[i];
        const std::vector<std::string_view> entries = SplitFields(parts[i], '|');
        for (size_t j = 0; j < entries.size() && j < category.items.size(); ++j) {
            const std::string_view entry = entries[j];
            if (entry.empty()) continue;
            DecoShopItem& item = category.items[j];
            item.bought = entry[0] == '1';
            // An entry with a single flag sets only the purchase and leaves the new mark alone.
            if (entry.size() > 1) item.isNew = entry[1] == '1';
            if (item.isNew) {
                ++category.numNew;
                numNew = numNew + 1;
            }
        }
    }
    // Decorations may have registered before the load, so their visibility is brought in line with
    // the flags just read.
    ShowBoughtObjects();
}
