// hud/store/iap_item.h - one entry of the coin store's catalogue.
//
// Catalogue entries are scene data of the store (IngameStore::items); the
// store fills in the run-time fields. An item is owned while its amount is
// above 0. A bundle grants its contents when bought: ids of other catalogue
// items, or ids the park alone knows (sets of animal types).
//
//   Store::IapItem arctic;
//   arctic.id = "animals_arctic";
//   arctic.coins = 400;                          // 0: not for coins
//   arctic.locaIdTitle = "STORE_ANIMALS_ARCTIC";
//   if (bundle.Contains("animals_arctic")) ...
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Store {

enum class IapType : int32_t {
    standard = 0,
    bundle = 1,      // grants bundleContent when bought
};

enum class IapState : int32_t {
    available = 0,   // listed for sale
    purchased = 1,   // listed as owned
    hidden = 2,      // not listed
    undef = 3,       // not listed while the list shows what is for sale
};

// Hours of a timed offer; no offer uses it yet.
struct SpecialOfferTime {
    int hoursStart = 0;
    int hoursEnd = 0;
};

class IapItem {
public:
    // catalogue data
    std::string id;                          // unique in the catalogue
    std::string icon;                        // list picture
    std::string screenshot;                  // large picture of the selection panel
    bool includedInPremiumVersion = true;    // owned from the start
    IapType type = IapType::standard;
    std::vector<std::string> bundleContent;  // bundles: catalogue ids or park ids
    int coins = 0;                           // coin price; 0 or less: not for coins
    std::string price;                       // price text of the store screen
    int displayPriority = 0;                 // list order, higher first
    std::string locaIdTitle;                 // text ids; title and description are
    std::string locaIdDescription;           // looked up from them unless set
    std::string title;
    std::string description;

    // run-time
    IapState state = IapState::available;
    int amount = 0;                          // above 0: owned
    bool notified = false;                   // the park has been told it is owned

    [[nodiscard]] bool IsOwned() const { return amount > 0; }
    // The item's own id, or for a bundle also one of its contents; false for "".
    [[nodiscard]] bool Contains(std::string_view _id) const;
    // Display order: negative when _a comes first (higher priority), 0 for equal priorities.
    [[nodiscard]] static int Compare(const IapItem& _a, const IapItem& _b);
};

} // namespace Store
