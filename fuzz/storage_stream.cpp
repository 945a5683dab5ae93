// The typed key/value store's binary stream: a load either takes the whole
// stream or leaves the store untouched, and what it took writes back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/core/log.h"
#include "framework/foundation/storage/storage.h"

using Veskor::Framework::Storage;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Rejections log a line each; keep them off the console and out of memory.
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    Storage::DeleteAll();
    Storage::SetInt("sentinel", 1);
    const std::span<const uint8_t> bytes(data, size);
    if (!Storage::IO::LoadFromStream(bytes)) {
        if (Storage::GetInt("sentinel") != 1) std::abort();
        return 0;
    }
    // Round trip: what was read writes out as a stream that reads back to the same bytes.
    std::vector<uint8_t> first;
    Storage::IO::SaveToStream(first);
    if (!Storage::IO::LoadFromStream(first)) std::abort();
    std::vector<uint8_t> second;
    Storage::IO::SaveToStream(second);
    if (first != second) std::abort();
    return 0;
}
