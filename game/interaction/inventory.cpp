/*
 * Runs the item bar: it filters the items by tab and by the animal in the entered box, draws a
 * window of them, and turns presses into drags that end on the box. LoadTab rebuilds actItems as
 * pointers into items, and offset selects the part shown. A press or button click stores what was
 * hit and bids for the focus; OnGetFocus carries it out once granted. A granted drag keeps the
 * focus until the finger lifts or CancelDrag runs, while button clicks give it back at once.
 * Static calls reach the bar through instance and do nothing, or return a neutral value, without
 * one.
 */
#include "game/interaction/inventory.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/image/texture.h"
#include "game/animals/animal_box.h"
#include "game/core/game.h"
#include "game/core/save_values.h"
#include "game/core/savegame.h"
#include "game/park/park_manager.h"
#include "game/progress/tutorial.h"
#include "hud/gui/gui_scaling.h"
#include "hud/hud/hud.h"
#include "shell/focus/focus_manager.h"

namespace {

// The GUI's hit tests include the far edges.
bool ContainsInclusive(const engine::Rect& _r, glm::vec2 _p) {
    return _p.x >= _r.x && _p.y >= _r.y && _p.x <= _r.XMax() && _p.y <= _r.YMax();
}

// Margins serve as a position here, not as spacing: left 20, top 5 and a fixed size of 60 x 40
// give the rect {20, 5, 60, 40}, relative to the bar's corner.
engine::Rect FromMargins(const engine::gui::GuiStyle& _style) {
    return {static_cast<float>(_style.margin.left), static_cast<float>(_style.margin.top), _style.fixedWidth,
            _style.fixedHeight};
}

// The items the tutorial shows on the deco tab; everything else is medication.
bool HighlightsOnDecoTab(ItemType _type) {
    switch (_type) {
    case ItemType::water:
    case ItemType::food:
    case ItemType::litter:
    case ItemType::snack:
    case ItemType::deco_food:
    case ItemType::deco_water:
    case ItemType::deco_sleep:
        return true;
    default:
        return false;
    }
}

// What choosing a tab reports to the tutorial.
ActionType TabAction(ItemTab _tab) {
    switch (_tab) {
    case ItemTab::deco: return ActionType::inventoryTabDeco;
    case ItemTab::med: return ActionType::inventoryTabMed;
    default: return ActionType::inventoryTabStd;
    }
}

} // namespace

Inventory::Inventory() { instance = this; }

// The check matters when a second bar was constructed before this one is destroyed: instance then
// already points to the newer one and must keep doing so.
Inventory::~Inventory() {
    if (instance.get() == this) instance = nullptr;
}

// --- lifecycle ----------------------------------------------------------------

void Inventory::Awake() {
    if (engine::Transform* parent = GetTransform().Parent()) engine::DontDestroyOnLoad(&parent->GetObject());
    dragItemIndex = -1;
    dragFinger = -1;
    dragActive = false;
    // Sets the starting state before the bar registers with the savegame. SetSaveData can only add
    // to it, so an item that is free stays available whatever its stored flag says.
    for (ItemData& item : items) item.available = item.free;
    Layout();
    SetOffset(0);
    ResetHighlight();
    Receive(FocusManager::kGetFocusMessage, [this] { OnGetFocus(); });
    Savegame::AddClass(this);
}

void Inventory::OnEnable() {
    fingerDown_.Link(this, &engine::FingerDownRecognizer::onFingerDown,
                     [this](const engine::FingerEvent& e) { OnFingerDown(e); });
    fingerUp_.Link(this, &engine::FingerUpRecognizer::onFingerUp, [this](const engine::FingerEvent& e) { OnFingerUp(e); });
    drag_.Link(this, &engine::DragRecognizer::onDrag, [this](const engine::DragGesture& g) { OnDrag(g); });
}

void Inventory::OnDisable() {
    fingerDown_.Unlink();
    fingerUp_.Unlink();
    drag_.Unlink();
}

// Computes every rect once from the styles, so they must be set before Awake, and a later change
// of the styles or the scaled screen size needs another call. The two bar positions are on the
// virtual screen; arrows, tabs, slots and marker are relative to the bar's corner and slide with
// it. With a scaled height of 768 and a bar 150 high, the bar rests at y = 618 and hides at 768 +
// kOffScreenGap.
void Inventory::Layout() {
    const float w = styleBG.fixedWidth;
    const float h = styleBG.fixedHeight + static_cast<float>(styleBG.margin.Vertical());
    const float x = (GuiScaling::scaledWidth - w) / 2.0f;
    const engine::Rect on{x, GuiScaling::scaledHeight - h, w, h};
    const engine::Rect off{x, GuiScaling::scaledHeight + kOffScreenGap, w, h};
    inventoryPos = UIpos(on, off, kFadeSpeed, false);

    rectArrows[0] = FromMargins(styleArrows[0]);
    rectBG = {0.0f, static_cast<float>(styleBG.margin.top), styleBG.fixedWidth, styleBG.fixedHeight};
    const engine::gui::GuiStyle& next = styleArrows[1];
    // The next arrow is measured from the bar's right edge: a bar 800 wide, an arrow 50 wide and a
    // right margin of 10 put it at x = 740.
    rectArrows[1] = {rectBG.width - next.fixedWidth - static_cast<float>(next.margin.right),
                     static_cast<float>(next.margin.top), next.fixedWidth, next.fixedHeight};
    for (int t = 0; t < kNumTabs; ++t) rectTabs[static_cast<size_t>(t)] = FromMargins(styleTabs[static_cast<size_t>(t)]);
    itemRects.clear();
    for (int s = 0; s < numEntries; ++s) {
        // Slots repeat every itemSpacing + fixedWidth. With a spacing of 10 and a width of 80,
        // slots 0, 1 and 2 start 0, 90 and 180 units after the first.
        itemRects.push_back({rectBG.x + itemOffset.x + (itemSpacing + itemStyle.fixedWidth) * static_cast<float>(s),
                             rectBG.y + itemOffset.y, itemStyle.fixedWidth, itemStyle.fixedHeight});
    }
    rectItemMarker = FromMargins(styleItemMarker);
}

void Inventory::Update() {
    inventoryPos.Update();
    // This is the phase, in radians, of the sine that DrawItems uses for the pulse, so
    // itemHighlightSpeed is radians per second; about 6.28 gives one pulse a second.
    highlightCounter += itemHighlightSpeed * engine::Time::DeltaTime();
}

// --- showing ------------------------------------------------------------------

void Inventory::Show(bool _show) {
    // An open store blocks showing but never hiding. The overload that names a tab has no such
    // check.
    if (_show && HUD::IsStoreVisible()) return;
    if (Inventory* self = instance) self->Slide(_show, self->activeTab);
}

void Inventory::Show(bool _show, ItemTab _tab) {
    if (Inventory* self = instance) self->Slide(_show, _tab);
}

// The list is refilled on showing only if a box is entered, since the filter needs its animal.
// Hiding the bar in the middle of a drag cancels the drag, so the focus is not kept by a bar that
// has gone.
void Inventory::Slide(bool _show, ItemTab _tab) {
    inventoryPos.SetOnOff(_show);
    if (_show && ParkManager::actAnimalBox()) LoadTab(_tab);
    if (!_show && dragActive) CancelDrag();
}

void Inventory::ReleaseItem() {
    if (Inventory* self = instance; self && self->dragActive) self->CancelDrag();
}

// Ends a drag without using the item. The callers check dragActive first, so the focus released
// here is the one the drag holds.
void Inventory::CancelDrag() {
    dragActive = false;
    dragItemIndex = -1;
    // Nothing is dragged any more, so nothing in the box may glow for it.
    if (AnimalBox* box = ParkManager::actAnimalBox()) box->OnItemDrop();
    FocusManager::ReleaseFocus(&GetObject());
}

bool Inventory::IsAtPosition() {
    const Inventory* self = instance;
    return self && self->inventoryPos.IsReady();
}

bool Inventory::IsVisible() {
    const Inventory* self = instance;
    return self && self->inventoryPos.IsVisible();
}

float Inventory::GetMoveProgress() {
    const Inventory* self = instance;
    return self ? self->inventoryPos.GetProgress() : 0.0f;
}

// --- the list -----------------------------------------------------------------

void Inventory::Reload(ItemTab _tab) {
    if (Inventory* self = instance) self->LoadTab(_tab);
}

void Inventory::Reload() {
    if (Inventory* self = instance) self->LoadTab(self->activeTab);
}

// Rebuilds the list for the entered box; without a box it becomes empty. A value outside the tabs
// leaves everything as it was. actItems points into items, so items must not grow or be reordered
// while the list is in use.
void Inventory::LoadTab(ItemTab _tab) {
    if (static_cast<int>(_tab) >= kNumTabs || static_cast<int>(_tab) < 0) return;
    actItems.clear();
    if (const AnimalBox* box = ParkManager::actAnimalBox()) {
        for (ItemData& item : items) {
            if (!item.available || item.tab != _tab) continue;
            // The mark is taken from the box on every load, which is why a list shown after a drop
            // has to be loaded again to display it correctly.
            item.inUse = IsItemTypeDeco(item.type) && box->IsDecoPresent(item.id);
            if (item.Suits(box->animalType)) actItems.push_back(&item);
        }
    }
    if (_tab == activeTab) {
        // Reloading the same tab keeps the scroll position but clamps it again, because the list
        // may have become shorter: with 4 slots, offset 6 of 10 items becomes 4 when 8 remain.
        // Another tab starts at 0.
        SetOffset(offset);
    } else {
        activeTab = _tab;
        SetOffset(0);
    }
}

// Keeps the window filled: with 10 items and 4 slots the largest offset is 6, so a request for 9
// gives 6. A negative request, or fewer items than slots, gives 0. Callers can therefore pass
// unchecked values.
void Inventory::SetOffset(int _offset) {
    Inventory* self = instance;
    if (!self) return;
    const int count = static_cast<int>(self->actItems.size());
    self->offset = _offset >= 0 && count >= self->numEntries ? std::min(_offset, count - self->numEntries) : 0;
}

void Inventory::ScrollToItem(const std::string& _itemId) {
    if (const ItemData* item = GetItemData(_itemId)) ScrollToItem(*item);
}

void Inventory::ScrollToItem(const ItemData& _item) {
    Inventory* self = instance;
    if (!self) return;
    // Loading comes first because the index searched for below is a position in the filtered list,
    // not in items. If the item is unavailable or does not suit the animal, the tab still changes
    // but no scrolling to it follows.
    self->LoadTab(_item.tab);
    for (size_t i = 0; i < self->actItems.size(); ++i) {
        if (self->actItems[i]->id == _item.id) {
            // The item lands in the first slot unless it is near the end: index 9 of 10 with 4
            // slots clamps to offset 6, which shows it in the last slot.
            SetOffset(static_cast<int>(i));
            return;
        }
    }
}

// --- items --------------------------------------------------------------------

ItemData* Inventory::GetItemData(const std::string& _itemId) {
    Inventory* self = instance;
    if (!self) return nullptr;
    for (ItemData& item : self->items) {
        if (item.id == _itemId) return &item;
    }
    return nullptr;
}

void Inventory::AddItem(const std::string& _itemId) {
    if (ItemData* item = GetItemData(_itemId)) item->available = true;
}

ItemStatsType Inventory::GetStatsType(const std::string& _itemId) {
    const ItemData* item = GetItemData(_itemId);
    return item ? item->statsType : ItemStatsType::undef;
}

// A range test on the enum order: deco_food must stay the first and deco_std the last of the
// decoration types, with no other type between them.
bool Inventory::IsItemTypeDeco(ItemType _type) {
    return _type >= ItemType::deco_food && _type <= ItemType::deco_std;
}

// Null while a press still waits for the focus; the item is reported from the grant until the drag
// ends.
const ItemData* Inventory::GetDragItem() {
    const Inventory* self = instance;
    return self && self->dragActive ? self->PressedItem() : nullptr;
}

// The index refers to actItems, which any reload can shorten, so it is checked on each use instead
// of being trusted from the time of the press.
ItemData* Inventory::PressedItem() const {
    if (dragItemIndex < 0 || dragItemIndex >= static_cast<int>(actItems.size())) return nullptr;
    return actItems[static_cast<size_t>(dragItemIndex)];
}

// --- tutorial -----------------------------------------------------------------

void Inventory::SetHighlight(const std::string& _itemId) {
    Inventory* self = instance;
    if (!self) return;
    for (ItemData& item : self->items) item.highlight = false;
    // Set even when the id is empty or unknown. No item is then highlighted, so DrawItems dims all
    // of them and OnFingerDown accepts none, until ResetHighlight lifts the lock.
    self->isItemHighlighted = true;
    if (_itemId.empty()) return;
    ItemData* item = GetItemData(_itemId);
    if (!item) return;
    item->highlight = true;
    self->LoadTab(HighlightsOnDecoTab(item->type) ? ItemTab::deco : ItemTab::med);
}

void Inventory::ResetHighlight() {
    Inventory* self = instance;
    if (!self) return;
    for (ItemData& item : self->items) item.highlight = false;
    self->isItemHighlighted = false;
}

glm::vec2 Inventory::GetButtonCenter(TutorialTarget _target) {
    const Inventory* self = instance;
    if (!self || _target != TutorialTarget::tabFood) return glm::vec2(0.0f);
    // Uses the bar's resting place, not its current one, so the result is the same while the bar
    // is still sliding in. Targets other than tabFood give (0, 0).
    return self->inventoryPos.rectOn.Position() + self->rectTabs[static_cast<size_t>(ItemTab::std)].Center();
}

glm::vec2 Inventory::GetFlyTarget() {
    const Inventory* self = instance;
    return self ? self->rectBG.Center() : glm::vec2(0.0f);
}

// --- gestures and focus -------------------------------------------------------

glm::vec2 Inventory::ToVirtual(glm::vec2 _finger) {
    const float factor = GuiScaling::factor;
    return glm::vec2(_finger.x, GuiScaling::realHeight - _finger.y) / factor;
}

bool Inventory::IsOver(glm::vec2 _finger) const { return inventoryPos.IsIn(ToVirtual(_finger)); }

// Finds the slot under the finger and bids for the focus; the drag itself starts in OnGetFocus.
// The loop stops at the last item, so empty slots are never picked. A drag in progress ignores
// further fingers.
void Inventory::OnFingerDown(const engine::FingerEvent& _finger) {
    if (dragActive) return;
    const glm::vec2 p = ToVirtual(_finger.position);
    if (!inventoryPos.IsIn(p)) return;
    // The slot rects are relative to the bar, so they are moved by its current position, which
    // also makes them match while the bar slides.
    const glm::vec2 bar = inventoryPos.rectCurrent.Position();
    const int count = static_cast<int>(actItems.size());
    for (int s = 0; s < numEntries && offset + s < count; ++s) {
        if (!ContainsInclusive(itemRects[static_cast<size_t>(s)].Translated(bar), p)) continue;
        // While the tutorial highlights, items without the highlight cannot be picked up.
        if (isItemHighlighted && !actItems[static_cast<size_t>(offset + s)]->highlight) continue;
        // An index into the whole filtered list, not a slot number: slot 2 at offset 6 is item 8.
        dragItemIndex = offset + s;
        FocusManager::RequestFocus(&GetObject(), FocusPriority::InventoryItem);
        dragItemPosition = {_finger.position.x, GuiScaling::realHeight - _finger.position.y};
        dragFinger = _finger.finger;
        return;
    }
}

// The granted priority tells which bid was won: InventoryItem starts the drag of the pressed item,
// UI carries out the button kept in selectedButton.
void Inventory::OnGetFocus() {
    switch (FocusManager::GetFocusPriority()) {
    case FocusPriority::InventoryItem: {
        ItemData* item = PressedItem();
        // The list changed between the press and the grant, or a popup came up.
        if (!item || HUD::IsPopupActive()) {
            dragItemIndex = -1;
            FocusManager::ReleaseFocus(&GetObject());
            return;
        }
        dragActive = true;
        // Tells the box which item is in the air; each drag ends with one of its OnItemDrop
        // overloads if a box is still entered.
        if (AnimalBox* box = ParkManager::actAnimalBox()) box->OnItemDrag(item);
        PlayClip(soundDrag);
        break;   // held until the finger lifts
    }
    case FocusPriority::UI:
        if (selectedButton == kButtonPrevious || selectedButton == kButtonNext) {
            // Stepping past either end needs no check here, as SetOffset clamps the result.
            SetOffset(selectedButton == kButtonPrevious ? offset - scrollStep : offset + scrollStep);
            if (Game* game = Game::instance) game->PlaySound(SoundType::btnStd);
        } else if (selectedButton >= kButtonFirstTab && selectedButton < kButtonFirstTab + kNumTabs) {
            const ItemTab tab = static_cast<ItemTab>(selectedButton - kButtonFirstTab);
            // OnGUI already withholds tabs that are not allowed, but the click is carried out only
            // at the grant, so the permission is asked again here.
            if (Tutorial::IsAllowedAction(TabAction(tab))) {
                LoadTab(tab);
                const AnimalBox* box = ParkManager::actAnimalBox();
                Tutorial::OnAction(TabAction(tab), box ? box->animalType : AnimalType::none);
            }
            if (Game* game = Game::instance) game->PlaySound(SoundType::btnTab);
        }
        FocusManager::ReleaseFocus(&GetObject());
        break;
    default:
        break;
    }
}

void Inventory::OnDrag(const engine::DragGesture& _gesture) {
    // The Ended phase is left to OnFingerUp, which decides where the item goes.
    if (!dragActive || _gesture.phase == engine::GesturePhase::Ended) return;
    dragItemPosition = {_gesture.position.x, GuiScaling::realHeight - _gesture.position.y};
}

// Finishes the drag when the finger that began it lifts; other fingers are ignored. Away from the
// bar the box decides whether the item fits, and the sound follows its answer. Over the bar the
// item simply goes back, without a sound.
void Inventory::OnFingerUp(const engine::FingerEvent& _finger) {
    if (!dragActive || _finger.finger != dragFinger) return;
    dragActive = false;
    FocusManager::ReleaseFocus(&GetObject());
    AnimalBox* box = ParkManager::actAnimalBox();
    // Looked up before dragItemIndex is cleared and the list is reloaded below; afterwards the
    // index would no longer lead to it.
    const ItemData* item = PressedItem();
    if (box && !IsOver(_finger.position)) {
        if (box->OnItemDrop(item, _finger.position)) {
            // An item's own drop sound takes precedence over the bar's general one.
            PlayClip(item && !item->soundDrop.empty() ? engine::LoadAudioClip(item->soundDrop) : soundDrop);
            engine::Log::Info("RICHTIG");
        } else {
            PlayClip(soundDropFalse);
            engine::Log::Info("FALSCH");
        }
    } else if (box) {
        box->OnItemDrop();
    }
    dragItemIndex = -1;
    // A drop may have put a decoration into the box, so the list is built again to refresh the
    // in-use marks. The tab and, where possible, the scroll position remain.
    LoadTab(activeTab);
}

void Inventory::PlayClip(const engine::AudioClipRef& _clip) const {
    if (Game* game = Game::instance) game->PlaySound(_clip);
}

// --- drawing ------------------------------------------------------------------

void Inventory::OnGUI() {
    // Everything drawn between BeginGroup and EndGroup is relative to the bar's corner. The group
    // is closed even when the bar is hidden, because BeginGroup runs before the visibility test.
    GuiScaling::SetScaling(true);
    engine::gui::BeginGroup(inventoryPos.rectCurrent);
    if (inventoryPos.IsVisible()) {
        engine::gui::depth = 2;
        engine::gui::DrawTexture(rectBG, styleBG.normal.background);
        const int count = static_cast<int>(actItems.size());
        // Arrows appear only when the items do not all fit. At an end of the list the arrow there
        // is drawn as a plain inactive texture, so it cannot be clicked.
        if (count > numEntries) {
            const bool atStart = offset <= 0;
            const bool atEnd = offset >= count - numEntries;
            for (int arrow = kButtonPrevious; arrow <= kButtonNext; ++arrow) {
                const size_t a = static_cast<size_t>(arrow);
                if (arrow == kButtonPrevious ? atStart : atEnd) {
                    engine::gui::DrawTexture(rectArrows[a], texArrowsInactive[a]);
                } else if (engine::gui::Button(rectArrows[a], "", styleArrows[a])) {
                    selectedButton = arrow;
                    FocusManager::RequestFocus(&GetObject(), FocusPriority::UI);
                }
            }
        }
        for (int t = 0; t < kNumTabs; ++t) {
            const size_t i = static_cast<size_t>(t);
            if (t == static_cast<int>(activeTab)) {
                engine::gui::DrawTexture(rectTabs[i], texTabActive[i]);
            } else if (dragActive || !Tutorial::IsAllowedAction(TabAction(static_cast<ItemTab>(t)))) {
                // During a drag, or when the tutorial forbids the tab, it is drawn as a picture
                // that looks normal but takes no clicks.
                engine::gui::DrawTexture(rectTabs[i], styleTabs[i].normal.background);
            } else if (engine::gui::Button(rectTabs[i], "", styleTabs[i]) && !HUD::IsPopupActive()) {
                selectedButton = kButtonFirstTab + t;
                FocusManager::RequestFocus(&GetObject(), FocusPriority::UI);
            }
        }
        DrawItems();
        engine::gui::depth = 1;
    }
    engine::gui::EndGroup();

    // Drawn after the group is closed, since the dragged item follows the finger across the whole
    // screen and must not move with the bar. dragItemPosition is in pixels from the top, hence the
    // division by the factor.
    if (const ItemData* item = dragActive ? PressedItem() : nullptr) {
        const engine::TextureRef texture = engine::FindTexture(item->sprite);
        const glm::vec2 size =
            texture ? itemDragScaleFactor * glm::vec2(texture->width, texture->height) : glm::vec2(0.0f);
        const glm::vec2 finger = dragItemPosition / static_cast<float>(GuiScaling::factor);
        // Centred above the finger, so the finger does not hide it.
        engine::gui::DrawTexture({finger.x - size.x / 2.0f, finger.y - size.y, size.x, size.y}, item->sprite);
    }
}

void Inventory::DrawItems() {
    const int count = static_cast<int>(actItems.size());
    for (int i = offset; i < offset + numEntries && i < count; ++i) {
        // The dragged item leaves its slot empty; OnGUI draws it at the finger instead.
        if (dragActive && i == dragItemIndex) continue;
        const ItemData& item = *actItems[static_cast<size_t>(i)];
        const engine::Rect& r = itemRects[static_cast<size_t>(i - offset)];
        if (item.highlight) {
            // The sprite grows and shrinks around its centre, as half of the change is taken off
            // the position. With a factor of 0.1, a sprite 100 wide swings between 90 and 110.
            const glm::vec2 a = itemHighlightFactor * std::sin(highlightCounter) * r.Size();
            engine::gui::DrawTexture({r.x - a.x / 2.0f, r.y - a.y / 2.0f, r.width + a.x, r.height + a.y}, item.sprite);
            continue;
        }
        if (isItemHighlighted) engine::gui::color = {1.0f, 1.0f, 1.0f, 0.5f};
        engine::gui::DrawTexture(r, item.sprite);
        engine::gui::BeginGroup(r);
        if (item.inUse) engine::gui::DrawTexture(rectItemMarker, styleItemMarker.normal.background);
        engine::gui::EndGroup();
        // The tint is global GUI state, so it is reset after each item; otherwise the dimming
        // would spread to whatever is drawn next.
        engine::gui::color = engine::Color::White();
    }
}

// --- save block ---------------------------------------------------------------

std::string Inventory::GetSaveData() {
    std::string out;
    out.reserve(items.size() * 2);
    for (const ItemData& item : items) out += item.available ? "1|" : "0|";
    return out;
}

// Version 0 or an empty block keeps the starting state. Flags are matched to items by position: a
// shorter block leaves the remaining items as they were, and surplus flags are checked but not
// used.
void Inventory::SetSaveData(int _version, const std::string& _in) {
    if (_version == 0 || _in.empty()) return;
    std::vector<std::string> parts;
    size_t start = 0;
    // "1|0|1|" and "1|0|1" both give three parts. An empty part between two bars is kept as well
    // and fails the check below.
    for (size_t bar = _in.find('|'); bar != std::string::npos; bar = _in.find('|', start)) {
        parts.push_back(_in.substr(start, bar - start));
        start = bar + 1;
    }
    // The block ends with "|"; anything after the last one is a part too.
    if (start < _in.size()) parts.push_back(_in.substr(start));
    // A flag that is neither may have been a purchase: read as not owned, it
    // would be written back lost. The load fails and the stored save stays.
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] == "0" || parts[i] == "1") continue;
        throw SaveFormatError("Inventory: the flag " + Quoted(parts[i]) + " of item " +
                              FormatInt(static_cast<int>(i)) + " is neither 0 nor 1");
    }
    const size_t n = std::min(parts.size(), items.size());
    for (size_t i = 0; i < n; ++i) {
        // A "0" does not take an item away, so items that are free remain available.
        if (parts[i] == "1") items[i].available = true;
    }
}
