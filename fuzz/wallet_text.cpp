// The coin wallet's load on outside data: the stored current and older forms.
//
// The input holds the current form, a zero byte, then the older form (no
// zero byte: no older form). Whatever they hold, the load never crashes, the
// coins stay within 0 and the largest int, a current form that does not read
// is kept under its backup key, and the wallet written next reads back to the
// same coins and amounts.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/prefs.h"
#include "fuzz/fuzz_check.h"
#include "hud/store/ingame_store.h"

namespace {

Store::IapItem Item(const char* _id) {
    Store::IapItem item;
    item.id = _id;
    item.coins = 10;
    item.includedInPremiumVersion = false;
    return item;
}

Store::IngameStore* MakeStore() {
    engine::Object* object = engine::CreateObject("IngameStore");
    object->SetActive(false);
    auto* store = object->AddComponent<Store::IngameStore>();
    store->items = {Item("a"), Item("b"), Item("a")};   // a twice: every item with the id
    object->SetActive(true);
    return store;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ResetWorld();
    engine::Log::SetEcho(false);
    engine::Prefs::OpenInMemory();

    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string wallet = input.substr(0, split);
    engine::Prefs::SetString(Store::IngameStore::kWalletKey, wallet);
    if (split != std::string::npos) engine::Prefs::SetString(Store::IngameStore::kOldWalletKey, input.substr(split + 1));

    Store::IngameStore* store = MakeStore();
    Check(Store::IngameStore::coins.get() >= 0);
    // A kept text is the stored one, whatever the log says about it.
    if (engine::Prefs::HasKey("ItemStoreNew_damaged")) Check(engine::Prefs::GetString("ItemStoreNew_damaged") == wallet);

    std::vector<int> amounts;
    for (const Store::IapItem& item : store->items) amounts.push_back(item.amount);
    const int coins = Store::IngameStore::coins;
    store->Save();

    // Read back alone: the saved form holds everything that was loaded.
    engine::Prefs::DeleteKey(Store::IngameStore::kOldWalletKey);
    const std::string saved = engine::Prefs::GetString(Store::IngameStore::kWalletKey);
    engine::ResetWorld();
    engine::Log::SetEcho(false);
    engine::Prefs::OpenInMemory();
    engine::Prefs::SetString(Store::IngameStore::kWalletKey, saved);
    Store::IngameStore* again = MakeStore();
    Check(!engine::Prefs::HasKey("ItemStoreNew_damaged"));
    Check(Store::IngameStore::coins.get() == coins);
    for (size_t i = 0; i < amounts.size(); ++i) Check(again->items[i].amount == (amounts[i] > 0 ? amounts[i] : 0));
    engine::ResetWorld();
    return 0;
}
