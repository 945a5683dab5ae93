#include "game/core/rc4.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "game/core/base64.h"

namespace {

std::span<const uint8_t> Bytes(std::string_view _text) {
    return {reinterpret_cast<const uint8_t*>(_text.data()), _text.size()};
}

void Apply(std::span<const uint8_t> _key, std::span<const uint8_t> _in, uint8_t* _out) {
    if (_key.empty()) throw std::invalid_argument("RC4: the key is empty");
    std::array<uint8_t, 256> s{};
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<uint8_t>(i);
    uint8_t j = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        j = static_cast<uint8_t>(j + s[i] + _key[i % _key.size()]);
        std::swap(s[i], s[j]);
    }
    uint8_t a = 0;
    uint8_t b = 0;
    for (size_t n = 0; n < _in.size(); ++n) {
        a = static_cast<uint8_t>(a + 1);
        b = static_cast<uint8_t>(b + s[a]);
        std::swap(s[a], s[b]);
        _out[n] = _in[n] ^ s[static_cast<uint8_t>(s[a] + s[b])];
    }
}

} // namespace

std::vector<uint8_t> RC4::Encrypt(std::span<const uint8_t> _key, std::span<const uint8_t> _data) {
    std::vector<uint8_t> out(_data.size());
    Apply(_key, _data, out.data());
    return out;
}

std::vector<uint8_t> RC4::Decrypt(std::span<const uint8_t> _key, std::span<const uint8_t> _data) {
    return Encrypt(_key, _data);
}

std::string RC4::Encrypt(std::string_view _key, std::string_view _data) {
    return Base64::Encode(Encrypt(Bytes(_key), Bytes(_data)));
}

std::optional<std::string> RC4::Decrypt(std::string_view _key, std::string_view _data) {
    if (_key.empty()) throw std::invalid_argument("RC4: the key is empty");
    auto bytes = Base64::Decode(_data);
    if (!bytes) return std::nullopt;
    std::string text(bytes->size(), '\0');
    Apply(Bytes(_key), *bytes, reinterpret_cast<uint8_t*>(text.data()));
    return text;
}
