#include "framework/foundation/core/string_utility.h"

namespace Veskor::Framework {
namespace {

// Reads past the end, or at a NUL, as NUL.
char At(std::string_view _s, size_t _i) { return _i < _s.size() ? _s[_i] : '\0'; }

char Normalise(char _c, bool _ignoreCase, bool _ignorePath) {
    if (_ignoreCase && _c >= 'a' && _c <= 'z') _c = static_cast<char>(_c - 'a' + 'A');
    if (!_ignorePath && _c == '\\') _c = '/';
    return _c;
}

} // namespace

bool StringUtility::IsWildcardMatch(std::string_view _wildcard, std::string_view _text, bool _ignoreCase,
                                    bool _ignorePath) {
    size_t p = 0;
    size_t t = 0;
    int steps = 1;
    for (;;) {
        const char w = At(_wildcard, p);
        if (w == '*') {
            ++p;
            while (At(_text, t) != '\0') {
                if (++steps > k_MaxSteps) return false;
                if (IsWildcardMatch(_wildcard.substr(p), _text.substr(t), _ignoreCase, _ignorePath)) return true;
                ++t;
            }
        } else if (w == '?') {
            if (At(_text, t) == '\0') return false;
            ++p;
            ++t;
        } else if (w == '\0') {
            return At(_text, t) == '\0';
        } else {
            if (Normalise(At(_text, t), _ignoreCase, _ignorePath) != Normalise(w, _ignoreCase, _ignorePath))
                return false;
            ++p;
            ++t;
        }
        if (++steps > k_MaxSteps) return false;
    }
}

} // namespace Veskor::Framework
