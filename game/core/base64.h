// game/core/base64.h - Base64 text of bytes: the standard alphabet with "="
// padding, as the preferences store keeps the enciphered save.
//
//   std::string text = Base64::Encode(bytes);                 // "Zm9vYg=="
//   std::optional<std::vector<uint8_t>> back = Base64::Decode(text);
//
// Decoding is strict: a length that is not a multiple of four, a character
// outside the alphabet (blanks and line breaks included) or padding anywhere
// but in the last one or two places make the text invalid.
//
// The sized forms fill buffers the caller made once (the save road encodes
// and decodes without a text in between):
//   std::string out(Base64::EncodedSize(n), '\0');
//   Base64::EncodeInto(bytes, out.data());
#pragma once

#include <cstddef>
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

    // sized buffers
    [[nodiscard]] static constexpr size_t EncodedSize(size_t _bytes) { return (_bytes + 2) / 3 * 4; }
    // Writes EncodedSize(_bytes.size()) characters.
    static void EncodeInto(std::span<const uint8_t> _bytes, char* _out);
    // The first `_bytes` bytes of the buffer become their EncodedSize
    // characters, written from the end back (the buffer must hold them).
    static void EncodeInPlace(char* _buffer, size_t _bytes);
    // The bytes the text decodes to; nothing when its length or padding is invalid.
    [[nodiscard]] static std::optional<size_t> DecodedSize(std::string_view _text);
    // Writes DecodedSize(_text) bytes; false when the text is not valid Base64
    // (the buffer then holds garbage). `_out` may be the text's own first byte:
    // each group is read before its bytes are written.
    [[nodiscard]] static bool DecodeInto(std::string_view _text, uint8_t* _out);
};
