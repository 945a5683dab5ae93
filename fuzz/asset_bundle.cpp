// Content bundle blobs, as the loader reads them from a file or from its buffer.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/asset_bundle.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

// Parses arbitrary bytes as a bundle; a parsed one is loaded with its own checksum, its assets
// requested and then unloaded, while rejected bytes still go to the loader, without a checksum.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    const std::span<const uint8_t> bytes(data, size);
    if (const auto contents = engine::AssetBundle::Parse(bytes)) {
        // Covers only the parsed size, so trailing input bytes don't change it.
        const uint32_t crc = engine::AssetBundle::Crc32(bytes.first(contents->size));
        if (auto bundle = engine::AssetBundle::LoadFromMemoryAsync(bytes, crc)->bundle) {
            (void)bundle->LoadAllAssetsAsync();
            bundle->Unload(true);
        }
    } else {
        (void)engine::AssetBundle::LoadFromMemoryAsync(bytes);
    }
    // Both branches end here, since libFuzzer runs many inputs in one process.
    engine::ResetWorld();
    return 0;
}
