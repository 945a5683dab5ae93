#include "game/core/rc4.h"

#include <array>
#include <cstring>
#include <stdexcept>

#include "game/core/base64.h"

namespace {

std::span<const uint8_t> Bytes(std::string_view _text) {
    return {reinterpret_cast<const uint8_t*>(_text.data()), _text.size()};
}

// The cipher's state in 32-bit cells, indexed by bytes: byte cells make
// every swap a partial-register dependency, while these load and store
// directly, and byte indices wrap at 256 without a mask.
class Stream {
public:
    explicit Stream(std::span<const uint8_t> _key) {
        if (_key.empty()) throw std::invalid_argument("RC4: the key is empty");
        for (uint32_t n = 0; n < 256; ++n) s[n] = n;
        uint8_t b = 0;
        size_t k = 0;
        for (uint32_t n = 0; n < 256; ++n) {
            b = static_cast<uint8_t>(b + s[n] + _key[k]);
            if (++k == _key.size()) k = 0;
            std::swap(s[n], s[b]);
        }
    }

    // Enciphers (or deciphers) `_size` bytes; `_in` and `_out` may be the same.
    void Apply(const uint8_t* _in, uint8_t* _out, size_t _size) {
        // The indices live in locals: as byte members they would be reloaded
        // after every store into the state (bytes may alias anything).
        uint8_t a = i;
        uint8_t b = j;
        auto next = [&] {
            ++a;
            const uint32_t x = s[a];
            b = static_cast<uint8_t>(b + x);
            const uint32_t y = s[b];
            s[a] = y;
            s[b] = x;
            return s[static_cast<uint8_t>(x + y)];
        };
        size_t n = 0;
        // Eight bytes of key stream gathered into one word, then one XOR;
        // unrolled, so the shifts are constants.
        for (; n + 8 <= _size; n += 8) {
            uint64_t stream = 0;
#pragma GCC unroll 8
            for (unsigned k = 0; k < 8; ++k) stream |= uint64_t{next()} << (8 * k);
            uint64_t word = 0;
            std::memcpy(&word, _in + n, sizeof word);
            word ^= stream;
            std::memcpy(_out + n, &word, sizeof word);
        }
        for (; n < _size; ++n) _out[n] = static_cast<uint8_t>(_in[n] ^ next());
        i = a;
        j = b;
    }

private:
    std::array<uint32_t, 256> s{};
    uint8_t i = 0;
    uint8_t j = 0;
};

} // namespace

std::vector<uint8_t> RC4::Encrypt(std::span<const uint8_t> _key, std::span<const uint8_t> _data) {
    std::vector<uint8_t> out(_data.size());
    Stream(_key).Apply(_data.data(), out.data(), _data.size());
    return out;
}

std::vector<uint8_t> RC4::Decrypt(std::span<const uint8_t> _key, std::span<const uint8_t> _data) {
    return Encrypt(_key, _data);
}

std::string RC4::Encrypt(std::string_view _key, std::string_view _data) {
    Stream stream(Bytes(_key));
    std::string out(Base64::EncodedSize(_data.size()), '\0');
    // Enciphered a slice at a time into a small buffer and encoded from
    // there: the cipher text never exists whole. Slices are whole groups of
    // three bytes, so each encodes on its own.
    constexpr size_t kSlice = 3 * 1024;
    std::array<uint8_t, kSlice> slice;
    const uint8_t* in = Bytes(_data).data();
    char* text = out.data();
    for (size_t at = 0; at < _data.size(); at += kSlice) {
        const size_t size = std::min(kSlice, _data.size() - at);
        stream.Apply(in + at, slice.data(), size);
        Base64::EncodeInto({slice.data(), size}, text);
        text += Base64::EncodedSize(size);
    }
    return out;
}

std::optional<std::string> RC4::Decrypt(std::string_view _key, std::string_view _data) {
    Stream stream(Bytes(_key));
    const std::optional<size_t> size = Base64::DecodedSize(_data);
    if (!size) return std::nullopt;
    // Decoded into the text's own buffer and deciphered where it lies.
    std::string text(*size, '\0');
    auto* bytes = reinterpret_cast<uint8_t*>(text.data());
    if (!Base64::DecodeInto(_data, bytes)) return std::nullopt;
    stream.Apply(bytes, bytes, text.size());
    return text;
}

std::string RC4::EncryptOwned(std::string_view _key, std::string& _data) {
    Stream stream(Bytes(_key));
    const size_t size = _data.size();
    auto* bytes = reinterpret_cast<uint8_t*>(_data.data());
    stream.Apply(bytes, bytes, size);
    _data.resize(Base64::EncodedSize(size));
    Base64::EncodeInPlace(_data.data(), size);
    return std::move(_data);
}

std::optional<std::string> RC4::DecryptOwned(std::string_view _key, std::string& _data) {
    Stream stream(Bytes(_key));
    const std::optional<size_t> size = Base64::DecodedSize(_data);
    if (!size) return std::nullopt;
    // Decoded over the Base64 it is read from (it is shorter), then deciphered there.
    auto* bytes = reinterpret_cast<uint8_t*>(_data.data());
    if (!Base64::DecodeInto(_data, bytes)) return std::nullopt;
    _data.resize(*size);
    stream.Apply(bytes, bytes, _data.size());
    return std::move(_data);
}
