#include "game/core/base64.h"

#include <array>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kInvalid = -1;

constexpr std::array<int, 256> MakeReverse() {
    std::array<int, 256> table{};
    for (int& entry : table) entry = kInvalid;
    for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return table;
}
constexpr std::array<int, 256> kReverse = MakeReverse();

} // namespace

std::string Base64::Encode(std::span<const uint8_t> _bytes) {
    std::string out;
    out.reserve((_bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= _bytes.size(); i += 3) {
        const uint32_t group = (uint32_t{_bytes[i]} << 16) | (uint32_t{_bytes[i + 1]} << 8) | _bytes[i + 2];
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += kAlphabet[(group >> 6) & 63];
        out += kAlphabet[group & 63];
    }
    const size_t rest = _bytes.size() - i;
    if (rest > 0) {
        uint32_t group = uint32_t{_bytes[i]} << 16;
        if (rest == 2) group |= uint32_t{_bytes[i + 1]} << 8;
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Base64::Encode(std::string_view _bytes) {
    return Encode(std::span(reinterpret_cast<const uint8_t*>(_bytes.data()), _bytes.size()));
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view _text) {
    if (_text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(_text.size() / 4 * 3);
    for (size_t i = 0; i < _text.size(); i += 4) {
        const bool last = i + 4 == _text.size();
        size_t padding = 0;
        if (last && _text[i + 3] == '=') padding = _text[i + 2] == '=' ? 2 : 1;
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            int sextet = 0;
            if (k < 4 - padding) {
                sextet = kReverse[static_cast<unsigned char>(_text[i + k])];
                if (sextet == kInvalid) return std::nullopt;
            }
            group = (group << 6) | static_cast<uint32_t>(sextet);
        }
        out.push_back(static_cast<uint8_t>(group >> 16));
        if (padding < 2) out.push_back(static_cast<uint8_t>(group >> 8));
        if (padding < 1) out.push_back(static_cast<uint8_t>(group));
    }
    return out;
}
