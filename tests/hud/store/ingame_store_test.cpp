// The coin wallet: its stored forms (current and older) with damaged input,
// coin sums, purchases with coins, the ownership callbacks, the store
// screen's list order and the store's life across scene loads.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/prefs.h"
#include "hud/store/ingame_store.h"

namespace {

using Store::IapItem;
using Store::IapState;
using Store::IapType;
using Store::IngameStore;

// The current wallet, the older one and the place for a damaged text are separate rows, so each
// can be checked for what was or was not written. The first holds the coin count followed by pairs
// of id and amount, as in "120;a;1;".
constexpr const char* kWallet = "ItemStoreNew";
constexpr const char* kOldWallet = "ItemStore";
constexpr const char* kBackup = "ItemStoreNew_damaged";

// Fills in only what the tests compare. The icon is derived from the id, so a list entry can be
// traced back to its item, and the type stays at its default unless a test changes it.
IapItem Item(std::string _id, int _coins, int _priority, bool _premium = false) {
    IapItem item;
    item.id = std::move(_id);
    item.coins = _coins;
    item.displayPriority = _priority;
    item.includedInPremiumVersion = _premium;
    item.icon = item.id + "_icon";
    return item;
}

// a and b for sale, a bundle of a and a park-only id, an item without a coin
// price and one of the premium set.
std::vector<IapItem> Catalogue() {
    // The priorities 1, 3, 2, 0, 0 deliberately differ from the catalogue order: the wallet and
    // the callbacks follow the catalogue, the store screen the priorities. "park_only" is in the
    // bundle but has no item of its own.
    IapItem pack = Item("pack", 120, 2);
    pack.type = IapType::bundle;
    pack.bundleContent = {"a", "park_only"};
    return {Item("a", 100, 1), Item("b", 50, 3), pack, Item("free", 0, 0), Item("gift", 10, 0, true)};
}

// The store as the park scene makes it: switched on once its catalogue is set.
IngameStore* MakeStore(std::vector<IapItem> _items = Catalogue()) {
    engine::Object* object = engine::CreateObject("IngameStore");
    // The component must not start before its items are set, because on start it loads the wallet
    // and matches the stored ids against the catalogue.
    object->SetActive(false);
    auto* store = object->AddComponent<IngameStore>();
    store->items = std::move(_items);
    object->SetActive(true);
    return store;
}

// Ownership is read from the amount, not from the state. A set is used, so the comparison does not
// depend on catalogue order.
std::set<std::string> Owned() {
    std::set<std::string> owned;
    for (const IapItem& item : IngameStore::instance->items) {
        if (item.amount > 0) owned.insert(item.id);
    }
    return owned;
}

// --- coins ------------------------------------------------------------------------

struct CoinCase {
    int held;
    int value;
    bool accepted;
    int after;
};

// A change that would go below zero is refused as a whole, whereas one that would go past the
// largest int is accepted and cut off. INT_MAX - 1 plus 5 gives INT_MAX; INT_MAX plus INT_MIN
// would be -1 and leaves the coins as they were.
TEST(IngameStoreCoinsTest, SumsAreRefusedBelowZeroAndStopAtTheLargestInt) {
    const CoinCase cases[] = {
        {3, -5, false, 3},          {3, -3, true, 0},          {10, 0, true, 10},
        {10, 25, true, 35},         {INT_MAX - 1, 5, true, INT_MAX}, {INT_MAX, INT_MAX, true, INT_MAX},
        {0, INT_MIN, false, 0},     {INT_MAX, INT_MIN, false, INT_MAX},
    };
    // Needed although the coin calls are static, because without a store nothing is saved.
    MakeStore();
    for (const CoinCase& c : cases) {
        IngameStore::coins = c.held;
        // Removing the row makes a write visible: if the key is still absent after the call, the
        // call stored nothing. The held coins are assigned directly for the same reason, without
        // going through AddCoins.
        engine::Prefs::DeleteKey(kWallet);
        EXPECT_EQ(IngameStore::AddCoins(c.value), c.accepted) << c.held << " + " << c.value;
        EXPECT_EQ(IngameStore::coins.get(), c.after) << c.held << " + " << c.value;
        // Every accepted change is stored at once; a refused one writes nothing.
        EXPECT_EQ(engine::Prefs::GetString(kWallet, "none"),
                  c.accepted ? std::to_string(c.after) + ";gift;1;" : std::string("none"))
            << c.held << " + " << c.value;
    }
}

// The coins are static and can change before any store exists. When the store then loads, the
// larger of the held and the stored count wins, here 40 over 25; the two are not added.
TEST(IngameStoreCoinsTest, CoinsAddedBeforeTheStoreExistsMeetTheStoredWallet) {
    EXPECT_TRUE(IngameStore::AddCoins(40));   // nothing to save yet
    EXPECT_FALSE(engine::Prefs::HasKey(kWallet));
    engine::Prefs::SetString(kWallet, "25;");
    MakeStore();
    EXPECT_EQ(IngameStore::coins.get(), 40);
}

// --- the stored wallet ------------------------------------------------------------

struct WalletCase {
    const char* name;
    std::optional<std::string> wallet;      // "ItemStoreNew"
    std::optional<std::string> oldWallet;   // "ItemStore"
    int coinsBefore;
    int coins;
    std::set<std::string> owned;
    bool damaged;                           // the current form does not read
    bool oldDamaged;
    const char* saved;                      // "ItemStoreNew" after the next save
};

void PrintTo(const WalletCase& _case, std::ostream* _out) { *_out << _case.name; }

// Empty because the rows carry all the data, and each becomes a test of its own with a readable
// name.
class IngameStoreWalletTest : public testing::TestWithParam<WalletCase> {};

TEST_P(IngameStoreWalletTest, LoadsWhatReadsAndKeepsWhatDoesNot) {
    const WalletCase& c = GetParam();
    if (c.wallet) engine::Prefs::SetString(kWallet, *c.wallet);
    if (c.oldWallet) engine::Prefs::SetString(kOldWallet, *c.oldWallet);
    IngameStore::coins = c.coinsBefore;

    MakeStore();
    EXPECT_EQ(IngameStore::coins.get(), c.coins);
    EXPECT_EQ(Owned(), c.owned);
    EXPECT_EQ(engine::Log::Contains(engine::LogLevel::Error, "the stored wallet"), c.damaged);
    EXPECT_EQ(engine::Log::Contains(engine::LogLevel::Error, "the older wallet"), c.oldDamaged);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), (c.damaged ? 1 : 0) + (c.oldDamaged ? 1 : 0));

    // The next save writes the wallet in the current form; a damaged text
    // stays under its backup key, and the older form is never written.
    IngameStore::AddCoins(0);
    EXPECT_EQ(engine::Prefs::GetString(kWallet), c.saved);
    EXPECT_EQ(engine::Prefs::GetString(kBackup, "none"), c.damaged ? *c.wallet : std::string("none"));
    EXPECT_EQ(engine::Prefs::GetString(kOldWallet, "none"), c.oldWallet.value_or("none"));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, IngameStoreWalletTest,
    testing::Values(
        WalletCase{"NothingStored", std::nullopt, std::nullopt, 0, 0, {"gift"}, false, false, "0;gift;1;"},
        WalletCase{"Current", "120;a;1;", std::nullopt, 0, 120, {"a", "gift"}, false, false, "120;a;1;gift;1;"},
        WalletCase{"BlanksAroundNumbers", " 120 ;a; 2;", std::nullopt, 0, 120, {"a", "gift"}, false, false,
                   "120;a;2;gift;1;"},
        WalletCase{"AmountZeroIsNotOwned", "120;a;0;", std::nullopt, 0, 120, {"gift"}, false, false, "120;gift;1;"},
        WalletCase{"UnknownIdChangesNothing", "120;zzz;1;", std::nullopt, 0, 120, {"gift"}, false, false,
                   "120;gift;1;"},
        WalletCase{"OlderFormAddsItsItems", "120;a;1;", "b;1;", 0, 120, {"a", "b", "gift"}, false, false,
                   "120;a;1;b;1;gift;1;"},
        WalletCase{"OlderFormAloneHasNoCoins", std::nullopt, "b;1;pack;1;", 7, 7, {"b", "pack", "gift"}, false, false,
                   "7;b;1;pack;1;gift;1;"},
        WalletCase{"LargerOfHeldAndStoredCoins", "120;", std::nullopt, 200, 200, {"gift"}, false, false, "200;gift;1;"},
        WalletCase{"StoredCoinsAboveHeld", "120;", "b;1;", 10, 120, {"b", "gift"}, false, false, "120;b;1;gift;1;"},
        WalletCase{"DamagedAmountKeepsThePairsBefore", "120;a;1;b;x;", std::nullopt, 10, 10, {"a", "gift"}, true, false,
                   "10;a;1;gift;1;"},
        WalletCase{"DamagedCoinCount", "lots;a;1;", std::nullopt, 0, 0, {"a", "gift"}, true, false, "0;a;1;gift;1;"},
        WalletCase{"CoinCountOutOfRange", "99999999999;", std::nullopt, 0, 0, {"gift"}, true, false, "0;gift;1;"},
        WalletCase{"EmptyText", "", std::nullopt, 0, 0, {"gift"}, true, false, "0;gift;1;"},
        WalletCase{"DamagedCurrentStillReadsTheOlder", "x;", "b;1;", 0, 0, {"b", "gift"}, true, false, "0;b;1;gift;1;"},
        WalletCase{"DamagedOlderForm", "50;", "b;q;", 0, 50, {"gift"}, false, true, "50;gift;1;"},
        // Out of range, or cut short (each field ends with ";"): damaged as well.
        WalletCase{"NegativeCoinCount", "-50;", std::nullopt, 0, 0, {"gift"}, true, false, "0;gift;1;"},
        WalletCase{"NegativeAmount", "30;a;-1;", std::nullopt, 0, 0, {"gift"}, true, false, "0;gift;1;"},
        WalletCase{"CutInsideTheCoinCount", "30", std::nullopt, 0, 0, {"gift"}, true, false, "0;gift;1;"},
        WalletCase{"CutInsideAnId", "300;pa", std::nullopt, 0, 0, {"gift"}, true, false, "0;gift;1;"},
        WalletCase{"CutAfterAnId", "300;a;1;pack;", std::nullopt, 0, 0, {"a", "gift"}, true, false, "0;a;1;gift;1;"},
        WalletCase{"CutBeforeTheLastSeparator", "120;a;1", std::nullopt, 0, 0, {"a", "gift"}, true, false,
                   "0;a;1;gift;1;"},
        WalletCase{"CutOlderForm", "50;", "b;1;a", 0, 50, {"b", "gift"}, false, true, "50;b;1;gift;1;"}),
    [](const testing::TestParamInfo<WalletCase>& _info) { return std::string(_info.param.name); });

// The offset 1 in the log is where the pairs begin, after the coin count at position 0.
TEST(IngameStoreWalletLogTest, EveryStoredPairIsLogged) {
    engine::Prefs::SetString(kWallet, "120;a;1;");
    MakeStore();
    EXPECT_TRUE(engine::Log::Contains("IngameStore - Load (offset 1):120;a;1;"));
    EXPECT_TRUE(engine::Log::Contains("IngameStore Saved Purchase: 'a(1)"));
}

// The limit ends the reading without counting as damage. The 9998 filler pairs name an unknown id,
// so b as pair 9999 is the last one to count, and a as pair 10000 is not owned although its text
// is intact.
TEST(IngameStoreWalletLogTest, AtMost9999PairsAreRead) {
    std::string text = "5;";
    for (int i = 0; i < 9998; ++i) text += "x;1;";
    text += "b;1;a;1;";   // pair 9999 and pair 10000
    engine::Prefs::SetString(kWallet, text);
    MakeStore();
    EXPECT_EQ(Owned(), (std::set<std::string>{"b", "gift"}));
    EXPECT_EQ(IngameStore::coins.get(), 5);
}

// A damaged text must survive the next save, which overwrites the wallet's row. The test covers a
// first backup, the same text met again, and a different one while the first backup is taken.
TEST(IngameStoreBackupTest, EachDamagedTextIsKeptOnce) {
    engine::Prefs::SetString(kWallet, "1;a;x;");
    MakeStore();
    EXPECT_TRUE(engine::Log::Contains("the damaged wallet is kept as ItemStoreNew_damaged"));
    engine::ResetWorld();

    // The same damage on a later start (the save in between never happened).
    engine::Prefs::SetString(kBackup, "1;a;x;");
    engine::Prefs::SetString(kWallet, "1;a;x;");
    MakeStore();
    // The text equals the backup already there, so no numbered copy is made. Otherwise each start
    // with the same damage would add another row.
    EXPECT_FALSE(engine::Prefs::HasKey("ItemStoreNew_damaged_2"));

    // Another damaged text goes beside the first, so neither is lost.
    engine::ResetWorld();
    engine::Prefs::SetString(kBackup, "1;a;x;");
    // A number where a text is expected counts as damage as well, and its value is kept in text
    // form as "5".
    engine::Prefs::SetInt(kWallet, 5);   // a row of another type
    MakeStore();
    EXPECT_EQ(engine::Prefs::GetString(kBackup), "1;a;x;");
    EXPECT_EQ(engine::Prefs::GetString("ItemStoreNew_damaged_2"), "5");
    IngameStore::AddCoins(1);
    // The 5 was not taken as a coin count, so the sum starts from 0 and the row is a proper wallet
    // again.
    EXPECT_EQ(engine::Prefs::GetString(kWallet), "1;gift;1;");
}

// --- the first start's date ---------------------------------------------------------

TEST(IngameStoreFirstStartTest, WrittenOnceAndReadBack) {
    using namespace std::chrono;
    struct Case {
        std::optional<std::string> stored;
        sys_seconds time;
        bool error;
    };
    // The first day of year 1 stands for both an absent and an unreadable date, so only the error
    // in the log tells the two apart.
    const sys_seconds earliest = sys_days{year{1} / January / 1};
    // The refused texts each break one rule: a 29 February outside a leap year, a T between date
    // and time, a year 0, an hour 24, and no text at all. The leap day of 2024 shows that the
    // calendar is checked and not just the number of days.
    const Case cases[] = {
        {std::nullopt, earliest, false},
        {"2023-05-06 07:08:09", sys_days{year{2023} / May / 6} + hours{7} + minutes{8} + seconds{9}, false},
        {"2024-02-29 23:59:59", sys_days{year{2024} / February / 29} + hours{23} + minutes{59} + seconds{59}, false},
        {"2023-02-29 10:00:00", earliest, true},
        {"2023-05-06T07:08:09", earliest, true},
        {"0000-01-01 00:00:00", earliest, true},
        {"2023-05-06 24:00:00", earliest, true},
        {"", earliest, true},
    };
    for (const Case& c : cases) {
        // Each row needs a fresh start, as the date is read when a store is created.
        engine::ResetWorld();
        engine::Log::SetEcho(false);
        if (c.stored) engine::Prefs::SetString("FirstStart", *c.stored);
        engine::Prefs::SetString(kWallet, "120;");
        IngameStore* store = MakeStore();
        const std::string label = c.stored.value_or("(absent)");
        EXPECT_EQ(store->timeFirstStart, c.time) << label;
        EXPECT_EQ(engine::Log::Contains(engine::LogLevel::Error, "is not a date"), c.error) << label;
        // Kept as it is; only an absent date is written.
        EXPECT_EQ(engine::Prefs::GetString("FirstStart"), c.stored.value_or("0001-01-01 00:00:00")) << label;
        // A bad date must not stop the rest of the loading, so the wallet has to be read in every
        // row.
        EXPECT_EQ(IngameStore::coins.get(), 120) << label;
    }
}

// --- the premium set and what is for sale ---------------------------------------------

TEST(IngameStoreCountTest, PremiumItemsAreOwnedAndTheHiddenBundleIsNotForSale) {
    IapItem hiddenBundle = Item(std::string(IngameStore::kHiddenBundleId), 300, 0);
    hiddenBundle.type = IapType::bundle;
    IapItem premiumBundle = hiddenBundle;
    premiumBundle.includedInPremiumVersion = true;
    IapItem sameIdStandard = Item(std::string(IngameStore::kHiddenBundleId), 300, 0);

    const struct {
        std::vector<IapItem> items;
        std::vector<IapState> states;
        int available;
    } cases[] = {
        {{Item("a", 1, 0), Item("p", 1, 0, true), hiddenBundle}, {IapState::available, IapState::purchased, IapState::hidden}, 1},
        {{premiumBundle}, {IapState::purchased}, 0},
        {{sameIdStandard}, {IapState::available}, 1},
    };
    for (const auto& c : cases) {
        engine::ResetWorld();
        IngameStore* store = MakeStore(c.items);
        EXPECT_EQ(IngameStore::numItemsAvailable.get(), c.available);
        ASSERT_EQ(store->items.size(), c.states.size());
        for (size_t i = 0; i < c.states.size(); ++i) {
            EXPECT_EQ(store->items[i].state, c.states[i]) << i;
            EXPECT_EQ(store->items[i].amount > 0, c.states[i] == IapState::purchased) << i;
        }
    }
}

// --- purchases ------------------------------------------------------------------------

struct BuyCase {
    const char* id;
    int coins;
    bool payWithCoins;
    bool bought;
    int coinsAfter;
    const char* log;   // "" none expected
};

// The order of the refusals can be read from the rows: unknown and owned items are turned away
// with 500 coins at hand, so money is not what decides there.
TEST(IngameStoreBuyTest, OnBuyRefusesWhatCannotBeBoughtAndPaysForTheRest) {
    // The item a costs 100, so 99 is refused and 100 leaves 0; b costs 50 and leaves 20 of 70.
    // Without paying in coins, a is not bought here however many are held.
    const BuyCase cases[] = {
        {"nope", 500, true, false, 500, "IngameStore: item \"nope\" not found!"},
        {"gift", 500, true, false, 500, "IngameStore: item \"gift\" allready bought!"},
        {"a", 99, true, false, 99, ""},
        {"free", 500, true, false, 500, "IngameStore: free has no coin price"},
        {"a", 500, false, false, 500, ""},
        {"a", 100, true, true, 0, ""},
        {"b", 70, true, true, 20, ""},
    };
    for (const BuyCase& c : cases) {
        // No purchase may carry over: the row for b expects a wallet without a, although the row
        // before has just bought it.
        engine::ResetWorld();
        engine::Log::SetEcho(false);
        IngameStore::coins = c.coins;
        MakeStore();
        const std::string label = std::string(c.id) + " with " + std::to_string(c.coins);
        EXPECT_EQ(IngameStore::OnBuy(c.id, c.payWithCoins), c.bought) << label;
        EXPECT_TRUE(engine::Log::Contains(std::string("IngameStore: OnBuy ") + c.id + " - " +
                                          (c.payWithCoins ? "True" : "False")))
            << label;
        // Rows without an expected message pass here unchecked; they are covered by the result and
        // the coins.
        EXPECT_TRUE(*c.log == '\0' || engine::Log::Contains(c.log)) << label;
        EXPECT_EQ(IngameStore::coins.get(), c.coinsAfter) << label;
        EXPECT_EQ(IngameStore::IsPurchased(c.id), c.bought || std::string(c.id) == "gift") << label;
        // A purchase stores the wallet at once; a refusal leaves it unwritten.
        const std::string stored = std::to_string(c.coinsAfter) + ";" + c.id + ";1;gift;1;";
        EXPECT_EQ(engine::Prefs::GetString(kWallet, "none"), c.bought ? stored : std::string("none")) << label;
    }
}

// Uses two listeners, as a purchase with coins is reported once for the item paid for, while the
// other callback names every id that became owned, including the bundle's contents.
TEST(IngameStoreBuyTest, ABundleGrantsItsContentsAndTellsThePark) {
    std::vector<std::string> told;
    std::vector<std::string> boughtWithCoins;
    IngameStore::PurchaseCallback([&](const std::string& _id) { told.push_back(_id); });
    IngameStore::BuyWithCoinsCallback([&](const std::string& _id) { boughtWithCoins.push_back(_id); });
    IngameStore::coins = 500;
    MakeStore();
    // Tells the premium item first and marks it as told, so that the purchase below reports only
    // what it added itself.
    IngameStore::NotifyIAPs(false);
    EXPECT_EQ(told, (std::vector<std::string>{"gift"}));

    EXPECT_TRUE(IngameStore::OnBuy("pack", true));
    EXPECT_EQ(boughtWithCoins, (std::vector<std::string>{"pack"}));
    // The park-only id at once, then every newly owned item in catalogue order.
    EXPECT_EQ(told, (std::vector<std::string>{"gift", "park_only", "a", "pack"}));
    // 500 minus the bundle's price of 120; the contents are not charged separately.
    EXPECT_EQ(IngameStore::coins.get(), 380);
    // "park_only" has no item, so it is neither owned here nor stored in the wallet. The callback
    // is the only place where it shows up.
    EXPECT_EQ(Owned(), (std::set<std::string>{"a", "pack", "gift"}));
    EXPECT_EQ(engine::Prefs::GetString(kWallet), "380;a;1;pack;1;gift;1;");
    EXPECT_FALSE(IngameStore::OnBuy("a", true));   // came with the bundle
}

// The store remembers which owners it has reported. Passing true repeats them all, passing false
// skips those already told, and a call without a listener must not use up the first report.
TEST(IngameStoreNotifyTest, OnlyNewOwnersUnlessAllAreAsked) {
    engine::Prefs::SetString(kWallet, "0;a;1;");
    MakeStore();
    IngameStore::NotifyIAPs(true);   // nobody listens: nothing is marked as told

    std::vector<std::string> told;
    IngameStore::PurchaseCallback([&](const std::string& _id) { told.push_back(_id); });
    IngameStore::NotifyIAPs(false);
    EXPECT_EQ(told, (std::vector<std::string>{"a", "gift"}));
    IngameStore::NotifyIAPs(false);
    EXPECT_EQ(told.size(), 2u);
    IngameStore::NotifyIAPs(true);
    EXPECT_EQ(told, (std::vector<std::string>{"a", "gift", "a", "gift"}));
}

// --- texts ------------------------------------------------------------------------------

TEST(IngameStoreTextsTest, TitlesComeFromTheLookupUnlessSet) {
    // Puts the id into its result, so a title shows which id was looked up.
    const auto lookup = [](std::string_view _id) { return "text of " + std::string(_id); };
    std::vector<IapItem> items = Catalogue();
    items[0].locaIdTitle = "A_TITLE";
    items[0].locaIdDescription = "A_DESC";
    items[1].locaIdTitle = "B_TITLE";
    // This title is set beforehand and must win, although the item also has an id to look up.
    items[1].title = "authored";

    IngameStore::LocaCallback(lookup);   // before the store exists: applied when it is created
    IngameStore* store = MakeStore(items);
    EXPECT_EQ(store->items[0].title, "text of A_TITLE");
    EXPECT_EQ(store->items[0].description, "text of A_DESC");
    EXPECT_EQ(store->items[1].title, "authored");
    // Without an id there is nothing to look up, so the title stays empty instead of becoming
    // "text of ".
    EXPECT_EQ(store->items[2].title, "");

    store->items[2].locaIdTitle = "PACK";
    IngameStore::LocaCallback(lookup);   // while it exists: applied at once
    EXPECT_EQ(store->items[2].title, "text of PACK");
}

// --- the store screen's list -------------------------------------------------------------

std::vector<std::string> Ids(const Store::StoreList& _list) {
    std::vector<std::string> ids;
    for (const Store::StoreListEntry& entry : _list.entries) ids.push_back(entry.id);
    return ids;
}

// Items are sorted by falling priority within their section, and owned ones follow at the end. The
// list depends on whether an item is given: an undefined state is left out of the plain list but
// appears when one is given, while a hidden item appears in neither.
TEST(IngameStoreListTest, ForSaleFirstByPriorityThenOwned) {
    IapItem hidden = Item("hidden", 1, 99);
    IapItem undef = Item("undef", 1, 98);
    std::vector<IapItem> items = Catalogue();
    items.push_back(hidden);
    items.push_back(undef);
    IngameStore* store = MakeStore(items);
    // The catalogue fills positions 0 to 4, so 5 and 6 are the two items added here. Their states
    // are set after the start, as the store assigns the states itself when it is created.
    store->items[5].state = IapState::hidden;
    store->items[6].state = IapState::undef;

    Store::StoreList list = store->UpdateBundles("", false);
    // For sale are b with 3, pack with 2, a with 1 and free with 0; gift is owned and comes last.
    // The hidden and the undefined item are missing despite their priorities of 99 and 98, so the
    // state decides before the order.
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"b", "pack", "a", "free", "gift"}));
    EXPECT_EQ(list.selection, "b");
    EXPECT_FALSE(list.boughtView);
    EXPECT_EQ(list.entries.back(), (Store::StoreListEntry{"gift", "gift_icon", "", true}));

    // With an item given: the item, the bundles holding it, the rest for sale, then what is owned.
    list = store->UpdateBundles("a", false);
    // The given item leads regardless of its priority of 1, and pack follows because it contains
    // a. The rest are sorted again, which is why undef with 98 stands before b.
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"a", "pack", "undef", "b", "free", "gift"}));
    EXPECT_EQ(list.selection, "a");

    // Just bought: no selection of its own; the panel shows the bought view.
    IngameStore::coins = 100;
    ASSERT_TRUE(IngameStore::OnBuy("a", true));
    list = store->UpdateBundles("a", true);
    EXPECT_TRUE(list.boughtView);
    EXPECT_EQ(list.selection, "");
    // Position 2 is the place a had by its priority, behind b and pack. The purchase does not move
    // it to the owned section at the end.
    EXPECT_TRUE(list.entries[2].owned);   // a stays listed for sale, marked owned
}

// Both items are premium and therefore owned. The selection falls back to the first entry, so the
// screen does not open without an item.
TEST(IngameStoreListTest, WithNothingForSaleTheFirstItemIsShown) {
    std::vector<IapItem> items = {Item("low", 1, 1, true), Item("high", 1, 5, true)};
    IngameStore* store = MakeStore(items);
    const Store::StoreList list = store->UpdateBundles("", false);
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"high", "low"}));
    EXPECT_EQ(list.selection, "high");
}

// --- lookups and the store's life ---------------------------------------------------------

TEST(IngameStoreLookupTest, UnknownIdsFindNothing) {
    MakeStore();
    EXPECT_FALSE(IngameStore::IsPurchased("nope"));
    EXPECT_EQ(IngameStore::GetItem("nope"), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "IapItem nope not found!"));
    std::string screenshot, price, description;
    // Values no item here has, so a failed lookup that wrote to its outputs would be noticed.
    int coins = -1, amount = -1;
    EXPECT_FALSE(IngameStore::GetIapInfos("nope", screenshot, price, coins, description, amount));
    EXPECT_EQ(coins, -1);

    // Position 0 is the item a, whose price of 100 is expected below.
    IngameStore::instance->items[0].screenshot = "shot_a";
    IngameStore::instance->items[0].description = "the a";
    ASSERT_TRUE(IngameStore::GetIapInfos("a", screenshot, price, coins, description, amount));
    EXPECT_EQ(screenshot, "shot_a");
    EXPECT_EQ(coins, 100);
    EXPECT_EQ(description, "the a");
    EXPECT_EQ(amount, 0);
}

TEST(IngameStoreLifeTest, FadingInAndOutChangesNothing) {
    engine::Prefs::SetString(kWallet, "120;a;1;");
    IngameStore* store = MakeStore();
    const std::vector<Store::StoreListEntry> listed = store->UpdateBundles("", false).entries;
    store->OnFadeIn();
    store->OnFadeOut();
    EXPECT_EQ(IngameStore::coins.get(), 120);
    EXPECT_EQ(Owned(), (std::set<std::string>{"a", "gift"}));
    EXPECT_EQ(store->UpdateBundles("", false).entries, listed);
    EXPECT_EQ(engine::Prefs::GetString(kWallet), "120;a;1;");
}

// The next scene brings a store of its own, which has to give way to the one already running.
// Otherwise the owned items and the catalogue would change with every scene load.
TEST(IngameStoreLifeTest, OneStoreLivesAcrossSceneLoads) {
    engine::RegisterScene(5, "next", [] { MakeStore({Item("other", 1, 0)}); });
    IngameStore* first = MakeStore();
    engine::LoadScene(5);
    // Two frames, so that the load has been carried out and the surplus store has been removed
    // before counting.
    engine::StepFrame(1.0f / 60.0f);
    engine::StepFrame(1.0f / 60.0f);

    EXPECT_EQ(IngameStore::instance.get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<IngameStore>().size(), 1u);
    // Keeping the old instance is not enough; it must also keep its own items and not take over
    // the single one from the new scene.
    EXPECT_EQ(first->items.size(), Catalogue().size());
}

} // namespace
