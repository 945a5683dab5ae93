/*
 * Drives the store screen. Static calls reach the scene object through instance, which Awake sets
 * and OnDestroy drops. The state moves between off, start and store in SetState, which also sets
 * the canvas order, the animator flags and the visibility callback. Show has the store rebuild its
 * list before the panel opens; a list handed to ShowList replaces the entries and then updates the
 * selection panel. Clicks enter at OnClick and lead to a purchase request, to Show or to Close.
 */
#include "hud/store/ingame_store_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/template_object.h"
#include "engine/core/world.h"
#include "engine/ui/grid_layout_group.h"
#include "game/core/game.h"
#include "game/core/save_values.h"
#include "game/progress/analytics_manager.h"
#include "hud/store/ingame_store.h"
#include "hud/store/ingame_store_button.h"
#include "hud/store/ingame_store_entry.h"
#include "hud/store/ingame_store_selection.h"
#include "shell/focus/focus_manager.h"
#include "shell/loca/loca_manager.h"

namespace Store {
namespace {

// Searching resumes behind the inserted text, so a replacement that contains the token is not
// replaced again. _from must not be empty.
void ReplaceAll(std::string& _text, std::string_view _from, const std::string& _to) {
    for (size_t at = _text.find(_from); at != std::string::npos; at = _text.find(_from, at + _to.size())) {
        _text.replace(at, _from.size(), _to);
    }
}

void Hide(const engine::Ref<engine::Object>& _object) {
    if (engine::Object* object = _object.Get()) object->SetActive(false);
}

} // namespace

// --- lifecycle ------------------------------------------------------------------

void IngameStoreUI::Awake() {
    // Set first, because SetNumNewItems and UpdateCoins find their labels through instance.
    instance = this;
    listEntries.clear();
    SetNumNewItems(0);
    animator = GetComponent<engine::Animator>();
    if (engine::Object* entry = entryTemplate.Get()) entry->SetActive(false);
    UpdateCoins();
}

void IngameStoreUI::OnDestroy() {
    // A newer screen may have taken over instance in its own Awake; it must not be cleared then.
    if (instance.get() == this) instance = nullptr;
}

// --- showing ----------------------------------------------------------------------

void IngameStoreUI::Show() { Show(""); }

void IngameStoreUI::Show(const std::string& _item) {
    // The list is rebuilt before the panel opens, with _item first; an empty _item gives the order
    // that starts with what is for sale.
    if (IngameStore* store = IngameStore::instance) store->UpdateBundles(_item, false);
    SetState(StoreState::store, true);
    if (const Game* game = Game::instance; game && game->AnalyticsManager) {
        game->AnalyticsManager->Send(AnalyticID::ShopButton);
    }
}

void IngameStoreUI::Close() {
    const engine::Animator* stateAnimator = animator.get().Get();
    // The start flag survives the store state, as SetState changes it only for start and off; it
    // tells whether closing falls back to the start button or to off.
    SetState(stateAnimator && stateAnimator->GetBool("start") ? StoreState::start : StoreState::off, false);
    SetNumNewItems(0);
}

void IngameStoreUI::ShowStartButton(bool _show) { SetState(_show ? StoreState::start : StoreState::off, false); }

// Also true while only the start button shows.
bool IngameStoreUI::IsStoreActive() { return state != StoreState::off; }

void IngameStoreUI::LockStartButton(bool _lock) {
    const IngameStoreUI* ui = instance;
    engine::Object* start = ui ? ui->btnStart.Get() : nullptr;
    if (auto* button = start ? start->GetComponent<engine::ui::Button>() : nullptr) button->SetInteractable(!_lock);
}

void IngameStoreUI::SetState(StoreState _state, bool _activateHeader) {
    IngameStoreUI* ui = instance;
    if (ui == nullptr) return;
    // Ahead of the same-state return below, so a repeated call still sets the drawing order.
    if (engine::ui::Canvas* canvas = ui->canvasSetOrder.Get()) {
        canvas->sortingOrder = _state == StoreState::store ? ui->canvasOrderFront : ui->canvasOrderBack;
    }
    const StoreState old = state;
    engine::Log::Info("IngameStore: state from " + EnumToString(old) + " to " + EnumToString(_state));
    if (old == _state) return;
    if (_activateHeader) Hide(ui->specialEntry);
    if (engine::Animator* stateAnimator = animator.get().Get()) {
        // With no item available the flag is left as it was, so the start button is not newly
        // raised, though state still becomes start.
        if (_state == StoreState::start && IngameStore::numItemsAvailable > 0) stateAnimator->SetBool("start", true);
        if (_state == StoreState::off) stateAnimator->SetBool("start", false);
        stateAnimator->SetBool("store", _state == StoreState::store);
    }
    if (_state == StoreState::store) {
        // A hide still waiting from a quick close must not unhide the HUD over the open panel.
        ui->StopRoutine(ui->hideRoutine_);
        visible = true;
        // The local copy keeps the function alive even if it registers another callback while
        // running. state is assigned only at the end, so the callback still sees the old one.
        if (const IngameStoreVisibilityDelegate callback = IngameStore::storeVisibilityCallback; callback) {
            callback(true);
        }
    } else if (old == StoreState::store) {
        // Only leaving the store starts the wait; moves between start and off do not touch
        // visibility. The handle is kept so that reopening can stop it.
        ui->hideRoutine_ = ui->StartRoutine(ui->HideLater());
    }
    state = _state;
}

// For hideDelay seconds after closing, visible stays true; then it drops and the callback hears
// false.
engine::Routine IngameStoreUI::HideLater() {
    co_await engine::Seconds{hideDelay};
    engine::Log::Info("StartVisibilityCallbackTimer done");
    visible = false;
    if (const IngameStoreVisibilityDelegate callback = IngameStore::storeVisibilityCallback; callback) callback(false);
}

// --- what the store tells it --------------------------------------------------------

void IngameStoreUI::UpdateCoins() {
    const IngameStoreUI* ui = instance;
    // Does nothing without a screen; Awake calls this too, so a screen created later starts with
    // the current wallet.
    if (engine::ui::Text* text = ui ? ui->textCoins.Get() : nullptr) text->text = FormatInt(IngameStore::coins);
}

void IngameStoreUI::SetNumNewItems(int _num) {
    const IngameStoreUI* ui = instance;
    if (ui == nullptr) return;
    engine::ui::Text* badge = ui->textNewItemsNotifier.Get();
    if (badge == nullptr) {
        engine::Log::Error("IngameStore - SetNumNewItems: no textNewItemsNotifier found!");
        return;
    }
    // The parent object is switched, not the label alone, so whatever else it holds disappears
    // with the number at 0.
    if (engine::Transform* parent = badge->GetTransform().Parent()) parent->GetObject().SetActive(_num > 0);
    badge->text = FormatInt(_num);
}

void IngameStoreUI::ShowList(const StoreList& _list) {
    if (instance.get() == nullptr) return;
    ClearList();
    // Entries must exist before SetSelection, which searches them for the one to highlight.
    for (const StoreListEntry& entry : _list.entries) AddEntry(entry.id, entry.icon, entry.title, entry.owned, 0);
    if (_list.boughtView) {
        // selection is empty here: the panel keeps its item and only changes to the owned view,
        // and no new entry is highlighted.
        OnPurchase();
    } else {
        SetSelection(_list.selection, true);
    }
}

void IngameStoreUI::ClearList() {
    IngameStoreUI* ui = instance;
    if (ui == nullptr) return;
    engine::Log::Info("IngameStore: ClearList");
    Hide(ui->specialEntry);
    for (const engine::Ref<IngameStoreEntry>& entry : ui->listEntries) {
        if (IngameStoreEntry* alive = entry.Get()) engine::Destroy(&alive->GetObject());
    }
    ui->listEntries.clear();
}

IngameStoreEntry* IngameStoreUI::AddEntry(const std::string& _id, const std::string& _icon, const std::string& _title,
                                          bool _owned, int /*_timer*/) {
    IngameStoreUI* ui = instance;
    if (ui == nullptr) return nullptr;
    const engine::Object* entryTemplate = ui->entryTemplate.Get();
    if (entryTemplate == nullptr) {
        engine::Log::Error("IngameStoreUI AddEntry: the entry template is gone");
        return nullptr;
    }
    engine::ui::RectTransform* list = ui->panel.Get();
    engine::Object* copy = engine::Clone(*entryTemplate, list ? &list->GetTransform() : nullptr);
    auto* entry = copy ? copy->GetComponent<IngameStoreEntry>() : nullptr;
    if (entry == nullptr) {
        engine::Log::Error("IngameStoreUI AddEntry: the entry template has no IngameStoreEntry");
        if (copy) engine::Destroy(copy);
        return nullptr;
    }
    copy->SetActive(true);
    entry->Init(_id, _icon, _title, _owned);
    engine::Log::Info("IngameStore AddEntry: " + _id + " " + _title);
    ui->listEntries.emplace_back(entry);
    // The list grows with the entry just added: cells of 200 with spacing 10 and left padding 48
    // give (200 + 10) * 3 + 48 = 678 for three entries.
    if (const auto* grid = list ? list->GetComponent<engine::ui::GridLayoutGroup>() : nullptr) {
        const float width = (grid->cellSize.x + grid->spacing.x) * static_cast<float>(ui->listEntries.size()) +
                            static_cast<float>(grid->padding.left);
        list->SetSize({width, list->LocalRect().height});
    }
    return entry;
}

void IngameStoreUI::RemoveEntry(const std::string& _id) {
    IngameStoreUI* ui = instance;
    if (ui == nullptr) return;
    const auto found = std::find_if(ui->listEntries.begin(), ui->listEntries.end(),
                                    [&](const engine::Ref<IngameStoreEntry>& _entry) {
                                        const IngameStoreEntry* entry = _entry.Get();
                                        return entry && entry->id == _id;
                                    });
    if (found != ui->listEntries.end()) ui->listEntries.erase(found);
}

void IngameStoreUI::SetSelection(const std::string& _id, bool _selectButton) {
    IngameStoreUI* ui = instance;
    if (ui == nullptr) return;
    if (_id.empty()) {
        engine::Log::Error("IngameStoreUI SetSelection unknown");
        return;
    }
    if (IngameStoreSelection* panel = ui->selection.Get()) panel->SetData(_id);
    // False comes from IngameStoreEntry::OnClick, which has highlighted itself already; ShowList
    // passes true.
    if (!_selectButton) return;
    for (const engine::Ref<IngameStoreEntry>& entry : ui->listEntries) {
        if (IngameStoreEntry* alive = entry.Get(); alive && alive->id == _id) {
            alive->Select();
            return;
        }
    }
}

void IngameStoreUI::OnPurchase() {
    const IngameStoreUI* ui = instance;
    if (IngameStoreSelection* panel = ui ? ui->selection.Get() : nullptr) panel->OnPurchase();
}

void IngameStoreUI::ShowNoCoinsWindow() {
    const IngameStoreUI* ui = instance;
    if (ui == nullptr) return;
    std::string text = LocaManager::GetString("STORE_NOCOINS");
    const IngameStoreSelection* panel = ui->selection.Get();
    const engine::ui::Text* costs = panel ? panel->textBtnBuyCoins.Get() : nullptr;
    const engine::ui::Text* coins = ui->textCoins.Get();
    // Both numbers are copied from labels on the screen; a missing label puts an empty text in
    // place of its token.
    ReplaceAll(text, "%COSTS%", costs ? costs->text : std::string());
    ReplaceAll(text, "%COINS%", coins ? coins->text : std::string());
    if (engine::ui::Text* window = ui->textWindowNoCoins.Get()) window->text = text;
    if (engine::Object* window = ui->windowNoCoins.Get()) window->SetActive(true);
}

// FitToScreen passes its inset less kGridInsetGap; 48.5 becomes 48 and 49.5 becomes 50.
void IngameStoreUI::SetScrollOffset(float _offset) {
    const IngameStoreUI* ui = instance;
    const engine::ui::RectTransform* list = ui ? ui->panel.Get() : nullptr;
    auto* grid = list ? list->GetComponent<engine::ui::GridLayoutGroup>() : nullptr;
    if (grid == nullptr) {
        engine::Log::Error("IngameStoreUI SetScrollOffset: the list has no grid layout");
        return;
    }
    // Halves go to the even neighbour.
    grid->padding.left = static_cast<int>(std::nearbyint(_offset));
}

// --- controls ---------------------------------------------------------------------

void IngameStoreUI::OnClick(engine::Object* _clicked) {
    if (_clicked == nullptr) {
        engine::Log::Error("IngameStoreUI: OnClick(null)");
        return;
    }
    // A focus lock blocks the start button but not the open store, where buying and closing must
    // keep working.
    if (FocusManager::IsLocked() && state != StoreState::store) {
        engine::Log::Info("IngameStoreUI: OnClick, but FocusManager is locked!");
        return;
    }
    if (const auto* button = _clicked->GetComponent<IngameStoreButton>()) {
        IngameStore::OnBuy(button->id, button->coinButton);
    } else if (_clicked == btnStart.Get()) {
        Show();
    } else if (_clicked == btnClose.Get()) {
        Close();
    }
}

void IngameStoreUI::CloseNoCoinsWindow() { Hide(windowNoCoins); }

void IngameStoreUI::SelectLater(engine::Object* _object) { StartRoutine(SelectAfterDelay(_object)); }

// Takes a handle by value, since the object may be destroyed during the wait; the selection then
// ends up empty.
engine::Routine IngameStoreUI::SelectAfterDelay(engine::Ref<engine::Object> _object) {
    co_await engine::Seconds{1.0f};
    if (engine::ui::EventSystem* events = eventSystem.Get()) {
        // Cleared first so that the next call is a change even if the object was already selected.
        events->SetSelectedGameObject(nullptr);
        events->SetSelectedGameObject(_object.Get());
    }
}

} // namespace Store
