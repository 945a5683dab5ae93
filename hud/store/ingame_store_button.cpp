/*
 * Holds the item and price given by SetData; while active, Update rewrites the label and the
 * clickable state, so outside changes to either do not last.
 */
#include "hud/store/ingame_store_button.h"

#include "engine/core/object.h"
#include "game/core/save_values.h"

namespace Store {

void IngameStoreButton::SetData(const std::string& _id, int _coins) {
    id = _id;
    coins = _coins;
    price = FormatInt(_coins);
    GetObject().SetActive(_coins > 0);
}

void IngameStoreButton::Update() {
    if (engine::ui::Button* control = button.Get()) control->SetInteractable(true);
    if (engine::ui::Text* label = text.Get()) label->text = price;
}

} // namespace Store
