// shell/loca/utf8.h - text encodings for the language tables and fonts.
//
// Language tables arrive as bytes in any Unicode encoding; everything inside
// the game is UTF-8. These helpers turn bytes into valid UTF-8 and UTF-8 into
// whole characters (code points). Bad input never fails: every malformed
// sequence becomes U+FFFD, so the result is always valid.
//
//   std::string text = loca::DecodeText(bytes);          // BOM-aware, always valid UTF-8
//   std::u32string glyphs = loca::ToCodePoints(text);    // for font pre-rendering
#pragma once

#include <string>
#include <string_view>

namespace loca {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Bytes to UTF-8: a byte-order mark selects UTF-8, UTF-16 (LE/BE) or UTF-32
// (LE/BE) and is dropped; without one the bytes are read as UTF-8.
[[nodiscard]] std::string DecodeText(std::string_view _bytes);

// UTF-8 to code points, and back.
[[nodiscard]] std::u32string ToCodePoints(std::string_view _utf8);
[[nodiscard]] std::string ToUtf8(std::u32string_view _codePoints);
void AppendUtf8(std::string& _out, char32_t _codePoint);

// The same text with every malformed sequence replaced by U+FFFD.
[[nodiscard]] std::string SanitiseUtf8(std::string_view _utf8);

} // namespace loca
