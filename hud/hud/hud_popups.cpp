// The HUD's popups: placing the records, the queue, drawing the head and the
// outcome of closing it.
#include <string>

#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "game/animals/animal.h"
#include "game/animals/animal_box.h"
#include "game/animals/animal_data.h"
#include "game/core/save_values.h"
#include "game/interaction/box_interaction.h"
#include "game/interaction/inventory.h"
#include "game/park/animal_house.h"
#include "game/park/day_manager.h"
#include "game/park/park_manager.h"
#include "game/progress/action_counter.h"
#include "game/progress/progress.h"
#include "hud/decoshop/deco_shop.h"
#include "hud/gui/gui_scaling.h"
#include "hud/hud/hud.h"
#include "hud/store/ingame_store.h"
#include "shell/crosspromo/crosspromo_wrapper.h"
#include "shell/focus/focus_manager.h"
#include "shell/loca/loca_manager.h"
#include "shell/popups/options_menu.h"

namespace {

const PopupStyleInfo* Element(const PopupInfo& _popup, size_t _index) {
    return _index < _popup.styles.size() ? &_popup.styles[_index] : nullptr;
}

// Without a text only the style is drawn, which is how the fixed parts of a popup get onto the
// screen.
void Label(const PopupInfo& _popup, size_t _index, std::string_view _text = {}) {
    if (const PopupStyleInfo* e = Element(_popup, _index)) engine::gui::Label(e->rect, _text, e->style);
}

// The element drawn as a label whose normal background is `_picture`.
void Picture(const PopupInfo& _popup, size_t _index, const std::string& _picture) {
    const PopupStyleInfo* e = Element(_popup, _index);
    if (!e) return;
    // The style is copied because the picture holds for this draw only; the record keeps its own
    // background.
    engine::gui::GuiStyle style = e->style;
    style.normal.background = _picture;
    engine::gui::Label(e->rect, "", style);
}

// The normal background of the element's style, drawn at its rectangle.
void OwnPicture(const PopupInfo& _popup, size_t _index) {
    if (const PopupStyleInfo* e = Element(_popup, _index)) engine::gui::DrawTexture(e->rect, e->style.normal.background);
}

void PlayButtonSound() {
    if (Game* game = Game::instance) game->PlayButtonSound();
}

} // namespace

// --- placement ------------------------------------------------------------------------

engine::Rect HUD::CreateRectPosition(glm::vec2 _parent, glm::vec2 _size, const engine::gui::RectOffset& _margins,
                                     engine::gui::TextAnchor _anchor) {
    // A size of 0 or less in either direction means the full scaled screen in that direction,
    // whatever the parent's size is.
    const float width = _size.x > 0.0f ? _size.x : GuiScaling::scaledWidth;
    const float height = _size.y > 0.0f ? _size.y : GuiScaling::scaledHeight;
    const auto anchor = static_cast<int>(_anchor);
    // An anchor outside the nine known ones puts the rectangle at the parent's origin and ignores
    // the margins.
    if (anchor < 0 || anchor > 8) return {0.0f, 0.0f, width, height};
    const auto left = static_cast<float>(_margins.left);
    const auto right = static_cast<float>(_margins.right);
    const auto top = static_cast<float>(_margins.top);
    const auto bottom = static_cast<float>(_margins.bottom);
    // Anchors count row by row, three to a row: 5 gives column 2 and row 1, so the right edge at
    // middle height.
    const int column = anchor % 3;
    const int row = anchor / 3;
    // With a parent 1000 wide, a width of 200, left 30 and right 10, x is 30, 420 or 790 for the
    // three columns. In the middle column both margins shift the centred place of 400.
    const float x = column == 0 ? left : column == 1 ? (_parent.x - width) / 2.0f - right + left : _parent.x - width - right;
    const float y = row == 0 ? top : row == 1 ? (_parent.y - height) / 2.0f - bottom + top : _parent.y - height - bottom;
    return {x, y, width, height};
}

// Turns the sizes, anchors and margins of the records into rectangles. Resolved sizes are written
// back into the records, so a later call starts from these numbers and not from the negative or
// zero ones it found first.
void HUD::PlacePopups() {
    const float W = GuiScaling::scaledWidth;
    const float H = GuiScaling::scaledHeight;
    const Game* game = Game::instance;
    for (size_t i = 0; i < popups.size(); ++i) {
        PopupInfo& popup = popups[i];
        if (popup.size.x < 0.0f) popup.size.x = W;
        if (popup.size.y < 0.0f) popup.size.y = H;
        const engine::Rect on = CreateRectPosition({W, H}, popup.size, popup.offset, popup.anchor);
        engine::Rect off = on;
        // The resting place off the screen lies 20 units beyond the edge: a popup 600 wide that
        // leaves to the left gets x = -620, so its right side ends at -20. With alpha both
        // rectangles are equal and the popup stays in place.
        switch (popup.fadeDirection) {
        case Direction::left: off.x = -20.0f - popup.size.x; break;
        case Direction::top: off.y = -20.0f - popup.size.y; break;
        case Direction::right: off.x = W + 20.0f; break;
        case Direction::bottom: off.y = H + 20.0f; break;
        case Direction::alpha: break;
        }
        popup.pos = UIpos(on, off, popup.fadeSpeed, false);

        // The day's end of the first record covers the centred square of the screen.
        const bool square = i == 0 && popup.type == PopupType::clockout;
        for (PopupStyleInfo& element : popup.styles) {
            if (game) {
                element.style.font = game->GetFont(element.style.font);
                element.altStyle.font = game->GetFont(element.altStyle.font);
            }
            if (square) {
                // On a 1600 by 900 screen this is x = 350 with 900 by 900. The elements of this
                // record share the one square, and their margins and anchors are not used.
                element.rect = {(W - H) / 2.0f, 0.0f, H, H};
                continue;
            }
            // Element rectangles are relative to the popup, not the screen, because DrawPopup
            // draws them inside a group at the popup's current rectangle. A fixed size of 0 still
            // resolves to the scaled screen size, not to the popup's.
            element.rect = CreateRectPosition(popup.size, {element.style.fixedWidth, element.style.fixedHeight},
                                              element.style.margin, element.anchor);
            element.style.fixedWidth = element.rect.width;
            element.style.fixedHeight = element.rect.height;
        }
    }
}

// --- the queue ------------------------------------------------------------------------

void HUD::ShowPopup(PopupType _type) { ShowPopup(_type, {}); }

// Without a HUD the request is dropped, not kept for later.
void HUD::ShowPopup(PopupType _type, const std::vector<std::string>& _strings) {
    if (HUD* hud = instance) hud->Queue(_type, _strings);
}

// Appends the first record of the type to the queue. Only the head is ever on screen; the ones
// behind it wait until AdvancePopups has removed those in front.
void HUD::Queue(PopupType _type, const std::vector<std::string>& _strings) {
    // A request for the type at the head is dropped, even while that head is sliding out. Types
    // waiting further back are not checked.
    if (!activPopups.empty() && activPopups.front()->type == _type) return;
    PopupInfo* record = nullptr;
    for (PopupInfo& popup : popups) {
        if (popup.type == _type) {
            record = &popup;
            break;
        }
    }
    // A type without a record is ignored silently.
    if (!record) return;
    if (_type == PopupType::achievements) {
        record->showFunction = [](bool _show) {
            if (ActionCounter* counter = ActionCounter::instance) counter->OnShow(_show);
        };
    } else if (_type == PopupType::decoShop) {
        record->showFunction = &DecoShop::OnShow;
    }
    // Runs when the popup is queued, not when it appears. AdvancePopups makes the matching call
    // with false once the popup has left the screen.
    if (record->showFunction) record->showFunction(true);
    // The strings live in the shared record, so queueing the same type again replaces those of an
    // entry that is still waiting.
    record->strings = _strings;
    // The queue holds pointers into popups, so that container must not gain or lose records while
    // anything is queued.
    activPopups.push_back(record);
    BoxInteraction::InterruptStroke();
    // Only a popup that finds the queue empty is shown here; showing a later one at once would put
    // two on the screen.
    if (activPopups.size() == 1) {
        record->Show(true);
        FocusManager::ReleaseFocus(nullptr);
    }
    if (ParkManager::actAnimalBox()) Inventory::ReleaseItem();
}

// Moves the head one step and, once it is out of sight, removes it and shows the next. Closing
// elsewhere only starts the slide, so the queue shrinks here alone among these methods.
void HUD::AdvancePopups() {
    if (activPopups.empty()) {
        counterBgPopup = 0.0f;
        return;
    }
    PopupInfo* head = activPopups.front();
    // The position is updated before its progress is read, so the dimming drawn by DrawPopup
    // matches the popup's place in the same step.
    head->pos.Update();
    counterBgPopup = head->pos.GetProgress();
    if (head->pos.IsVisible()) return;
    if (head->showFunction) head->showFunction(false);
    // Leaving the store brings back the cross promotion and the options menu's start state, but
    // only after the popup is out of sight.
    if (head->type == PopupType::store) {
        CrossPromoWrapper::Show(true);
        OptionsMenu::SetState(OptionsMenu::State::start);
    }
    // The old head goes before the next is shown, so front() is the new popup, and the two slides
    // run one after the other.
    activPopups.erase(activPopups.begin());
    if (!activPopups.empty()) activPopups.front()->Show(true);
}

bool HUD::PopupActive() const {
    if (activPopups.empty()) return false;
    // A lone popup on its way out no longer counts, but with another one queued the answer stays
    // true through the change from one to the next.
    return activPopups.size() > 1 || activPopups.front()->pos.IsOn();
}

bool HUD::IsPopupActive() {
    const HUD* hud = instance;
    return hud && hud->PopupActive();
}

// Not the opposite of IsPopupActive: while a lone popup slides out both return false, because here
// it counts until it has left the queue. The store's own window counts too.
bool HUD::HasNoActivePopup() {
    const HUD* hud = instance;
    return (!hud || hud->activPopups.empty()) && !Store::IngameStore::IsStoreActive();
}

PopupType HUD::GetActivePopup() {
    const HUD* hud = instance;
    // A head that is sliding out gives undef even when others wait behind it.
    if (!hud || hud->activPopups.empty() || !hud->activPopups.front()->pos.IsOn()) return PopupType::undef;
    return hud->activPopups.front()->type;
}

void HUD::SetNewsItemIcons(const std::vector<std::string>& _icons) { newItemIcons = _icons; }

// --- closing --------------------------------------------------------------------------

void HUD::ClosePopup(ButtonID _button) {
    // Close plays the button sound itself, so it is played here only when there is no HUD to do
    // so.
    if (HUD* hud = instance) {
        hud->Close(_button);
    } else {
        PlayButtonSound();
    }
}

// Only slides the popup out: the outcome that Close runs for a button, and the sound, are left
// out.
void HUD::ClosePopup(PopupType _type) {
    HUD* hud = instance;
    if (!hud || hud->activPopups.empty()) return;
    if (hud->activPopups.front()->type == _type) {
        hud->activPopups.front()->pos.SetOnOff(false);
        return;
    }
    for (PopupInfo* popup : hud->activPopups) {
        if (popup->type == _type) popup->pos.SetOnOff(false);
    }
}

void HUD::Close(ButtonID _button) {
    // A head already on its way out has had its outcome: a second tap, or the
    // back key behind a queued popup, must not run it again.
    if (activPopups.empty() || !activPopups.front()->pos.IsOn()) {
        PlayButtonSound();
        return;
    }
    PopupInfo& head = *activPopups.front();
    ParkManager* park = ParkManager::instance;
    // This only starts the slide. The record stays at the head, and the reference to it stays
    // valid, until AdvancePopups removes it.
    const auto off = [&head] { head.pos.SetOnOff(false); };
    switch (head.type) {
    case PopupType::animalStats:
        // With no current box the popup showed the delivered animal, and closing it by whichever
        // button accepts the accommodation.
        if (!ParkManager::actAnimalBox() && park) park->OnAccommodationAccepted(true);
        off();
        break;
    case PopupType::adoption:
        // Just yes and no answer the request; any other button closes the popup and leaves the
        // request unanswered.
        if (park && _button == ButtonID::no) park->OnRequestAccepted(false);
        if (park && _button == ButtonID::yes) park->OnRequestAccepted(true);
        off();
        break;
    case PopupType::decoShop:
        DecoShop::OnClose();
        off();
        break;
    case PopupType::finish_day:
        off();
        // The map is queued behind the day's end, which is still the head, so it appears once that
        // one has slid out.
        ShowPopup(PopupType::map);
        break;
    case PopupType::clockout:
        off();
        if (DayManager* day = DayManager::instance) day->StartNewDay();
        break;
    case PopupType::map:
        // PopupButton noted the tap in lastButton and DrawMap the animal in lastMapAnimal;
        // together they say which house to go to.
        if (lastButton == ButtonID::mapAnimal && park) park->GotoAnimalHouse(lastMapAnimal);
        off();
        break;
    case PopupType::levelup:
        off();
        if (ActionCounter* counter = ActionCounter::instance) counter->OnAction(ActionType::closeLevelup);
        break;
    default: off(); break;
    }
    PlayButtonSound();
}

// --- drawing --------------------------------------------------------------------------

bool HUD::PopupButton(const PopupInfo& _popup, size_t _index, ButtonID _id) {
    const PopupStyleInfo* e = Element(_popup, _index);
    if (!e) return false;
    // Buttons of a popup that is sliding out are labels: its outcome has run.
    if (!_popup.pos.IsOn()) {
        engine::gui::Label(e->rect, "", e->style);
        return false;
    }
    // A tap runs no outcome here. It leaves its id in lastButton and asks for the focus at popup
    // priority; the return value lets DrawMap note which animal was meant.
    if (!engine::gui::Button(e->rect, "", e->style)) return false;
    lastButton = _id;
    FocusManager::RequestFocus(&GetObject(), FocusPriority::Popup);
    return true;
}

void HUD::DrawPopup() {
    if (activPopups.empty()) return;
    PopupInfo& head = *activPopups.front();
    // The popup and its dimming lie over every other overlay.
    const int keptDepth = engine::gui::depth;
    engine::gui::depth = 0;
    // The dimming follows the slide: with alphaBg 0.6 and the popup half way in, the black is
    // drawn at 0.3.
    engine::gui::color = engine::Color{0.0f, 0.0f, 0.0f, head.alphaBg * counterBgPopup};
    // The dimming covers the real screen, so scaling is off for this one picture. It must be on
    // again before the elements, whose rectangles are in scaled units.
    GuiScaling::SetScaling(false);
    engine::gui::DrawTexture(GuiScaling::realScreenRect, texBgPopup);
    GuiScaling::SetScaling(true);
    // Without this the black, half transparent tint would stay on everything drawn below.
    engine::gui::color = engine::Color::White();

    if (head.type == PopupType::achievements) {
        if (ActionCounter* counter = ActionCounter::instance) counter->Draw(head.pos.GetProgress());
    }
    if (head.type == PopupType::decoShop) DecoShop::Draw(head.pos.GetProgress());
    // The content of achievements and the deco shop was drawn before the group and takes the
    // progress instead of moving with it. Everything from here on is placed relative to the
    // sliding rectangle.
    engine::gui::BeginGroup(head.pos.rectCurrent);
    const auto button = [this, &head](size_t _index, ButtonID _id) { PopupButton(head, _index, _id); };
    const AnimalData* catalogue = AnimalData::instance;
    switch (head.type) {
    case PopupType::animalStats:
        DrawAnimalStats(head);
        button(7, ButtonID::close);
        break;
    case PopupType::adoption: {
        Label(head, 0, ParkManager::requestedText.get());
        button(1, ButtonID::close);
        button(2, ButtonID::yes);
        button(3, ButtonID::no);
        const int picture = ParkManager::requestPic;
        // A picture number outside the list draws no picture; the text and the buttons still
        // appear.
        if (catalogue && picture >= 0 && picture < static_cast<int>(catalogue->adoptionPics.size())) {
            Picture(head, 4, catalogue->adoptionPics[static_cast<size_t>(picture)].iconN);
        }
        break;
    }
    case PopupType::decoShop:
    case PopupType::achievements:
    case PopupType::store:
        Label(head, 0);
        OwnPicture(head, 1);
        button(2, ButtonID::close);
        if (head.type != PopupType::store) Label(head, 3, FormatInt(Store::IngameStore::coins));
        break;
    case PopupType::tutor:
    case PopupType::finish_day:
        Label(head, 0);
        OwnPicture(head, 1);
        button(2, ButtonID::close);
        break;
    case PopupType::clockout:
        // The day's end fades with the progress, and white is set again after it so that later
        // drawing is not faded. Both elements are close buttons.
        engine::gui::color = engine::Color::White().WithAlpha(counterBgPopup);
        button(0, ButtonID::close);
        button(1, ButtonID::close);
        engine::gui::color = engine::Color::White();
        break;
    case PopupType::map:
        DrawMap(head);
        break;
    case PopupType::levelup:
        DrawLevelUp(head);
        break;
    default: break;
    }
    engine::gui::EndGroup();
    engine::gui::depth = keptDepth;
}

void HUD::DrawAnimalStats(const PopupInfo& _popup) {
    // The animal of the box the player is in, else the one on the vehicle.
    const AnimalBox* box = ParkManager::actAnimalBox();
    const Animal* animal = box ? box->animal.Get() : nullptr;
    const std::optional<AnimalInfo>& pending = ParkManager::newAnimal.get();
    const bool delivered = !animal && pending && pending->instance;
    if (delivered) animal = pending->instance.Get();
    // With neither an animal in the box nor a delivered one nothing is drawn here, but DrawPopup
    // still adds the close button, so the popup can be left.
    if (!animal) return;

    const PopupStyleInfo* title = Element(_popup, 0);
    // A rare animal has the title in its alternative style plus element 13; without a title
    // element the plain path runs and draws nothing.
    if (title && animal->rare) {
        engine::gui::Label(title->rect, "", title->altStyle);
        Label(_popup, 13);
    } else {
        Label(_popup, 0);
    }
    Label(_popup, 1, delivered ? pending->name : animal->animalName());
    const PopupStyleInfo* thumb = Element(_popup, 2);
    // The order is tied to elements 3 to 6: weight, wellness, health, condition. The scale runs
    // from 0 to 1.
    const float values[] = {animal->weight(), animal->wellness(), animal->health(), animal->condition()};
    // The sliders serve as bars: their result is thrown away, so dragging one changes nothing.
    // Without the thumb element the bar's own style stands in.
    for (size_t k = 0; k < 4; ++k) {
        const PopupStyleInfo* bar = Element(_popup, 3 + k);
        if (!bar) continue;
        (void)engine::gui::HorizontalSlider(bar->rect, values[k], 0.0f, 1.0f, bar->style,
                                            thumb ? thumb->style : bar->style);
    }
    Picture(_popup, 8, animal->picAnimalType);
    Picture(_popup, 9, animal->portrait);

    const AnimalData* catalogue = AnimalData::instance;
    const int affliction = delivered ? pending->affliction : animal->affliction();
    const AfflictionInfo* info =
        catalogue && IsAfflictionActive(affliction) ? catalogue->GetAfflictionInfo(affliction) : nullptr;
    // No catalogue, an inactive affliction and one the catalogue does not know all end here. A
    // delivered animal then gets an icon in element 10, one in a box gets a text in element 12.
    if (!info) {
        if (delivered) {
            Picture(_popup, 10, catalogue ? catalogue->afflictions.iconNoAffliction : std::string());
        } else {
            Label(_popup, 12, LocaManager::GetString("AFFLICTION_HEALTHY"));
        }
        return;
    }
    Picture(_popup, 10, info->icon);
    Label(_popup, 11, LocaManager::GetString(info->locaID));
    // Medication counts only for an animal in a box, so a delivered one with an affliction reads
    // as still to be treated.
    const bool medicated = !delivered && animal->numMedication() > 0;
    Label(_popup, 12, medicated ? LocaManager::GetString("AFFLICTION_DONE") : LocaManager::GetString("AFFLICTION_TODO"));
}

void HUD::DrawLevelUp(const PopupInfo& _popup) {
    const std::vector<std::string>& icons = newItemIcons.get();
    // The stored level is one below the displayed one: 0 is shown as 1.
    const std::string level = FormatInt(Progress::level + 1);
    const auto close = [this, &_popup](size_t _index) { PopupButton(_popup, _index, ButtonID::close); };
    // The icon index is not checked, so each case below may ask only for icons below its own
    // count.
    const auto picture = [&_popup, &icons](size_t _icon, size_t _index) {
        if (const PopupStyleInfo* e = Element(_popup, _index)) engine::gui::DrawTexture(e->rect, icons[_icon]);
    };
    // One to three icons have places of their own: a single one takes element 5, two take 7 and 8,
    // three take 4 to 6. With none, or more than three, another label and close button are used
    // and no icons are drawn.
    switch (icons.size()) {
    case 1:
        Label(_popup, 0, level);
        picture(0, 5);
        close(2);
        break;
    case 2:
        Label(_popup, 0, level);
        picture(0, 7);
        picture(1, 8);
        close(2);
        break;
    case 3:
        Label(_popup, 0, level);
        picture(0, 4);
        picture(1, 5);
        picture(2, 6);
        close(2);
        break;
    default:
        Label(_popup, 1, level);
        close(3);
        break;
    }
}

void HUD::DrawMap(const PopupInfo& _popup) {
    const size_t n = _popup.styles.size();
    // Needed before the n - 1 below, which would wrap around for an empty list.
    if (n == 0) return;
    OwnPicture(_popup, 0);
    PopupButton(_popup, 1, ButtonID::close);
    const PopupStyleInfo& marker = _popup.styles[n - 1];
    const ParkManager* park = ParkManager::instance;
    // Element 0 is the background, 1 the close button and the last one the marker; those between
    // are animals in the order of mapAnimalTypes. With 8 elements i runs from 0 to 4 and uses
    // elements 2 to 6.
    for (size_t i = 0; i + 2 < n - 1; ++i) {
        const bool known = i < mapAnimalTypes.size();
        if (PopupButton(_popup, i + 2, ButtonID::mapAnimal)) {
            if (!known) engine::Log::Error("HUD: unknown map animal button!");
            // A button without an animal type stores none, so the animal of an earlier tap is not
            // taken for this one.
            lastMapAnimal = known ? mapAnimalTypes[i] : AnimalType::none;
        }
        if (!known || !park) continue;
        const AnimalHouse* house = park->GetHouse(mapAnimalTypes[i]);
        if (house && house->HasTodoMarker()) {
            const engine::Rect& at = _popup.styles[i + 2].rect;
            // The marker sits at the button's top left corner with its own size, and is drawn
            // after the button so that it lies on top.
            engine::gui::Label({at.x, at.y, marker.rect.width, marker.rect.height}, "!", marker.style);
        }
    }
}
