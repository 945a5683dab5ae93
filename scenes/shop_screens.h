// scenes/shop_screens.h - the park's retained-UI screens of the shops: the
// store screen over the coin store, and the helper dialog of the rewarded
// videos; with the event system that turns touches into their clicks.
//
// The store screen's animator shows the start group ("StartGroup": the store
// button and its badge) in its start state and the panel ("StorePanel") in
// its store state. The helper dialog's animator shows its panel while "show"
// is set and a short thank-you after a used helper. The park scene's builder
// makes them all at once, with the decoration shop (scenes/deco_shop.h):
//
//   BuildShops();
//
// or one by one (the entry template of the store's list is a prefab):
//   RegisterStoreEntryTemplate();
//   BuildShopEventSystem();
//   Store::IngameStoreUI* store = BuildStoreScreen();
//   UIHelperReward* helper = BuildHelperDialog();
#pragma once

#include <string_view>

namespace Store {
class IngameStoreUI;
}
class UIHelperReward;

// The prefab of one list entry of the store screen.
inline constexpr std::string_view kStoreEntryPrefab = "store/entry";

void RegisterStoreEntryTemplate();
// The event system with its touch input module.
void BuildShopEventSystem();
Store::IngameStoreUI* BuildStoreScreen();
UIHelperReward* BuildHelperDialog();
// The event system, the store screen, the helper dialog, the decoration shop
// and the park's decorations.
void BuildShops();
