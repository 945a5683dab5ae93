// The item bar's save block on outside data: whatever the stored block holds,
// the bar owns its free items and the items whose flag reads "1", nothing
// else, and writes back one well-formed flag per row.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/animals/item_data.h"
#include "game/interaction/inventory.h"

namespace {

void Check(bool _condition) {
    if (!_condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ResetWorld();
    engine::Log::SetEcho(false);
    const std::string block(reinterpret_cast<const char*>(data), size);

    Inventory* bar = nullptr;
    engine::ConstructBatch([&bar] {
        bar = engine::CreateObject("Inventory")->AddComponent<Inventory>();
        bar->items = BuildItemTable();
    });
    bar->SetSaveData(50, block);

    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t cut = block.find('|'); cut != std::string::npos; cut = block.find('|', start)) {
        parts.push_back(block.substr(start, cut - start));
        start = cut + 1;
    }
    if (start < block.size()) parts.push_back(block.substr(start));
    for (size_t i = 0; i < bar->items.size(); ++i) {
        const ItemData& item = bar->items[i];
        const bool owned = i < parts.size() && !parts[i].empty() && parts[i].front() == '1';
        Check(item.available == (item.free || owned));
    }

    const std::string written = bar->GetSaveData();
    Check(written.size() == 2 * bar->items.size());
    for (size_t i = 0; i < written.size(); i += 2) {
        Check((written[i] == '0' || written[i] == '1') && written[i + 1] == '|');
    }
    engine::ResetWorld();
    return 0;
}
