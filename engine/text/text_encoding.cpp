/*
 * Reads bytes in a given or marked encoding as UTF-8, and writes UTF-8 as UTF-16LE. DecodeText
 * looks for a mark, cuts it off and passes the rest to ToUtf8, which picks the reader for the
 * encoding. The UTF-16 and UTF-32 readers only assemble numbers from bytes and leave it to
 * utf8::Append to replace what is no character. No state is kept between calls.
 */
#include "engine/text/text_encoding.h"


#include "engine/text/utf8.h"

namespace engine {
namespace {

bool StartsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> mark) {
    if (bytes.size() < mark.size()) return false;
    size_t i = 0;
    for (uint8_t b : mark) {
        if (bytes[i++] != b) return false;
    }
    return true;
}

// The result starts as all question marks and only bytes below 0x80 overwrite theirs, so it is as
// long as the input.
std::string FromAscii(std::span<const uint8_t> bytes) {
    std::string out(bytes.size(), '?');
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] < 0x80) out[i] = static_cast<char>(bytes[i]);
    }
    return out;
}

std::string FromUtf16(std::span<const uint8_t> bytes, bool bigEndian) {
    const size_t units = bytes.size() / 2;
    auto unit = [&](size_t i) -> char32_t {
        const char32_t first = bytes[2 * i];
        const char32_t second = bytes[2 * i + 1];
        return bigEndian ? (first << 8) | second : (second << 8) | first;
    };
    std::string out;
    // A lone unit needs at most three UTF-8 bytes for its two, a pair four for its four, so half
    // as much again holds all whole units.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (size_t i = 0; i < units; ++i) {
        const char32_t u = unit(i);
        // When the next unit is no low half, only this one is replaced; the next is then read on
        // its own.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            const char32_t low = unit(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // U+1F600.
                utf8::Append(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        utf8::Append(out, u);   // a lone surrogate half becomes U+FFFD
    }
    if (bytes.size() % 2 != 0) utf8::Append(out, utf8::kReplacement);
    return out;
}

std::string FromUtf32(std::span<const uint8_t> bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        char32_t c = 0;
        // The highest byte is taken first in either order: little-endian 41 00 00 00 is read from
        // its last byte back and gives 0x41.
        for (size_t k = 0; k < 4; ++k) c = (c << 8) | bytes[i + (bigEndian ? k : 3 - k)];
        utf8::Append(out, c);   // no character: U+FFFD
    }
    if (bytes.size() % 4 != 0) utf8::Append(out, utf8::kReplacement);
    return out;
}

void AppendUnitLe(std::vector<uint8_t>& out, char32_t unit) {
    out.push_back(static_cast<uint8_t>(unit & 0xFF));
    out.push_back(static_cast<uint8_t>(unit >> 8));
}

} // namespace

std::optional<ByteOrderMark> FindByteOrderMark(std::span<const uint8_t> bytes) {
    // Must be tested before the two-byte mark FF FE, which would match the same bytes.
    if (StartsWith(bytes, {0xFF, 0xFE, 0x00, 0x00})) return ByteOrderMark{TextEncoding::Utf32Le, 4};
    if (StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF})) return ByteOrderMark{TextEncoding::Utf32Be, 4};
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) return ByteOrderMark{TextEncoding::Utf8, 3};
    if (StartsWith(bytes, {0xFF, 0xFE})) return ByteOrderMark{TextEncoding::Utf16Le, 2};
    if (StartsWith(bytes, {0xFE, 0xFF})) return ByteOrderMark{TextEncoding::Utf16Be, 2};
    return std::nullopt;
}

std::string ToUtf8(std::span<const uint8_t> bytes, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Ascii: return FromAscii(bytes);
    case TextEncoding::Utf8: return utf8::Sanitise({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    case TextEncoding::Utf16Le: return FromUtf16(bytes, false);
    case TextEncoding::Utf16Be: return FromUtf16(bytes, true);
    case TextEncoding::Utf32Le: return FromUtf32(bytes, false);
    case TextEncoding::Utf32Be: return FromUtf32(bytes, true);
    }
    return {};
}

std::string DecodeText(std::span<const uint8_t> bytes, TextEncoding withoutMark) {
    if (const std::optional<ByteOrderMark> mark = FindByteOrderMark(bytes)) {
        return ToUtf8(bytes.subspan(mark->length), mark->encoding);
    }
    return ToUtf8(bytes, withoutMark);
}

std::vector<uint8_t> EncodeUtf16Le(std::string_view text) {
    std::vector<uint8_t> out;
    // Enough for any text: an ASCII byte becomes two bytes, and longer sequences grow by less.
    out.reserve(text.size() * 2);
    for (const char32_t c : utf8::CodePoints(text)) {
        if (c >= 0x10000) {   // a surrogate pair
            // U+1F600 less 0x10000 is 0xF600: its top bits 0x3D give D83D, its low ten bits 0x200
            // give DE00.
            AppendUnitLe(out, 0xD800 + ((c - 0x10000) >> 10));
            AppendUnitLe(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            AppendUnitLe(out, c);
        }
    }
    return out;
}

} // namespace engine
