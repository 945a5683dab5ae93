/*
 * Compares, searches and replaces text under one matching rule. The comparisons rest on MatchAt,
 * which reports how many bytes of the subject matched, so a hit without case may be longer or
 * shorter than the value sought. FindMatch tries it at successive positions, and Replace uses the
 * length it returns to cut out the right bytes.
 */
#include "framework/foundation/core/zzz_string.h"

#include "framework/foundation/core/case_fold.h"

namespace Veskor::Framework {
namespace {

constexpr size_t k_None = std::string_view::npos;

// The bytes of `_s` from `_from` that match `_value`; npos when they do not.
size_t MatchAt(std::string_view _s, size_t _from, std::string_view _value, StringComparison _comparison) {
    if (_comparison == StringComparison::OrdinalIgnoreCase) return CaseFold::MatchAt(_s, _from, _value);
    return _s.substr(_from).starts_with(_value) ? _value.size() : k_None;
}

struct Match {
    size_t position = k_None;
    size_t length = 0;   // in `_s`: a case mapping may change the byte count
};

Match FindMatch(std::string_view _s, std::string_view _value, size_t _from, StringComparison _comparison) {
    // substr throws past the end of the text, so a start beyond it is answered here with no match.
    if (_from > _s.size()) return {};
    // The end position is tried as well, so an ordinal search for an empty value in an empty text
    // finds it at 0.
    for (size_t p = _from; p <= _s.size(); ++p) {
        if (const size_t length = MatchAt(_s, p, _value, _comparison); length != k_None) return {p, length};
    }
    return {};
}

} // namespace

bool ZzzString::Equals(std::string_view _a, std::string_view _b, StringComparison _comparison) {
    // The match has to cover the whole of `_a`: "abc" against "ab" matches 2 bytes of 3 and is
    // unequal.
    return MatchAt(_a, 0, _b, _comparison) == _a.size();
}

bool ZzzString::StartsWith(std::string_view _s, std::string_view _prefix, StringComparison _comparison) {
    return MatchAt(_s, 0, _prefix, _comparison) != k_None;
}

size_t ZzzString::Find(std::string_view _s, std::string_view _value, size_t _from, StringComparison _comparison) {
    return FindMatch(_s, _value, _from, _comparison).position;
}

std::string ZzzString::ToLower(std::string_view _s) {
    std::string out(_s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string ZzzString::Replace(std::string_view _s, std::string_view _old, std::string_view _new,
                               StringComparison _comparison) {
    std::string out(_s);
    if (_s.empty() || _old.empty() || Equals(_old, _new, _comparison)) return out;
    size_t position = 0;
    for (Match m; (m = FindMatch(out, _old, position, _comparison)).position != k_None;) {
        out.replace(m.position, m.length, _new);
        // Resuming behind the inserted text lets "a" become "aa" without looping: in "ba" the hit
        // at 1 gives "baa", and the search goes on at 3.
        position = m.position + _new.size();
    }
    return out;
}

} // namespace Veskor::Framework
