#include "engine/storage/utf16.h"

#include "engine/text/text_encoding.h"

namespace engine {

std::string Utf16LeToUtf8(std::span<const uint8_t> bytes) {
    // Only the UTF-16LE mark counts: FF FE 00 00 is a mark and U+0000 here.
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) bytes = bytes.subspan(2);
    return ToUtf8(bytes, TextEncoding::Utf16Le);
}

std::vector<uint8_t> Utf8ToUtf16Le(std::string_view text, bool withBom) {
    std::vector<uint8_t> out = EncodeUtf16Le(text);
    if (withBom) out.insert(out.begin(), {0xFF, 0xFE});
    return out;
}

} // namespace engine
