// hud/store/ingame_store_ui.h - the store screen: the retained-UI face of
// the coin store.
//
// A canvas whose animator shows, in the start state, a store button with a
// badge of the items for sale on the start screen and, in the store state,
// the store panel: a horizontal list of the catalogue's entries, the
// selection panel, the coin count and a window for too few coins. The store
// (IngameStore) fills the list and forwards purchases. While the panel is
// open the store's visibility callback keeps the HUD hidden and the focus
// locked; it hears of the closing `hideDelay` seconds after the panel closes,
// while the closing animation plays.
//
//   Store::IngameStoreUI::ShowStartButton(true);       // the HUD, on the start screen
//   Store::IngameStoreUI::Show();                      // the HUD's store button, the start button
//   Store::IngameStoreUI::Show("animals_arctic");      // with that item chosen
//   Store::IngameStoreUI::Close();                     // back to the start button, or off
//   closeButton->onClick.AddListener([ui, close] { ui->OnClick(close); });
//
// The animator on the component's object has the bools "start" and "store";
// its states decide what the canvas shows. "start" becomes true only while
// items are for sale, so without any the start button never shows. One live
// instance; every class-wide operation does nothing without it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/enum_names.h"

namespace Store {

class IngameStoreEntry;
class IngameStoreSelection;
struct StoreList;

class IngameStoreUI : public engine::Component {
public:
    enum class StoreState : int32_t {
        off = 0,      // nothing shown
        start = 1,    // the start screen's store button
        store = 2,    // the store panel
    };

    // --- scene settings -------------------------------------------------------------
    float hideDelay = 1.0f;                            // seconds from closing to the HUD's return
    engine::Ref<engine::Object> entryTemplate;         // a template object (engine::LoadTemplate)
    engine::Ref<engine::Object> specialEntry;          // hidden whenever the list is rebuilt or the panel opens
    engine::Ref<engine::ui::Text> textCoins;
    engine::Ref<engine::ui::EventSystem> eventSystem;
    engine::Ref<engine::ui::Canvas> canvasSetOrder;    // drawn in front while the panel is open
    int canvasOrderFront = 2;
    int canvasOrderBack = 0;
    engine::Ref<IngameStoreSelection> selection;
    engine::Ref<engine::ui::RectTransform> panel;      // the list's container
    engine::Ref<engine::Object> btnStart;
    engine::Ref<engine::Object> btnClose;
    engine::Ref<engine::Object> windowNoCoins;
    engine::Ref<engine::ui::Text> textWindowNoCoins;
    engine::Ref<engine::ui::Text> textNewItemsNotifier;   // its parent object is the badge

    // --- run-time ---------------------------------------------------------------------
    std::vector<engine::Ref<IngameStoreEntry>> listEntries;

    static inline engine::ClassStatic<IngameStoreUI*> instance{nullptr};
    static inline engine::ClassStatic<StoreState> state{StoreState::off};
    static inline engine::ClassStatic<bool> visible{false};              // cleared by the delayed callback
    static inline engine::ClassStatic<engine::Ref<engine::Animator>> animator{};

    // --- showing ------------------------------------------------------------------------
    static void Show();                                // the list without a chosen item; ShopButton event
    static void Show(const std::string& _item);        // the same with the item chosen
    static void Close();                               // start (while "start" is set) or off; badge 0
    static void ShowStartButton(bool _show);           // start or off
    [[nodiscard]] static bool IsStoreActive();         // start button or panel shown
    static void LockStartButton(bool _lock);

    // --- what the store tells it ----------------------------------------------------------
    static void UpdateCoins();                         // the coin text shows the wallet
    static void SetNumNewItems(int _num);              // the badge; hidden at 0
    static void ShowList(const StoreList& _list);      // the list and its selection, as the store sorted them
    static void ClearList();
    static IngameStoreEntry* AddEntry(const std::string& _id, const std::string& _icon, const std::string& _title,
                                      bool _owned, int _timer);
    static void RemoveEntry(const std::string& _id);   // out of the list; the object stays
    // Shows the item in the selection panel; with `_selectButton` also highlights its entry.
    static void SetSelection(const std::string& _id, bool _selectButton);
    static void OnPurchase();                          // the selection panel's owned view
    static void ShowNoCoinsWindow();
    static void SetScrollOffset(float _offset);        // the list grid's left padding

    // --- controls -----------------------------------------------------------------------------
    void OnClick(engine::Object* _clicked);            // start, close and buy buttons
    void OnClose() { Close(); }
    void CloseNoCoinsWindow();
    void DeactivateAnimator() {}                       // an animation event's hook
    // Selects the object for pad and keys, one second from now.
    void SelectLater(engine::Object* _object);

    void Awake() override;
    void OnDestroy() override;

private:
    static void SetState(StoreState _state, bool _activateHeader);
    engine::Routine HideLater();
    engine::Routine SelectAfterDelay(engine::Ref<engine::Object> _object);

    engine::RoutineHandle hideRoutine_;
};

} // namespace Store

template <>
struct EnumNames<Store::IngameStoreUI::StoreState> {
    using S = Store::IngameStoreUI::StoreState;
    static constexpr auto members =
        std::to_array<EnumMember<S>>({{S::off, "off"}, {S::start, "start"}, {S::store, "store"}});
};
static_assert(IsSequentialFromZero<Store::IngameStoreUI::StoreState>());
