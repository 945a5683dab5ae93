/*
 * Defines the coin store's catalogue and puts it on a store object that is created inactive.
 */
#include "scenes/store_object.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "hud/store/ingame_store.h"

namespace {

// Derives the asset and text keys from two ids: "animals_arctic" gives the icon
// "store/animals_arctic_icon" and the screenshot "store/animals_arctic", and
// "STORE_ANIMALS_ARCTIC" gives "STORE_ANIMALS_ARCTIC_DESC".
Store::IapItem MakeItem(const std::string& _id, const std::string& _locaId, int _coins, int _priority) {
    Store::IapItem item;
    item.id = _id;
    item.icon = "store/" + _id + "_icon";
    item.screenshot = "store/" + _id;
    item.coins = _coins;
    item.displayPriority = _priority;
    item.locaIdTitle = _locaId;
    item.locaIdDescription = _locaId + "_DESC";
    return item;
}

} // namespace

std::vector<Store::IapItem> StoreCatalogue() {
    // The ids of the animal sets are the ones the animal catalogue unlocks.
    Store::IapItem all = MakeItem(std::string(Store::IngameStore::kHiddenBundleId), "STORE_ANIMALS_ALL", 650, 30);
    all.type = Store::IapType::bundle;
    // These must repeat the ids of the single items below. The bundle costs 650 coins against 800
    // for both sets.
    all.bundleContent = {"animals_arctic", "animals_ranch"};
    return {
        MakeItem("animals_arctic", "STORE_ANIMALS_ARCTIC", 400, 20),
        MakeItem("animals_ranch", "STORE_ANIMALS_RANCH", 400, 10),
        all,
    };
}

engine::Object* BuildStoreObject() {
    engine::Object* storeObject = engine::CreateObject("IngameStore");
    storeObject->SetActive(false);   // first, so the store wakes only when switched on
    storeObject->AddComponent<Store::IngameStore>()->items = StoreCatalogue();
    return storeObject;
}
