#include "game/core/base64.h"

#include <array>
#include <bit>
#include <cstring>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Two characters for every 12 bits, so three bytes take two look-ups.
constexpr std::array<std::array<char, 2>, 4096> MakePairs() {
    std::array<std::array<char, 2>, 4096> pairs{};
    for (size_t v = 0; v < pairs.size(); ++v) pairs[v] = {kAlphabet[v >> 6], kAlphabet[v & 63]};
    return pairs;
}
constexpr auto kPairs = MakePairs();

// One table per place in a group of four characters, each holding the
// character's six bits already shifted to that place; anything outside the
// alphabet sets bit 24, which no valid group reaches.
constexpr uint32_t kBad = 1u << 24;
constexpr std::array<std::array<uint32_t, 256>, 4> MakeSextets() {
    std::array<std::array<uint32_t, 256>, 4> tables{};
    for (auto& table : tables) table.fill(kBad);
    for (uint32_t i = 0; i < kAlphabet.size(); ++i) {
        const auto c = static_cast<unsigned char>(kAlphabet[i]);
        for (uint32_t place = 0; place < 4; ++place) tables[place][c] = i << (18 - 6 * place);
    }
    return tables;
}
constexpr auto kSextets = MakeSextets();

uint32_t Group(std::string_view _text, size_t _at) {
    const auto c = [&](size_t _k) { return static_cast<unsigned char>(_text[_at + _k]); };
    return kSextets[0][c(0)] | kSextets[1][c(1)] | kSextets[2][c(2)] | kSextets[3][c(3)];
}

size_t Padding(std::string_view _text) {
    if (_text.empty() || _text.back() != '=') return 0;
    return _text[_text.size() - 2] == '=' ? 2 : 1;
}


uint32_t Bytes3(const uint8_t* _in) { return (uint32_t{_in[0]} << 16) | (uint32_t{_in[1]} << 8) | _in[2]; }

void PutGroup(uint32_t _group, char* _out) {
    std::memcpy(_out, kPairs[_group >> 12].data(), 2);
    std::memcpy(_out + 2, kPairs[_group & 0xFFF].data(), 2);
}

// The one or two bytes after the whole groups, padded.
void PutRest(const uint8_t* _in, size_t _rest, char* _out) {
    uint32_t group = uint32_t{_in[0]} << 16;
    if (_rest == 2) group |= uint32_t{_in[1]} << 8;
    _out[0] = kAlphabet[(group >> 18) & 63];
    _out[1] = kAlphabet[(group >> 12) & 63];
    _out[2] = _rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    _out[3] = '=';
}

} // namespace

void Base64::EncodeInto(std::span<const uint8_t> _bytes, char* _out) {
    const uint8_t* in = _bytes.data();
    const size_t whole = _bytes.size() / 3 * 3;
    for (size_t i = 0; i < whole; i += 3, _out += 4) PutGroup(Bytes3(in + i), _out);
    if (whole < _bytes.size()) PutRest(in + whole, _bytes.size() - whole, _out);
}

void Base64::EncodeInPlace(char* _buffer, size_t _bytes) {
    // Group k reads bytes 3k to 3k+2 and writes characters 4k to 4k+3: from
    // the last group back, no write reaches a byte still to be read.
    const auto* in = reinterpret_cast<const uint8_t*>(_buffer);
    const size_t groups = _bytes / 3;
    if (groups * 3 < _bytes) {
        uint8_t rest[2] = {in[groups * 3], groups * 3 + 1 < _bytes ? in[groups * 3 + 1] : uint8_t{0}};
        PutRest(rest, _bytes - groups * 3, _buffer + groups * 4);
    }
    for (size_t k = groups; k-- > 0;) PutGroup(Bytes3(in + 3 * k), _buffer + 4 * k);
}

std::string Base64::Encode(std::span<const uint8_t> _bytes) {
    std::string out(EncodedSize(_bytes.size()), '\0');
    EncodeInto(_bytes, out.data());
    return out;
}

std::string Base64::Encode(std::string_view _bytes) {
    return Encode(std::span(reinterpret_cast<const uint8_t*>(_bytes.data()), _bytes.size()));
}

std::optional<size_t> Base64::DecodedSize(std::string_view _text) {
    if (_text.size() % 4 != 0) return std::nullopt;
    return _text.size() / 4 * 3 - Padding(_text);
}

bool Base64::DecodeInto(std::string_view _text, uint8_t* _out) {
    if (_text.size() % 4 != 0) return false;
    if (_text.empty()) return true;
    uint32_t bad = 0;
    // Every group but the last has no padding ("=" is outside the alphabet).
    // Each writes its three bytes as one word of four, the fourth overwritten
    // by the next group; writing over the text, that byte is one already read.
    const auto* in = reinterpret_cast<const uint8_t*>(_text.data());
    const size_t last = _text.size() - 4;
    for (size_t i = 0; i < last; i += 4, _out += 3) {
        const uint32_t group = kSextets[0][in[i]] | kSextets[1][in[i + 1]] | kSextets[2][in[i + 2]] |
                               kSextets[3][in[i + 3]];
        bad |= group;
        // The three bytes first to last in memory, then a zero.
        const uint32_t bytes = std::endian::native == std::endian::little ? __builtin_bswap32(group << 8) : group << 8;
        std::memcpy(_out, &bytes, sizeof bytes);
    }
    // The last: "=" only in its last one or two places, read there as zero bits.
    const size_t padding = Padding(_text);
    std::array<char, 4> tail{};
    std::memcpy(tail.data(), _text.data() + last, 4);
    for (size_t k = 4 - padding; k < 4; ++k) tail[k] = 'A';
    const uint32_t group = Group(std::string_view(tail.data(), 4), 0);
    bad |= group;
    _out[0] = static_cast<uint8_t>(group >> 16);
    if (padding < 2) _out[1] = static_cast<uint8_t>(group >> 8);
    if (padding < 1) _out[2] = static_cast<uint8_t>(group);
    return (bad & kBad) == 0;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view _text) {
    const std::optional<size_t> size = DecodedSize(_text);
    if (!size) return std::nullopt;
    std::vector<uint8_t> out(*size);
    if (!DecodeInto(_text, out.data())) return std::nullopt;
    return out;
}
