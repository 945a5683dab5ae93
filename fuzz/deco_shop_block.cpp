// The decoration shop's save block on outside data: a block that is not the
// shop's is refused whole (SaveFormatError, nothing changed); any other is
// read, the shop counts exactly the new items it read, and writes a block of
// one well-formed entry per item and one "&" per category that reads back to
// the same flags.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "fuzz/fuzz_check.h"
#include "game/core/save_values.h"
#include "hud/decoshop/deco_shop.h"
#include "scenes/deco_shop.h"

namespace {

std::vector<bool> Flags(const DecoShop& _shop) {
    std::vector<bool> flags;
    for (const DecoCategory& category : _shop.categories) {
        for (const DecoShopItem& item : category.items) {
            flags.push_back(item.bought);
            flags.push_back(item.isNew);
        }
    }
    return flags;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ResetWorld();
    engine::Log::SetEcho(false);
    const std::string block(reinterpret_cast<const char*>(data), size);

    DecoShop* shop = nullptr;
    engine::ConstructBatch([&shop] {
        shop = engine::CreateObject("DecoShop")->AddComponent<DecoShop>();
        shop->categories = DecoShopCategories();
    });
    const std::vector<bool> before = Flags(*shop);
    try {
        shop->SetSaveData(50, block);
    } catch (const SaveFormatError&) {
        Check(Flags(*shop) == before);
        Check(DecoShop::numNew == 0);
        engine::ResetWorld();
        return 0;
    }

    int counted = 0;
    size_t items = 0;
    for (const DecoCategory& category : shop->categories) {
        Check(category.numNew >= 0 && category.numNew <= static_cast<int>(category.items.size()));
        counted += category.numNew;
        items += category.items.size();
    }
    Check(DecoShop::numNew == counted);

    const std::string written = shop->GetSaveData();
    Check(written.size() == 3 * items + shop->categories.size());
    size_t at = 0;
    for (const DecoCategory& category : shop->categories) {
        for (size_t k = 0; k < category.items.size(); ++k, at += 3) {
            Check((written[at] == '0' || written[at] == '1') && (written[at + 1] == '0' || written[at + 1] == '1'));
            Check(written[at + 2] == '|');
        }
        Check(written[at++] == '&');
    }
    // What it writes reads back to the same flags.
    const std::vector<bool> flags = Flags(*shop);
    for (DecoCategory& category : shop->categories) {
        for (DecoShopItem& item : category.items) item.bought = item.isNew = false;
    }
    shop->SetSaveData(50, written);
    Check(Flags(*shop) == flags);
    engine::ResetWorld();
    return 0;
}
