#include "framework/foundation/core/zzz_string.h"

namespace Veskor::Framework {
namespace {

char Fold(char _c) { return _c >= 'A' && _c <= 'Z' ? static_cast<char>(_c - 'A' + 'a') : _c; }

bool SameChar(char _a, char _b, StringComparison _comparison) {
    return _comparison == StringComparison::Ordinal ? _a == _b : Fold(_a) == Fold(_b);
}

} // namespace

bool ZzzString::Equals(std::string_view _a, std::string_view _b, StringComparison _comparison) {
    if (_a.size() != _b.size()) return false;
    for (size_t i = 0; i < _a.size(); ++i) {
        if (!SameChar(_a[i], _b[i], _comparison)) return false;
    }
    return true;
}

bool ZzzString::StartsWith(std::string_view _s, std::string_view _prefix, StringComparison _comparison) {
    return _s.size() >= _prefix.size() && Equals(_s.substr(0, _prefix.size()), _prefix, _comparison);
}

size_t ZzzString::Find(std::string_view _s, std::string_view _value, size_t _from, StringComparison _comparison) {
    if (_value.empty()) return _from <= _s.size() ? _from : std::string_view::npos;
    for (size_t p = _from; p + _value.size() <= _s.size(); ++p) {
        if (Equals(_s.substr(p, _value.size()), _value, _comparison)) return p;
    }
    return std::string_view::npos;
}

std::string ZzzString::ToLower(std::string_view _s) {
    std::string out(_s);
    for (char& c : out) c = Fold(c);
    return out;
}

std::string ZzzString::Replace(std::string_view _s, std::string_view _old, std::string_view _new,
                               StringComparison _comparison) {
    std::string out(_s);
    if (_s.empty() || _old.empty() || Equals(_old, _new, _comparison)) return out;
    size_t position = 0;
    while ((position = Find(out, _old, position, _comparison)) != std::string_view::npos) {
        out.replace(position, _old.size(), _new);
        position += _new.size();
    }
    return out;
}

} // namespace Veskor::Framework
