/*
 * Turns bytes in several Unicode encodings into valid UTF-8, and UTF-8 into code points and back.
 * DecodeText picks a decoder by the byte-order mark; the UTF-16 and UTF-32 decoders gather code
 * points and encode them with ToUtf8, while UTF-8 input goes through SanitiseUtf8. The functions
 * share no state, and AppendUtf8 is where multi-byte sequences are built.
 */
#include "shell/loca/utf8.h"

#include <cstdint>

namespace loca {
namespace {

// Unicode ends at 0x10FFFF, and 0xD800 to 0xDFFF are reserved for UTF-16 surrogate halves.
bool IsScalarValue(uint32_t _value) { return _value <= 0x10FFFF && (_value < 0xD800 || _value > 0xDFFF); }

// The cast matters where char is signed: 0xE2 would otherwise widen to a huge value and fail the
// range tests.
uint8_t Byte(std::string_view _bytes, size_t _at) { return static_cast<uint8_t>(_bytes[_at]); }

std::string DecodeUtf16(std::string_view _bytes, bool _bigEndian) {
    std::u32string out;
    const size_t units = _bytes.size() / 2;
    auto unit = [&](size_t _i) -> uint32_t {
        const uint32_t a = Byte(_bytes, 2 * _i);
        const uint32_t b = Byte(_bytes, 2 * _i + 1);
        return _bigEndian ? (a << 8) | b : (b << 8) | a;
    };
    for (size_t i = 0; i < units; ++i) {
        const uint32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            const uint32_t low = unit(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                out.push_back(static_cast<char32_t>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00)));
                ++i;
                continue;
            }
        }
        // A lone surrogate half is no character.
        out.push_back(u >= 0xD800 && u <= 0xDFFF ? kReplacementCharacter : static_cast<char32_t>(u));
    }
    // The unit count was rounded down, so an odd last byte is still unread here.
    if (_bytes.size() % 2 != 0) out.push_back(kReplacementCharacter);
    return ToUtf8(out);
}

std::string DecodeUtf32(std::string_view _bytes, bool _bigEndian) {
    std::u32string out;
    for (size_t i = 0; i + 4 <= _bytes.size(); i += 4) {
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) {
            // The highest byte goes first: little-endian 41 00 00 00 is read from offset 3 down to
            // 0 and gives 0x41.
            const uint32_t b = Byte(_bytes, i + (_bigEndian ? k : 3 - k));
            v = (v << 8) | b;
        }
        out.push_back(IsScalarValue(v) ? static_cast<char32_t>(v) : kReplacementCharacter);
    }
    if (_bytes.size() % 4 != 0) out.push_back(kReplacementCharacter);
    return ToUtf8(out);
}

bool StartsWith(std::string_view _bytes, std::string_view _prefix) { return _bytes.substr(0, _prefix.size()) == _prefix; }

} // namespace

std::string DecodeText(std::string_view _bytes) {
    using namespace std::string_view_literals;
    // UTF-32LE first: its mark begins with the UTF-16LE one.
    if (StartsWith(_bytes, "\xFF\xFE\x00\x00"sv)) return DecodeUtf32(_bytes.substr(4), false);
    // The sv suffix keeps the embedded zeros; as a plain C string this prefix would be empty and
    // match every input.
    if (StartsWith(_bytes, "\x00\x00\xFE\xFF"sv)) return DecodeUtf32(_bytes.substr(4), true);
    if (StartsWith(_bytes, "\xEF\xBB\xBF"sv)) return SanitiseUtf8(_bytes.substr(3));
    if (StartsWith(_bytes, "\xFF\xFE"sv)) return DecodeUtf16(_bytes.substr(2), false);
    if (StartsWith(_bytes, "\xFE\xFF"sv)) return DecodeUtf16(_bytes.substr(2), true);
    return SanitiseUtf8(_bytes);
}

std::u32string ToCodePoints(std::string_view _utf8) {
    std::u32string out;
    out.reserve(_utf8.size());
    size_t i = 0;
    while (i < _utf8.size()) {
        const uint32_t lead = Byte(_utf8, i);
        size_t length = 0;
        uint32_t value = 0;
        uint32_t minimum = 0;
        // Leads 0x80 to 0xC1 and those above 0xF4 match no branch, so length stays 0 and the byte
        // is invalid.
        if (lead < 0x80) { length = 1; value = lead; }
        else if (lead >= 0xC2 && lead <= 0xDF) { length = 2; value = lead & 0x1F; minimum = 0x80; }
        else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; value = lead & 0x0F; minimum = 0x800; }
        else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; value = lead & 0x07; minimum = 0x10000; }
        size_t taken = 1;
        bool valid = length != 0;
        for (size_t k = 1; valid && k < length; ++k) {
            if (i + k >= _utf8.size() || (Byte(_utf8, i + k) & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            // Each step adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            value = (value << 6) | (Byte(_utf8, i + k) & 0x3F);
            taken = k + 1;
        }
        // Catches overlong forms and surrogates: E0 80 AF decodes to 0x2F, below the minimum of
        // 0x800.
        if (valid && (value < minimum || !IsScalarValue(value))) valid = false;
        if (valid) {
            out.push_back(static_cast<char32_t>(value));
            i += length;
        } else {
            // Skip the lead and the continuation bytes that belonged to it.
            out.push_back(kReplacementCharacter);
            // At least 1, so the loop always advances. For E2 82 41 it is 2, and 41 is then read
            // as its own character.
            i += taken;
        }
    }
    return out;
}

void AppendUtf8(std::string& _out, char32_t _codePoint) {
    uint32_t c = static_cast<uint32_t>(_codePoint);
    if (!IsScalarValue(c)) c = static_cast<uint32_t>(kReplacementCharacter);
    if (c < 0x80) {
        _out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        _out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        _out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        _out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        _out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        _out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        _out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        _out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        _out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        _out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string ToUtf8(std::u32string_view _codePoints) {
    std::string out;
    out.reserve(_codePoints.size());
    for (char32_t c : _codePoints) AppendUtf8(out, c);
    return out;
}

std::string SanitiseUtf8(std::string_view _utf8) {
    // Most tables are valid already; only rebuild the text when it is not.
    for (size_t i = 0; i < _utf8.size(); ++i) {
        // One non-ASCII byte is enough to rebuild the whole text; valid sequences come back
        // unchanged.
        if (Byte(_utf8, i) >= 0x80) return ToUtf8(ToCodePoints(_utf8));
    }
    return std::string(_utf8);
}

} // namespace loca
