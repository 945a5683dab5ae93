// framework/foundation/core/string_utility.h - wildcard matching.
//
//   StringUtility::IsWildcardMatch("*.txt", "notes.txt", true, false);   // true
//   StringUtility::IsWildcardMatch("a?c", "ac", false, false);           // false
#pragma once

#include <string_view>

namespace Veskor::Framework {

class StringUtility {
public:
    StringUtility() = delete;

    // "*" matches any run of characters (also none), "?" exactly one (UTF-8
    // characters, not bytes). A NUL ends either text. `_ignoreCase` compares
    // letters without case, beyond ASCII (CaseFold); without `_ignorePath` a
    // backslash matches a slash. Each level of the search gives up (no match)
    // after k_MaxSteps steps.
    [[nodiscard]] static bool IsWildcardMatch(std::string_view _wildcard, std::string_view _text, bool _ignoreCase,
                                              bool _ignorePath);

    static constexpr int k_MaxSteps = 10000;
};

} // namespace Veskor::Framework
