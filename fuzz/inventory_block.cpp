// The item bar's save block on outside data: a block with a flag that is
// neither 0 nor 1 is refused whole (SaveFormatError, nothing changed); from
// any other the bar keeps its free items, owns nothing more from a block
// without a "1", and writes one well-formed flag per row that reads back the same.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "fuzz/fuzz_check.h"
#include "game/animals/item_data.h"
#include "game/core/save_values.h"
#include "game/interaction/inventory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ResetWorld();
    engine::Log::SetEcho(false);
    const std::string block(reinterpret_cast<const char*>(data), size);

    Inventory* bar = nullptr;
    engine::ConstructBatch([&bar] {
        bar = engine::CreateObject("Inventory")->AddComponent<Inventory>();
        bar->items = BuildItemTable();
    });
    try {
        bar->SetSaveData(50, block);
    } catch (const SaveFormatError&) {
        for (const ItemData& item : bar->items) Check(item.available == item.free);
        engine::ResetWorld();
        return 0;
    }

    // Free items stay owned; a block without a "1" owns nothing more.
    const bool anyOne = block.find('1') != std::string::npos;
    for (const ItemData& item : bar->items) Check(!item.free || item.available);
    for (const ItemData& item : bar->items) Check(anyOne || item.available == item.free);

    const std::string written = bar->GetSaveData();
    Check(written.size() == 2 * bar->items.size());
    for (size_t i = 0; i < written.size(); i += 2) {
        Check((written[i] == '0' || written[i] == '1') && written[i + 1] == '|');
    }
    // What it writes reads back to the same items.
    std::vector<bool> owned;
    for (const ItemData& item : bar->items) owned.push_back(item.available);
    for (ItemData& item : bar->items) item.available = item.free;
    bar->SetSaveData(50, written);
    for (size_t i = 0; i < bar->items.size(); ++i) Check(bar->items[i].available == owned[i]);
    engine::ResetWorld();
    return 0;
}
