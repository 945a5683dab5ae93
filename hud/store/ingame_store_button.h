// hud/store/ingame_store_button.h - a buy button of the store screen.
//
// Carries the item it buys and its price; while it is active it keeps its
// control clickable and its label on the price. The selection panel sets it
// for the item shown.
//
//   coinButton->SetData("animals_arctic", 400);   // label "400"; hidden for a price of 0
//   if (coinButton->coinButton) Store::IngameStore::OnBuy(coinButton->id, true);
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Store {

class IngameStoreButton : public engine::Component {
public:
    engine::Ref<engine::ui::Text> text;        // the label
    engine::Ref<engine::ui::Button> button;    // the control
    bool coinButton = false;                   // pays with coins
    std::string id;                            // the item it buys
    std::string price;                         // the label's text
    int coins = 0;                             // the coin price

    // The item and its coin price; the button shows only for a price above 0.
    void SetData(const std::string& _id, int _coins);

    void Update() override;
};

} // namespace Store
