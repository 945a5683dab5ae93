/*
 * Keeps one class-wide coin count and the owned amounts of the catalogue in step with a text in
 * the preferences. Awake claims the single instance, fills titles from the text lookup and then
 * loads the stored wallet. A coin purchase runs from OnBuy through BuyPerCoins to AddCoins, after
 * which the available count, the screen's list, the park callback and the saved text are brought
 * up to date. Ownership lives in an item's amount, while its state decides where the list shows
 * it, and CountNewItems sets that state.
 */
#include "hud/store/ingame_store.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/prefs.h"
#include "game/core/save_values.h"
#include "hud/store/ingame_store_ui.h"

namespace Store {
namespace {

using std::chrono::sys_days;
using std::chrono::sys_seconds;

// The earliest date the stored form can hold: 0001-01-01 00:00:00.
constexpr sys_seconds kEarliestDate{sys_days{std::chrono::year{1} / std::chrono::January / 1}};

// The parts are views into _text, which must outlive them. A closing ";" yields one more, empty
// part: "120;a;1;" gives "120", "a", "1" and "", and ParseSaveData recognises a complete text by
// that last part. An empty text gives one empty part.
std::vector<std::string_view> SplitFields(std::string_view _text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = _text.find(';', start);
        if (end == std::string_view::npos) {
            parts.push_back(_text.substr(start));
            return parts;
        }
        parts.push_back(_text.substr(start, end - start));
        start = end + 1;
    }
}

// A stored value as text, whatever type the row holds.
std::string StoredText(std::string_view _key) {
    switch (engine::Prefs::TypeOf(_key)) {
        case engine::Prefs::Type::Int: return std::to_string(engine::Prefs::GetInt(_key));
        case engine::Prefs::Type::Float: return std::to_string(engine::Prefs::GetFloat(_key));
        default: return engine::Prefs::GetString(_key);
    }
}

} // namespace

// --- lifecycle ------------------------------------------------------------------

void IngameStore::Awake() {
    engine::Log::Info("IngameStore: created on " + Name());
    // A duplicate leaves before Load, so it neither resets amounts nor reads the wallet a second
    // time.
    if (instance.get() != nullptr && instance.get() != this) {
        engine::Destroy(&GetObject());
        return;
    }
    instance = this;
    // A lookup registered before the store existed could only be kept by LocaCallback; its texts
    // are filled in here.
    ApplyLocaCallback();
    engine::DontDestroyOnLoad(&GetObject());
    Load();
}

void IngameStore::OnDestroy() {
    // A duplicate discarded by Awake must not clear the pointer to the store that stays.
    if (instance.get() == this) instance = nullptr;
}

// --- callbacks ------------------------------------------------------------------

void IngameStore::LocaCallback(LocaDelegate _callback) {
    locaCallback = std::move(_callback);
    if (IngameStore* store = instance) store->ApplyLocaCallback();
}

void IngameStore::PurchaseCallback(IngameStorePurchaseDelegate _callback) { purchaseCallback = std::move(_callback); }
void IngameStore::BuyWithCoinsCallback(IngameStorePurchaseDelegate _callback) {
    buyWithCoinsCallback = std::move(_callback);
}
void IngameStore::StoreVisibilityCallback(IngameStoreVisibilityDelegate _callback) {
    storeVisibilityCallback = std::move(_callback);
}
void IngameStore::LockCallback(IngameStoreLockFocusDelegate _callback) { lockCallback = std::move(_callback); }

void IngameStore::ApplyLocaCallback() {
    // A local copy stays callable even if the lookup registers another callback while the loop
    // runs.
    const LocaDelegate lookup = locaCallback;
    if (!lookup) return;
    for (IapItem& item : items) {
        // Only empty texts are filled, so a title set in the catalogue wins, and so does one
        // filled by an earlier lookup.
        if (item.title.empty() && !item.locaIdTitle.empty()) item.title = lookup(item.locaIdTitle);
        if (item.description.empty() && !item.locaIdDescription.empty()) {
            item.description = lookup(item.locaIdDescription);
        }
    }
}

// --- coins ----------------------------------------------------------------------

bool IngameStore::AddCoins(int _value) {
    // In 64 bits: neither the negated value nor the sum may overflow.
    const long long value = _value;
    const long long held = coins;
    // Taking exactly what is held passes: with 30 coins, -30 leaves 0 while -31 is refused before
    // anything changes.
    if (value < 0 && -value > held) return false;
    // The upper bound caps the sum before it is narrowed: 2147483640 held plus 25 becomes
    // 2147483647 instead of wrapping.
    coins = static_cast<int>(std::clamp(held + value, 0LL, static_cast<long long>(INT_MAX)));
    IngameStoreUI::UpdateCoins();
    // Without a store the count changes in memory only; Load later keeps the larger of that count
    // and the stored one.
    if (IngameStore* store = instance) store->Save();
    return true;
}

// --- purchases and ownership ----------------------------------------------------

bool IngameStore::OnBuy(const std::string& _id, bool _payWithCoins) {
    engine::Log::Info("IngameStore: OnBuy " + _id + " - " + (_payWithCoins ? "True" : "False"));
    IngameStore* store = instance;
    IapItem* item = nullptr;
    if (store != nullptr) {
        const auto found = std::find_if(store->items.begin(), store->items.end(),
                                        [&](const IapItem& _item) { return _item.id == _id; });
        if (found != store->items.end()) item = &*found;
    }
    // Covers both a missing store and an unknown id.
    if (item == nullptr) {
        engine::Log::Error("IngameStore: item \"" + _id + "\" not found!");
        return false;
    }
    if (item->IsOwned()) {
        engine::Log::Error("IngameStore: item \"" + _id + "\" allready bought!");
        return false;
    }
    // store cannot be null here, because item was found through it. A request without coins ends
    // as false.
    return _payWithCoins && store->BuyPerCoins(*item);
}

bool IngameStore::IsStoreActive() { return IngameStoreUI::IsStoreActive(); }

bool IngameStore::IsPurchased(std::string_view _id) {
    IngameStore* store = instance;
    if (store == nullptr) return false;
    return std::any_of(store->items.begin(), store->items.end(),
                       [&](const IapItem& _item) { return _item.id == _id && _item.IsOwned(); });
}

// The pointer refers into the items vector, so it is valid only until items is resized or
// reassigned.
IapItem* IngameStore::GetItem(std::string_view _id) {
    if (IngameStore* store = instance) {
        for (IapItem& item : store->items) {
            if (item.id == _id) return &item;
        }
    }
    engine::Log::Error("IapItem " + std::string(_id) + " not found!");
    return nullptr;
}

// On false the output arguments keep the values the caller gave them.
bool IngameStore::GetIapInfos(std::string_view _id, std::string& _screenshot, std::string& _price, int& _coins,
                              std::string& _description, int& _amount) {
    IngameStore* store = instance;
    if (store == nullptr) return false;
    for (const IapItem& item : store->items) {
        if (item.id != _id) continue;
        _screenshot = item.screenshot;
        _price = item.price;
        _coins = item.coins;
        _description = item.description;
        _amount = item.amount;
        return true;
    }
    return false;
}

// The callback runs inside a loop over items, so it must not add or remove catalogue entries.
void IngameStore::NotifyIAPs(bool _all) {
    IngameStore* store = instance;
    const IngameStorePurchaseDelegate notify = purchaseCallback;
    if (store == nullptr || !notify) return;
    for (IapItem& item : store->items) {
        if (!item.IsOwned() || (item.notified && !_all)) continue;
        // Marked before the call, so a nested NotifyIAPs(false) from the callback does not report
        // the same item again.
        item.notified = true;
        notify(item.id);
    }
}

// --- catalogue state ------------------------------------------------------------

int IngameStore::CountNewItems(bool /*_updateDisplay*/) {
    int available = 0;
    for (IapItem& item : items) {
        // The premium test comes first, so the hidden bundle id only matters for an item outside
        // the premium set. Setting the amount also restores ownership after Load has zeroed
        // everything.
        if (item.includedInPremiumVersion) {
            item.state = IapState::purchased;
            item.amount = 1;
        } else if (item.type == IapType::bundle && item.id == kHiddenBundleId) {
            item.state = IapState::hidden;
        }
        if (item.state == IapState::available) ++available;
    }
    numItemsAvailable = available;
    IngameStoreUI::SetNumNewItems(available);
    return available;
}

StoreList IngameStore::UpdateBundles(std::string_view _sortID, bool _freshBought) {
    StoreList list = SortedList(_sortID, _freshBought);
    IngameStoreUI::ShowList(list);
    return list;
}

StoreList IngameStore::SortedList(std::string_view _sortID, bool _freshBought) const {
    const auto entry = [](const IapItem* _item) {
        return StoreListEntry{_item->id, _item->icon, _item->title, _item->IsOwned()};
    };
    // Only a strictly negative result counts as "before"; together with the stable sorts, items of
    // equal priority keep their catalogue order.
    const auto byPriority = [](const IapItem* _a, const IapItem* _b) { return IapItem::Compare(*_a, *_b) < 0; };

    std::vector<const IapItem*> shown;
    for (const IapItem& item : items) {
        // An undef item passes this filter. The two passes of the plain list then skip it, but the
        // list built around a _sortID can include it.
        if (item.state != IapState::hidden) shown.push_back(&item);
    }

    StoreList list;
    if (_sortID.empty() || _freshBought) {
        std::stable_sort(shown.begin(), shown.end(), byPriority);
        for (const IapItem* item : shown) {
            if (item->state != IapState::available) continue;
            list.entries.push_back(entry(item));
            // Buying raises the amount and leaves the state alone, so an owned item can turn up in
            // this pass. The selection goes to the first one not yet owned.
            if (list.selection.empty() && !item->IsOwned()) list.selection = item->id;
        }
        for (const IapItem* item : shown) {
            if (item->state == IapState::purchased) list.entries.push_back(entry(item));
        }
        if (_freshBought) {
            list.selection.clear();
            list.boughtView = true;
            return list;
        }
        // With nothing left to buy, the selection falls back to the shown item of highest
        // priority.
        if (list.selection.empty() && !shown.empty()) list.selection = shown.front()->id;
        return list;
    }

    std::vector<const IapItem*> owned, chosen, bundles, others;
    for (const IapItem* item : shown) {
        // Ownership is tested first, so a requested item that is already owned goes to the end
        // with the other owned ones instead of leading the list.
        if (item->IsOwned()) {
            owned.push_back(item);
        } else if (item->id == _sortID) {
            chosen.push_back(item);
        } else if (item->type == IapType::bundle && item->Contains(_sortID)) {
            bundles.push_back(item);
        } else {
            others.push_back(item);
        }
    }
    // The owned group is left out of the sorting and stays in catalogue order.
    for (std::vector<const IapItem*>* group : {&chosen, &bundles, &others}) {
        std::stable_sort(group->begin(), group->end(), byPriority);
    }
    for (const std::vector<const IapItem*>* group : {&chosen, &bundles, &others, &owned}) {
        for (const IapItem* item : *group) list.entries.push_back(entry(item));
    }
    list.selection = std::string(_sortID);
    return list;
}

bool IngameStore::BuyPerCoins(IapItem& _item) {
    // A price of 0 would give the item away.
    if (_item.coins <= 0) {
        engine::Log::Warning("IngameStore: " + _item.id + " has no coin price");
        return false;
    }
    if (coins < _item.coins) {
        IngameStoreUI::ShowNoCoinsWindow();
        return false;
    }

    // Set ahead of the callbacks and of AddCoins: a callback that asks IsPurchased already gets
    // true, and the save inside AddCoins writes the item together with the lowered coin count.
    // With 400 coins and a price of 400, no stored text shows 0 coins without the item.
    _item.amount = 1;
    if (const IngameStorePurchaseDelegate bought = buyWithCoinsCallback; bought) bought(_item.id);
    // Content found in the catalogue only gets its amount here and is reported by NotifyIAPs
    // below. An id without a catalogue item has no amount or notified flag to carry it, so it goes
    // to the purchase callback directly.
    for (const std::string& content : _item.bundleContent) {
        bool inCatalogue = false;
        for (IapItem& item : items) {
            if (item.id != content) continue;
            item.amount = 1;
            inCatalogue = true;
        }
        if (const IngameStorePurchaseDelegate grant = purchaseCallback; !inCatalogue && grant) grant(content);
    }
    AddCoins(-_item.coins);
    // Runs before UpdateBundles because the list is built from the states this call sets.
    CountNewItems(false);
    UpdateBundles(_item.id, true);
    NotifyIAPs(false);
    Save();
    return true;
}

// Does not stop at the first match, so entries sharing an id stay alike. An amount of 0 makes the
// item not owned.
bool IngameStore::SetAmount(std::string_view _id, int _amount) {
    bool matched = false;
    for (IapItem& item : items) {
        if (item.id != _id) continue;
        item.amount = _amount;
        matched = true;
    }
    return matched;
}

// --- the stored wallet ----------------------------------------------------------

void IngameStore::Save() {
    std::string text = FormatInt(coins) + ";";
    for (const IapItem& item : items) {
        // Items that are not owned leave no trace in the text; Load reads their absence as 0
        // because it clears all amounts first. Premium items are written like the rest.
        if (item.IsOwned()) text += item.id + ";" + FormatInt(item.amount) + ";";
    }
    engine::Prefs::SetString(kWalletKey, text);
    // Committed at once: a phone app is often killed without a pause.
    engine::Prefs::Save();
}

void IngameStore::Load() {
    LoadFirstStart();
    for (IapItem& item : items) item.amount = 0;

    if (engine::Prefs::HasKey(kWalletKey)) {
        const std::string text = StoredText(kWalletKey);
        try {
            // A row holding a number takes the same path as unreadable text, so it too is copied
            // aside before a save replaces it.
            if (engine::Prefs::TypeOf(kWalletKey) != engine::Prefs::Type::String) {
                throw SaveFormatError("not a text");
            }
            // The larger count wins and the two are not added: 25 in memory and 120 stored give
            // 120. If parsing throws, the assignment never happens and coins keeps its value.
            coins = std::max(coins.get(), ParseSaveData(text, 1));
        } catch (const SaveFormatError& error) {
            // Written at the next coin change: the stored text goes aside first.
            engine::Log::Error("IngameStore: the stored wallet \"" + std::string(kWalletKey) + "\" " + Quoted(text) +
                               " does not read: " + error.what() + "; " + KeepDamagedWallet(text));
        }
    }
    if (engine::Prefs::HasKey(kOldWalletKey)) {
        // Never written again, so a damaged one stays where it is.
        const std::string text = StoredText(kOldWalletKey);
        try {
            // Applied on top of the newer wallet: ids it does not name keep their amounts, and its
            // coin result of 0 cannot lower the count.
            coins = std::max(coins.get(), ParseSaveData(text, 0));
        } catch (const SaveFormatError& error) {
            engine::Log::Error("IngameStore: the older wallet \"" + std::string(kOldWalletKey) + "\" " + Quoted(text) +
                               " does not read: " + error.what() + "; it stays as it is");
        }
    }
    // Must follow both reads, since the amounts were zeroed above and premium items regain theirs
    // here.
    CountNewItems(false);
    IngameStoreUI::UpdateCoins();
}

int IngameStore::ParseSaveData(const std::string& _data, int _offset) {
    engine::Log::Info("IngameStore - Load (offset " + std::to_string(_offset) + "):" + _data);
    const std::vector<std::string_view> parts = SplitFields(_data);
    int pairs = 0;
    // A negative offset would turn into a huge index when cast, so it counts as 0.
    size_t i = static_cast<size_t>(std::max(_offset, 0));
    // For "120;animals_arctic;1;" with offset 1 there are four parts: i = 1 reads the id and its
    // amount, then i = 3 stops on the empty last part.
    for (; i + 1 < parts.size() && pairs < kMaxStoredPairs; i += 2, ++pairs) {
        const std::string id(parts[i]);
        const int amount = ReadInt(parts[i + 1]);
        // Only owned items are written, never with a negative amount.
        if (amount < 0) throw SaveFormatError("negative amount " + FormatInt(amount) + " of " + Quoted(id));
        // The result is ignored, so an id that no catalogue item has is passed over without an
        // error.
        SetAmount(id, amount);
        engine::Log::Info("IngameStore Saved Purchase: '" + id + "(" + std::to_string(amount) + ")");
    }
    // Every field ends with ";": a text that ends otherwise was cut short
    // (its coin count or last pair may be part of a longer one).
    if (pairs < kMaxStoredPairs && (i + 1 != parts.size() || !parts.back().empty())) {
        throw SaveFormatError("it ends inside a field: it was cut short");
    }
    if (_offset == 0) return 0;
    // Read after the pairs, so a bad coin count still leaves the amounts applied. The split yields
    // at least one part, so index 0 exists.
    const int stored = ReadInt(parts[0]);
    if (stored < 0) throw SaveFormatError("negative coin count " + FormatInt(stored));
    return stored;
}

void IngameStore::LoadFirstStart() {
    if (!engine::Prefs::HasKey(kFirstStartKey)) {
        // The first run stores the earliest date as a fixed starting value, not the current time.
        timeFirstStart = kEarliestDate;
        engine::Prefs::SetString(kFirstStartKey, FormatDateTime(kEarliestDate));
        return;
    }
    const std::string text = StoredText(kFirstStartKey);
    if (const std::optional<sys_seconds> date = ParseDateTime(text)) {
        timeFirstStart = *date;
    } else {
        // Nothing else reads the date: the wallet still loads, and the text stays.
        engine::Log::Error("IngameStore: FirstStart '" + text + "' is not a date");
        timeFirstStart = kEarliestDate;
    }
}

std::string IngameStore::KeepDamagedWallet(const std::string& _text) {
    const std::string base = std::string(kWalletKey) + std::string(kDamagedSuffix);
    std::string key = base;
    for (int n = 2; engine::Prefs::HasKey(key); ++n) {
        // The same damaged text can be met at several starts before a save replaces it; finding it
        // already kept avoids another copy each time.
        if (engine::Prefs::TypeOf(key) == engine::Prefs::Type::String && engine::Prefs::GetString(key) == _text) {
            return "the damaged wallet was kept as " + key + " before";
        }
        // A different text under the key is never overwritten: the search moves on from
        // "ItemStoreNew_damaged" to "ItemStoreNew_damaged_2", then "_3", until a key is free.
        key = base + "_" + std::to_string(n);
    }
    engine::Prefs::SetString(key, _text);
    // Committed right away, so the copy is stored before a later save overwrites the wallet key.
    engine::Prefs::Save();
    return "the damaged wallet is kept as " + key;
}

} // namespace Store
