// engine/storage/utf16.h - UTF-16LE <-> UTF-8 for files written in UTF-16.
//
// Both directions never fail: every invalid sequence (a lone surrogate, an odd
// trailing byte, a malformed or overlong UTF-8 sequence) becomes U+FFFD, by
// the engine's codec (engine/text/utf8.h, engine/text/text_encoding.h).
//
//   std::string text = engine::Utf16LeToUtf8(bytes);     // BOM, if any, dropped
//   std::vector<uint8_t> out = engine::Utf8ToUtf16Le(text, true);
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Decodes UTF-16LE; a leading byte-order mark (FF FE) is skipped.
[[nodiscard]] std::string Utf16LeToUtf8(std::span<const uint8_t> bytes);
// Encodes UTF-8 text as UTF-16LE, with the byte-order mark first when asked.
[[nodiscard]] std::vector<uint8_t> Utf8ToUtf16Le(std::string_view text, bool withBom);

} // namespace engine
