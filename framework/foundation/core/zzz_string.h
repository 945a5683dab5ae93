// framework/foundation/core/zzz_string.h - text replacement with a comparison rule.
//
//   ZzzString::Replace("Hello $(name), $(NAME)!", "$(name)", "Ann", StringComparison::OrdinalIgnoreCase);
//   // "Hello Ann, Ann!"
#pragma once

#include <string>
#include <string_view>

namespace Veskor::Framework {

enum class StringComparison {
    Ordinal,             // byte for byte
    OrdinalIgnoreCase,   // character by character without case (CaseFold), beyond ASCII
};

class ZzzString {
public:
    ZzzString() = delete;

    // Every occurrence of `_old` replaced by `_new`; text inserted by a
    // replacement is never searched again. `_s` unchanged when it or `_old` is
    // empty, or when `_old` equals `_new` under the comparison.
    [[nodiscard]] static std::string Replace(std::string_view _s, std::string_view _old, std::string_view _new,
                                             StringComparison _comparison);

    // helpers for the comparison rule
    [[nodiscard]] static bool Equals(std::string_view _a, std::string_view _b, StringComparison _comparison);
    [[nodiscard]] static size_t Find(std::string_view _s, std::string_view _value, size_t _from,
                                     StringComparison _comparison);
    [[nodiscard]] static bool StartsWith(std::string_view _s, std::string_view _prefix, StringComparison _comparison);
    [[nodiscard]] static std::string ToLower(std::string_view _s);   // ASCII letters (file names, language codes)
};

} // namespace Veskor::Framework
