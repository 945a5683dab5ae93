// hud/store/ingame_store.h - the coin wallet and the store's catalogue.
//
// Every coin change of the game goes through AddCoins; the wallet and what
// the player owns are kept in the preferences under their own keys, apart
// from the park's save text, and written after every change. Items are
// bought with coins; a bundle grants its contents, and the park learns
// through the purchase callback which items (or park ids) are owned.
// Catalogue items of the premium set are owned from the start.
//
// The store is a scene component whose object is kept across scene loads; a
// second copy in a later scene removes itself. The wallet is read once, when
// the store is created. Coins, the instance and the callbacks are class-wide.
//
//   Store::IngameStore::LocaCallback(LocaManager::GetString);     // titles from the tables
//   Store::IngameStore::PurchaseCallback([](const std::string& _id) { UnlockAnimals(_id); });
//   Store::IngameStore::NotifyIAPs(true);
//   Store::IngameStore::AddCoins(25);                // false: not enough coins for a negative amount
//   Store::IngameStore::OnBuy("animals_arctic", true);
//
// Stored texts (decimal numbers):
//   "ItemStoreNew"  coins;id;amount;id;amount;...   (e.g. 120;animals_arctic;1;)
//   "ItemStore"     id;amount;...                   older form, read only
//   "FirstStart"    yyyy-MM-dd HH:mm:ss             written once, 0001-01-01 00:00:00
// A stored wallet that does not read - a number that is none, a negative coin
// count or amount, a text cut short (one that does not end with ";" after
// its coin count and every pair) - is logged in one error line and copied to
// "ItemStoreNew_damaged" (then "_damaged_2", ...) before the next save
// replaces it; the pairs read before the damage stay applied, its coins are
// not taken.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reset.h"
#include "hud/store/iap_item.h"

namespace Store {

using LocaDelegate = std::function<std::string(std::string_view _id)>;
using IngameStorePurchaseDelegate = std::function<void(const std::string& _id)>;
using IngameStoreVisibilityDelegate = std::function<void(bool _visible)>;
using IngameStoreLockFocusDelegate = std::function<void(bool _lock)>;

// What the store screen lists, in order, and which item it shows.
struct StoreListEntry {
    std::string id;
    std::string icon;
    std::string title;
    bool owned = false;
    friend bool operator==(const StoreListEntry&, const StoreListEntry&) = default;
};

struct StoreList {
    std::vector<StoreListEntry> entries;
    std::string selection;          // the item shown and highlighted; "" with boughtView
    bool boughtView = false;        // the selection panel shows the item just bought
};

class IngameStore : public engine::Component {
public:
    static constexpr std::string_view kWalletKey = "ItemStoreNew";
    static constexpr std::string_view kOldWalletKey = "ItemStore";
    static constexpr std::string_view kFirstStartKey = "FirstStart";
    static constexpr std::string_view kDamagedSuffix = "_damaged";
    // The bundle outside the premium set that the coin store never lists.
    static constexpr std::string_view kHiddenBundleId = "animals_all";
    static constexpr int kMaxStoredPairs = 9999;

    // scene data
    std::vector<IapItem> items;                       // the catalogue, in catalogue order
    std::chrono::sys_seconds timeFirstStart{};        // read from "FirstStart"

    // class-wide state (reset by engine::ResetWorld)
    static inline engine::ClassStatic<IngameStore*> instance{nullptr};
    static inline engine::ClassStatic<int> coins{0};                 // the wallet
    static inline engine::ClassStatic<int> numItemsAvailable{0};     // items in state available
    static inline engine::ClassStatic<LocaDelegate> locaCallback{};
    static inline engine::ClassStatic<IngameStorePurchaseDelegate> purchaseCallback{};
    static inline engine::ClassStatic<IngameStorePurchaseDelegate> buyWithCoinsCallback{};
    static inline engine::ClassStatic<IngameStoreVisibilityDelegate> storeVisibilityCallback{};
    static inline engine::ClassStatic<IngameStoreLockFocusDelegate> lockCallback{};   // nothing calls it

    // callbacks
    // Keeps the lookup and fills every empty title and description that has a text id.
    static void LocaCallback(LocaDelegate _callback);
    static void PurchaseCallback(IngameStorePurchaseDelegate _callback);      // an owned item or park id
    static void BuyWithCoinsCallback(IngameStorePurchaseDelegate _callback);  // an item bought with coins
    static void StoreVisibilityCallback(IngameStoreVisibilityDelegate _callback);
    static void LockCallback(IngameStoreLockFocusDelegate _callback);

    // coins
    // Adds (or with a negative value takes) coins and saves the wallet; false,
    // and nothing changes, when more is taken than the wallet holds. The sum
    // stops at the largest int.
    static bool AddCoins(int _value);

    // purchases and ownership
    // A purchase request of the store screen; only coin purchases exist.
    static bool OnBuy(const std::string& _id, bool _payWithCoins);
    [[nodiscard]] static bool IsPurchased(std::string_view _id);    // false for an unknown id
    // The item, or null (error line) for an unknown id.
    [[nodiscard]] static IapItem* GetItem(std::string_view _id);
    // The store screen's view of an item; false for an unknown id.
    static bool GetIapInfos(std::string_view _id, std::string& _screenshot, std::string& _price, int& _coins,
                            std::string& _description, int& _amount);
    // Tells the purchase callback every owned item it has not been told of
    // (every owned item with _all), in catalogue order.
    static void NotifyIAPs(bool _all);

    // Whether the store screen shows its start button or its panel.
    [[nodiscard]] static bool IsStoreActive();
    // The store's fades: nothing happens.
    void OnFadeIn() {}
    void OnFadeOut() {}

    // catalogue state
    // Premium items become owned; counts the available ones into numItemsAvailable.
    int CountNewItems(bool _updateDisplay);
    // Rebuilds the store screen's list: with no _sortID (or just bought) what
    // is for sale first, then what is owned; with a _sortID that item first,
    // then the bundles holding it, the other items for sale and what is owned.
    StoreList UpdateBundles(std::string_view _sortID, bool _freshBought);
    // Pays the item's price and makes it (and a bundle's contents) owned;
    // false when the wallet is short or the item has no coin price.
    bool BuyPerCoins(IapItem& _item);
    // The amount of every item with that id; false when none has it.
    bool SetAmount(std::string_view _id, int _amount);

    // the stored wallet
    void Save();
    void Load();
    // Applies the id/amount pairs of a stored text from index _offset on and
    // returns its coin count (0 for the older form, offset 0). Throws
    // SaveFormatError on a number that does not read, a negative one or a
    // text cut short; the pairs before the damage stay applied.
    int ParseSaveData(const std::string& _data, int _offset);

    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] StoreList SortedList(std::string_view _sortID, bool _freshBought) const;
    void ApplyLocaCallback();
    void LoadFirstStart();
    // Copies a damaged wallet text aside (once); what the log line says of it.
    std::string KeepDamagedWallet(const std::string& _text);
};

} // namespace Store
