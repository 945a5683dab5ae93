// framework/foundation/platform/unicode_utility.h - text from the bytes of a file.
//
// The byte-order mark decides the encoding: UTF-16 BE/LE, UTF-32 LE/BE or
// UTF-8; without one the bytes are ASCII and every byte above 0x7F reads as
// "?" (so a UTF-8 file without mark loses its accents). Malformed sequences
// become U+FFFD by the engine's codec (engine/text/text_encoding.h). The
// result is always UTF-8. Never fails.
//
//   std::string text = UnicodeUtility::GetString(downloadedBytes);
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Veskor::Framework {

class UnicodeUtility {
public:
    UnicodeUtility() = delete;
    [[nodiscard]] static std::string GetString(std::span<const uint8_t> _data);
};

} // namespace Veskor::Framework
