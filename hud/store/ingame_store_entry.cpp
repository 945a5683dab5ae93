/*
 * Fills one list entry and moves the highlight: the shared selected handle remembers the last
 * highlighted entry, and a click also passes the id on to IngameStoreUI::SetSelection.
 */
#include "hud/store/ingame_store_entry.h"

#include "engine/core/object.h"
#include "hud/store/ingame_store_ui.h"

namespace Store {
namespace {

void SetButtonPicture(const IngameStoreEntry& _entry, const std::string& _sprite) {
    engine::ui::Button* control = _entry.button.Get();
    if (control == nullptr) return;
    if (auto* image = dynamic_cast<engine::ui::Image*>(control->targetGraphic.Get())) image->sprite = _sprite;
}

} // namespace

void IngameStoreEntry::Init(const std::string& _id, const std::string& _icon, const std::string& _title, bool _owned) {
    id = _id;
    if (engine::ui::Image* image = picture.Get()) image->sprite = _icon;
    if (engine::ui::Text* text = description.Get()) text->text = _title;
    if (engine::Object* marker = bought.Get()) marker->SetActive(_owned);
}

void IngameStoreEntry::Select() {
    // The last entry is reset before this one is highlighted, so selecting the same entry twice
    // leaves it highlighted; a handle that yields null is skipped.
    if (const IngameStoreEntry* last = selected.get().Get()) SetButtonPicture(*last, last->spriteNormal);
    SetButtonPicture(*this, spriteHighlight);
    selected = engine::Ref<IngameStoreEntry>(this);
}

void IngameStoreEntry::OnClick() {
    Select();
    IngameStoreUI::SetSelection(id, false);
}

} // namespace Store
