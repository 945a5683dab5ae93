/*
 * Fills the selection panel from IngameStore::GetIapInfos and refits it to the screen on each
 * SetData with a known id. An amount above 0 means owned, which swaps the buy button for the
 * marker; OnPurchase makes the same swap later without reloading the item.
 */
#include "hud/store/ingame_store_selection.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"
#include "hud/store/ingame_store.h"
#include "hud/store/ingame_store_ui.h"

namespace Store {

void IngameStoreSelection::SetData(const std::string& _id) {
    std::string picture, priceText, description;
    int coins = 0;
    int amount = 0;
    if (!IngameStore::GetIapInfos(_id, picture, priceText, coins, description, amount)) {
        engine::Log::Error("InagmeStore id not found: " + _id);
        return;
    }
    id = _id;
    // Refit first: the picture's square side is taken from the panel's rect, which the new insets
    // change.
    FitToScreen();
    if (engine::ui::Image* image = screenshot.Get()) {
        image->sprite = picture;
        const auto* own = GetComponent<engine::ui::RectTransform>();
        const engine::Rect panel = own ? own->LocalRect() : engine::Rect{};
        const float side = std::max(panel.width, panel.height);
        if (auto* rect = image->GetComponent<engine::ui::RectTransform>()) rect->SetSize({side, side});
    }
    if (engine::ui::Text* text = textStandard.Get()) text->text = description;
    const bool owned = amount > 0;
    if (IngameStoreButton* button = btnBuyCoins.Get()) {
        button->SetData(_id, coins);
        // SetData has just shown the button for a price above 0, so this must follow it to hide
        // the button for an owned item.
        button->GetObject().SetActive(!owned && coins > 0);
    }
    if (engine::Object* marker = bought.Get()) marker->SetActive(owned);
}

void IngameStoreSelection::FitToScreen() {
    auto* rect = GetComponent<engine::ui::RectTransform>();
    if (rect == nullptr) return;
    // Kept from the first call, since later the rect holds an already widened inset.
    if (border < 0.0f) border = rect->OffsetMin().x;
    const float height = static_cast<float>(engine::Screen::Height());
    float ratio = height > 0.0f ? static_cast<float>(engine::Screen::Width()) / (height * kFourToThree) : 1.0f;
    // 1920x1080 gives 1920 / (1080 * 1.3334) = 1.333, then 1.667 here, so a border of 30 becomes
    // an inset of 50.
    if (ratio > 1.0f) ratio *= kWideFactor;
    const float inset = border * ratio;
    rect->SetOffsetMin({inset, rect->OffsetMin().y});
    rect->SetOffsetMax({-inset, rect->OffsetMax().y});
    IngameStoreUI::SetScrollOffset(inset - kGridInsetGap);
}

void IngameStoreSelection::OnPurchase() {
    if (!IngameStore::IsPurchased(id)) return;
    if (IngameStoreButton* button = btnBuyCoins.Get()) button->GetObject().SetActive(false);
    if (engine::Object* marker = bought.Get()) marker->SetActive(true);
}

void IngameStoreSelection::OnBuy(bool _coins) { IngameStore::OnBuy(id, _coins); }

} // namespace Store
