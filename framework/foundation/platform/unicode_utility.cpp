#include "framework/foundation/platform/unicode_utility.h"

namespace Veskor::Framework {
namespace {

constexpr char32_t k_Replacement = 0xFFFD;

void AppendUtf8(std::string& _out, char32_t _c) {
    if (_c > 0x10FFFF || (_c >= 0xD800 && _c <= 0xDFFF)) _c = k_Replacement;
    if (_c < 0x80) {
        _out += static_cast<char>(_c);
    } else if (_c < 0x800) {
        _out += static_cast<char>(0xC0 | (_c >> 6));
        _out += static_cast<char>(0x80 | (_c & 0x3F));
    } else if (_c < 0x10000) {
        _out += static_cast<char>(0xE0 | (_c >> 12));
        _out += static_cast<char>(0x80 | ((_c >> 6) & 0x3F));
        _out += static_cast<char>(0x80 | (_c & 0x3F));
    } else {
        _out += static_cast<char>(0xF0 | (_c >> 18));
        _out += static_cast<char>(0x80 | ((_c >> 12) & 0x3F));
        _out += static_cast<char>(0x80 | ((_c >> 6) & 0x3F));
        _out += static_cast<char>(0x80 | (_c & 0x3F));
    }
}

std::string Ascii(std::span<const uint8_t> _d) {
    std::string out;
    out.reserve(_d.size());
    for (uint8_t b : _d) out += b < 0x80 ? static_cast<char>(b) : '?';
    return out;
}

std::string Utf16(std::span<const uint8_t> _d, bool _bigEndian) {
    std::string out;
    auto unit = [&](size_t i) -> char32_t {
        return _bigEndian ? static_cast<char32_t>(_d[i] << 8 | _d[i + 1]) : static_cast<char32_t>(_d[i + 1] << 8 | _d[i]);
    };
    size_t i = 0;
    for (; i + 1 < _d.size(); i += 2) {
        const char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < _d.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, u);   // a lone surrogate becomes U+FFFD
    }
    if (i < _d.size()) AppendUtf8(out, k_Replacement);   // a trailing odd byte
    return out;
}

std::string Utf32(std::span<const uint8_t> _d, bool _bigEndian) {
    std::string out;
    size_t i = 0;
    for (; i + 3 < _d.size(); i += 4) {
        const char32_t c = _bigEndian ? static_cast<char32_t>(_d[i]) << 24 | static_cast<char32_t>(_d[i + 1]) << 16 |
                                            static_cast<char32_t>(_d[i + 2]) << 8 | _d[i + 3]
                                      : static_cast<char32_t>(_d[i + 3]) << 24 | static_cast<char32_t>(_d[i + 2]) << 16 |
                                            static_cast<char32_t>(_d[i + 1]) << 8 | _d[i];
        AppendUtf8(out, c);
    }
    if (i < _d.size()) AppendUtf8(out, k_Replacement);
    return out;
}

std::string Utf8(std::span<const uint8_t> _d) {
    std::string out;
    out.reserve(_d.size());
    size_t i = 0;
    while (i < _d.size()) {
        const uint8_t b = _d[i];
        int extra = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (b < 0x80) { out += static_cast<char>(b); ++i; continue; }
        if ((b & 0xE0) == 0xC0) { extra = 1; c = b & 0x1F; least = 0x80; }
        else if ((b & 0xF0) == 0xE0) { extra = 2; c = b & 0x0F; least = 0x800; }
        else if ((b & 0xF8) == 0xF0) { extra = 3; c = b & 0x07; least = 0x10000; }
        else { AppendUtf8(out, k_Replacement); ++i; continue; }
        size_t j = i + 1;
        int got = 0;
        while (got < extra && j < _d.size() && (_d[j] & 0xC0) == 0x80) {
            c = c << 6 | (_d[j] & 0x3F);
            ++j;
            ++got;
        }
        if (got < extra || c < least) {
            AppendUtf8(out, k_Replacement);   // truncated or overlong
            i = j;
            continue;
        }
        AppendUtf8(out, c);
        i = j;
    }
    return out;
}

bool Starts(std::span<const uint8_t> _d, std::initializer_list<uint8_t> _prefix) {
    if (_d.size() < _prefix.size()) return false;
    size_t i = 0;
    for (uint8_t b : _prefix) {
        if (_d[i++] != b) return false;
    }
    return true;
}

} // namespace

std::string UnicodeUtility::GetString(std::span<const uint8_t> _data) {
    if (_data.empty()) return "";
    if (_data.size() < 2) return Ascii(_data);
    if (Starts(_data, {0xFE, 0xFF})) return Utf16(_data.subspan(2), true);
    if (Starts(_data, {0xFF, 0xFE, 0x00, 0x00})) return Utf32(_data.subspan(4), false);
    if (Starts(_data, {0xFF, 0xFE})) return Utf16(_data.subspan(2), false);
    if (Starts(_data, {0xEF, 0xBB, 0xBF})) return Utf8(_data.subspan(3));
    if (Starts(_data, {0x00, 0x00, 0xFE, 0xFF})) return Utf32(_data.subspan(4), true);
    return Ascii(_data);
}

} // namespace Veskor::Framework
