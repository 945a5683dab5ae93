// engine/text/text_encoding.h - bytes in another Unicode encoding, or marked
// with a byte-order mark, read as UTF-8; UTF-8 written as UTF-16LE.
//
// Reading never fails: a lone surrogate half, a UTF-32 value that is no
// character and the odd bytes left over at the end (one U+FFFD for them all)
// become U+FFFD; UTF-8 is read by the codec (utf8.h); ASCII turns every byte
// above 7F into "?". Writing never fails either: a malformed UTF-8 sequence
// is written as U+FFFD, as the codec reads it.
//
//   std::string text = engine::DecodeText(bytes, engine::TextEncoding::Utf8);   // by mark, else UTF-8
//   std::string line = engine::ToUtf8(units, engine::TextEncoding::Utf16Le);    // no mark expected
//   std::vector<uint8_t> units = engine::EncodeUtf16Le(line);                  // no mark written
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextEncoding { Ascii, Utf8, Utf16Le, Utf16Be, Utf32Le, Utf32Be };

struct ByteOrderMark {
    TextEncoding encoding = TextEncoding::Utf8;
    size_t length = 0;   // bytes
};

// The mark the bytes begin with: EF BB BF, FF FE, FE FF, FF FE 00 00 or
// 00 00 FE FF (a UTF-32LE mark begins like the UTF-16LE one and wins).
[[nodiscard]] std::optional<ByteOrderMark> FindByteOrderMark(std::span<const uint8_t> bytes);

// The bytes read in `encoding`, as they are (a mark would be read as a character).
[[nodiscard]] std::string ToUtf8(std::span<const uint8_t> bytes, TextEncoding encoding);

// The bytes read in the encoding their mark names, without the mark; bytes
// without a mark are read in `withoutMark`.
[[nodiscard]] std::string DecodeText(std::span<const uint8_t> bytes, TextEncoding withoutMark);

// The text's code points as UTF-16 code units, low byte first, without a mark.
[[nodiscard]] std::vector<uint8_t> EncodeUtf16Le(std::string_view text);

} // namespace engine
