/*
 * Converts between UTF-16LE bytes and UTF-8, leaving decoding to ToUtf8 and building the surrogate
 * pairs for encoding itself.
 */
#include "engine/storage/utf16.h"

#include "engine/text/text_encoding.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

void AppendUnit(std::vector<uint8_t>& out, uint32_t unit) {
    out.push_back(static_cast<uint8_t>(unit & 0xFF));
    out.push_back(static_cast<uint8_t>(unit >> 8));
}

} // namespace

std::string Utf16LeToUtf8(std::span<const uint8_t> bytes) {
    // Only the UTF-16LE mark counts: FF FE 00 00 is a mark and U+0000 here.
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) bytes = bytes.subspan(2);
    return ToUtf8(bytes, TextEncoding::Utf16Le);
}

std::vector<uint8_t> Utf8ToUtf16Le(std::string_view text, bool withBom) {
    std::vector<uint8_t> out;
    // Enough for any text: a UTF-8 byte yields at most two bytes here, plus two for the mark.
    out.reserve(text.size() * 2 + 2);
    if (withBom) AppendUnit(out, 0xFEFF);
    for (const char32_t c : utf8::CodePoints(text)) {
        if (c >= 0x10000) {
            const uint32_t v = c - 0x10000;
            // U+1F600 gives v = 0xF600, hence the units D83D and DE00.
            AppendUnit(out, 0xD800 + (v >> 10));
            AppendUnit(out, 0xDC00 + (v & 0x3FF));
        } else {
            AppendUnit(out, c);
        }
    }
    return out;
}

} // namespace engine
