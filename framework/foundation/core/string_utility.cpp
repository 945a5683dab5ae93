/*
 * Matches wildcards by decoding both texts into whole characters and walking them with two
 * indices, recursing at each star. Decoding first lets one index step equal one character,
 * whatever its byte length. Both characters of a literal comparison pass through the same
 * normalisation.
 */
#include "framework/foundation/core/string_utility.h"

#include <string>

#include "framework/foundation/core/case_fold.h"

namespace Veskor::Framework {
namespace {

// A text as characters, up to its first NUL (which ends it).
std::u32string Characters(std::string_view _s) {
    std::u32string out;
    out.reserve(_s.size());
    for (size_t i = 0; i < _s.size();) {
        const char32_t c = CaseFold::Next(_s, i);
        if (c == U'\0') break;
        out.push_back(c);
    }
    return out;
}

// Reads past the end as NUL.
char32_t At(std::u32string_view _s, size_t _i) { return _i < _s.size() ? _s[_i] : U'\0'; }

char32_t Normalise(char32_t _c, bool _ignoreCase, bool _ignorePath) {
    if (_ignoreCase) _c = CaseFold::Upper(_c);
    // Folding happens only when the flag is false; when it is true, the two slashes stay distinct.
    if (!_ignorePath && _c == U'\\') _c = U'/';
    return _c;
}

bool Match(std::u32string_view _wildcard, std::u32string_view _text, bool _ignoreCase, bool _ignorePath) {
    size_t p = 0;
    size_t t = 0;
    // Counted separately in each recursive call. A star-free pattern equal to its text matches at
    // 9,999 characters but gives up at 10,000.
    int steps = 1;
    for (;;) {
        const char32_t w = At(_wildcard, p);
        if (w == U'*') {
            ++p;
            // Tries the empty run first, then lets the star take one more character each time. For
            // "*.txt" on "a.txt" the try at 0 fails and the one at 1 succeeds. If the text runs
            // out, the outer loop goes on with the pattern after the star, which must then match
            // nothing.
            while (At(_text, t) != U'\0') {
                if (++steps > StringUtility::k_MaxSteps) return false;
                if (Match(_wildcard.substr(p), _text.substr(t), _ignoreCase, _ignorePath)) return true;
                ++t;
            }
        } else if (w == U'?') {
            if (At(_text, t) == U'\0') return false;
            ++p;
            ++t;
        } else if (w == U'\0') {
            return At(_text, t) == U'\0';
        } else {
            if (Normalise(At(_text, t), _ignoreCase, _ignorePath) != Normalise(w, _ignoreCase, _ignorePath))
                return false;
            ++p;
            ++t;
        }
        if (++steps > StringUtility::k_MaxSteps) return false;
    }
}

} // namespace

bool StringUtility::IsWildcardMatch(std::string_view _wildcard, std::string_view _text, bool _ignoreCase,
                                    bool _ignorePath) {
    // Characters, not bytes: "?" stands for one letter, also a letter of two bytes.
    return Match(Characters(_wildcard), Characters(_text), _ignoreCase, _ignorePath);
}

} // namespace Veskor::Framework
