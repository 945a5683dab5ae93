// game/core/base64.h - Base64 text of bytes: the standard alphabet with "="
// padding, as the preferences store keeps the enciphered save.
//
//   std::string text = Base64::Encode(bytes);                 // "Zm9vYg=="
//   std::optional<std::vector<uint8_t>> back = Base64::Decode(text);
//
// Decoding is strict: a length that is not a multiple of four, a character
// outside the alphabet (blanks and line breaks included) or padding anywhere
// but in the last one or two places make the text invalid.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Base64 {
public:
    [[nodiscard]] static std::string Encode(std::span<const uint8_t> _bytes);
    [[nodiscard]] static std::string Encode(std::string_view _bytes);
    // Nothing when the text is not valid Base64.
    [[nodiscard]] static std::optional<std::vector<uint8_t>> Decode(std::string_view _text);
};
