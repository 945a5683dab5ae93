/*
 * Compares UTF-8 texts character by character through their simple upper-case mappings. Next
 * decodes, Upper maps, MatchAt walks both texts with an index each, and Equal is a MatchAt that
 * must use up the whole first text.
 */
#include "framework/foundation/core/case_fold.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace Veskor::Framework {
namespace {

bool IsAscii(char _c) { return static_cast<unsigned char>(_c) < 0x80; }
char UpperAscii(char _c) { return _c >= 'a' && _c <= 'z' ? static_cast<char>(_c - 'a' + 'A') : _c; }

} // namespace

char32_t CaseFold::Next(std::string_view _s, size_t& _index) {
    const size_t start = _index;
    const auto* bytes = reinterpret_cast<const uint8_t*>(_s.data());
    const size_t length = _s.size();
    UChar32 c = 0;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"   // inside ICU's macro
    U8_NEXT(bytes, _index, length, c);
#pragma GCC diagnostic pop
    if (c < 0) {
        // One byte at a time, so two different damaged texts never read alike.
        _index = start + 1;
        return k_RawByte + bytes[start];
    }
    return static_cast<char32_t>(c);
}

char32_t CaseFold::Upper(char32_t _c) {
    // Raw bytes lie beyond the code points ICU knows, so they bypass its table.
    if (_c >= k_RawByte) return _c;
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(_c)));
}

size_t CaseFold::MatchAt(std::string_view _s, size_t _from, std::string_view _value) {
    size_t i = _from;
    size_t j = 0;
    while (j < _value.size()) {
        if (i >= _s.size()) return std::string_view::npos;
        if (IsAscii(_s[i]) && IsAscii(_value[j])) {
            // The common case, without a table: ASCII maps to ASCII only.
            if (UpperAscii(_s[i]) != UpperAscii(_value[j])) return std::string_view::npos;
            ++i;
            ++j;
            continue;
        }
        // Characters outside ASCII can map into it, as U+017F maps to S, so a mixed pair needs the
        // table too.
        if (Upper(Next(_s, i)) != Upper(Next(_value, j))) return std::string_view::npos;
    }
    return i - _from;
}

// "ab" against "a" matches one byte of two, so the size test rejects it.
bool CaseFold::Equal(std::string_view _a, std::string_view _b) { return MatchAt(_a, 0, _b) == _a.size(); }

} // namespace Veskor::Framework
