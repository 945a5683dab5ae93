// Text decoding of downloaded and read files by their byte-order mark.
#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/foundation/platform/unicode_utility.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    (void)Veskor::Framework::UnicodeUtility::GetString(bytes);
    return 0;
}
