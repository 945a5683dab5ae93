// UTF-16LE files from outside (the cross-promotion cache) and the way back:
// decoding never fails, and what it gives encodes and decodes to itself.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "engine/storage/utf16.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const std::string text = engine::Utf16LeToUtf8(bytes);
    const std::vector<uint8_t> encoded = engine::Utf8ToUtf16Le(text, true);
    if (engine::Utf16LeToUtf8(encoded) != text) std::abort();
    // The same bytes read as UTF-8.
    (void)engine::Utf8ToUtf16Le(std::string_view(reinterpret_cast<const char*>(data), size), false);
    return 0;
}
