// The save file's header and payload: a damaged file yields nothing, a good one
// yields a payload that lies inside the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/core/log.h"
#include "framework/foundation/storage/save_manager_backends.h"

using Veskor::Framework::SaveManagerStandalone;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Rejections log a line each; keep them off the console and out of memory.
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    const std::span<const uint8_t> bytes(data, size);
    auto payload = SaveManagerStandalone::Decode(bytes, "fuzz");
    if (payload && payload->size() + 12 > size) std::abort();
    if (payload) {
        auto again = SaveManagerStandalone::Decode(SaveManagerStandalone::Encode(*payload), "fuzz");
        if (!again || *again != *payload) std::abort();
    }
    return 0;
}
