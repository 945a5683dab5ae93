// framework/foundation/core/case_fold.h - letters compared without case, the
// way an ordinal ignore-case comparison compares them.
//
// Texts are UTF-8. Each character is compared by its simple upper-case
// mapping from the Unicode tables that ICU ships, so the rule holds beyond
// ASCII: "Äpfel" and "äpfel" are one key, "ΣΟΦΙΑ" and "σοφια" one name. A
// mapping never changes the number of characters, though it may change the
// number of bytes. A byte that starts no well-formed sequence is a character
// of its own and matches only the same byte.
//
//   CaseFold::Equal("Äpfel", "äpfel");                     // true
//   size_t n = CaseFold::MatchAt("ÄPFEL-Saft", 0, "äpfel"); // 6: the bytes of "ÄPFEL"
#pragma once

#include <cstddef>
#include <string_view>

namespace Veskor::Framework {

class CaseFold {
public:
    CaseFold() = delete;

    // characters
    // The character at `_index`, which then moves past it; a byte that starts
    // no well-formed sequence reads as k_RawByte + the byte.
    [[nodiscard]] static char32_t Next(std::string_view _s, size_t& _index);
    // The simple upper-case mapping of a character; raw bytes stay as they are.
    [[nodiscard]] static char32_t Upper(char32_t _c);
    static constexpr char32_t k_RawByte = 0x110000;   // above every code point

    // texts
    [[nodiscard]] static bool Equal(std::string_view _a, std::string_view _b);
    // How many bytes of `_s`, from `_from`, match `_value` character by
    // character without case; npos when they do not.
    [[nodiscard]] static size_t MatchAt(std::string_view _s, size_t _from, std::string_view _value);
};

} // namespace Veskor::Framework
