// game/core/rc4.h - the RC4 stream cipher, as the save text is enciphered.
//
// The published cipher: key scheduling over a 256-byte state with the key
// repeated, then the standard output generator, no bytes dropped. The same
// operation enciphers and deciphers. The text forms key with the UTF-8 bytes
// of a text and carry the cipher text as Base64.
//
//   std::string stored = RC4::Encrypt("key", saveText);           // Base64
//   std::optional<std::string> text = RC4::Decrypt("key", stored); // nothing: not Base64
//
// An empty key has no bytes to schedule with: every form throws
// std::invalid_argument for it, so callers check the key first.
#pragma once

#include <cstdint>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class RC4 {
public:
    // bare cipher over bytes (enciphers and deciphers)
    [[nodiscard]] static std::vector<uint8_t> Encrypt(std::span<const uint8_t> _key, std::span<const uint8_t> _data);
    [[nodiscard]] static std::vector<uint8_t> Decrypt(std::span<const uint8_t> _key, std::span<const uint8_t> _data);

    // text forms: Base64 of the cipher over the text's bytes, and back
    [[nodiscard]] static std::string Encrypt(std::string_view _key, std::string_view _data);
    // Nothing when `_data` is not valid Base64. The deciphered bytes are
    // returned as they are; with a wrong key they are noise.
    [[nodiscard]] static std::optional<std::string> Decrypt(std::string_view _key, std::string_view _data);

    // The same for a text handed over (a std::string rvalue): the result is
    // made in the text's own buffer, so a save or a load holds one copy.
    template <class Text>
        requires std::same_as<Text, std::string>
    [[nodiscard]] static std::string Encrypt(std::string_view _key, Text&& _data) {
        return EncryptOwned(_key, _data);
    }
    template <class Text>
        requires std::same_as<Text, std::string>
    [[nodiscard]] static std::optional<std::string> Decrypt(std::string_view _key, Text&& _data) {
        return DecryptOwned(_key, _data);
    }

private:
    static std::string EncryptOwned(std::string_view _key, std::string& _data);
    static std::optional<std::string> DecryptOwned(std::string_view _key, std::string& _data);
};
