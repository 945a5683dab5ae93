// hud/store/ingame_store_selection.h - the store screen's selection panel:
// the chosen item's large picture, its description, its coin buy button and
// the owned marker.
//
// The panel widens its insets with the screen: its authored left inset is
// measured once, then both insets become that inset times the width ratio
// (screen width over 4:3 of its height; a ratio above 1 counts 1.25 times
// more), and the list's grid starts at the same inset.
//
//   selection->SetData("animals_arctic");      // picture, text, price or owned marker
//   selection->OnPurchase();                   // after a purchase: the owned view
//   buyButton->onClick.AddListener([selection] { selection->OnBuy(true); });
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hud/store/ingame_store_button.h"

namespace Store {

class IngameStoreSelection : public engine::Component {
public:
    static constexpr float kFourToThree = 1.3334f;
    static constexpr float kWideFactor = 1.25f;    // extra widening on screens wider than 4:3
    static constexpr float kGridInsetGap = 2.0f;   // the list's grid starts this much left of the panel

    engine::Ref<engine::ui::Image> screenshot;
    engine::Ref<engine::Object> bought;            // the owned marker
    engine::Ref<engine::ui::Text> textStandard;    // the description
    engine::Ref<IngameStoreButton> btnBuyCoins;
    engine::Ref<engine::ui::Text> textBtnBuyCoins;
    std::string id;                                // the item shown
    float border = -1.0f;                          // the authored left inset; -1 until measured

    // Shows the item of the catalogue; an unknown id: an error line and nothing.
    void SetData(const std::string& _id);
    // The owned view, once the item shown is owned.
    void OnPurchase();
    // The coin buy button.
    void OnBuy(bool _coins);

private:
    void FitToScreen();
};

} // namespace Store
