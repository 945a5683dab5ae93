#include "engine/text/utf8.h"

#include <cstring>

namespace engine::utf8 {
namespace {

bool IsContinuation(uint8_t b) { return (b & 0xC0) == 0x80; }

// Eight bytes at once while they are all ASCII, the bulk of most texts.
size_t SkipAscii(std::string_view text, size_t pos) {
    while (pos + 8 <= text.size()) {
        uint64_t word = 0;
        std::memcpy(&word, text.data() + pos, sizeof word);
        // Tests the top bit of all eight bytes at once, which works in either byte order. The
        // memcpy allows any alignment.
        if ((word & 0x8080808080808080ULL) != 0) break;
        pos += 8;
    }
    while (pos < text.size() && static_cast<uint8_t>(text[pos]) < 0x80) ++pos;
    return pos;
}

// What a lead byte announces: how many bytes follow it, and the range of the
// first of them, which excludes overlong forms, surrogate halves and values
// above U+10FFFF (the others are 80-BF). None follow a byte that starts nothing.
struct Lead {
    size_t following = 0;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
};

Lead LeadOf(uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return {1, 0x80, 0xBF};
    if (lead == 0xE0) return {2, 0xA0, 0xBF};
    if (lead == 0xED) return {2, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {2, 0x80, 0xBF};
    if (lead == 0xF0) return {3, 0x90, 0xBF};
    if (lead == 0xF4) return {3, 0x80, 0x8F};
    if (lead >= 0xF1 && lead <= 0xF3) return {3, 0x80, 0xBF};
    return {};
}

// The length of the well-formed sequence at `pos`, or 0.
size_t ValidSequenceLength(std::string_view text, size_t pos) {
    const Lead lead = LeadOf(static_cast<uint8_t>(text[pos]));
    if (lead.following == 0 || text.size() - pos <= lead.following) return 0;
    const auto second = static_cast<uint8_t>(text[pos + 1]);
    if (second < lead.low || second > lead.high) return 0;
    for (size_t k = 2; k <= lead.following; ++k) {
        if (!IsContinuation(static_cast<uint8_t>(text[pos + k]))) return 0;
    }
    return lead.following + 1;
}

} // namespace

// Each byte is checked against its range as it comes, so a malformed sequence
// ends at the first byte that does not fit, which starts the next one: the
// replaced part is the longest that could still have begun a character.
char32_t detail::DecodeMultiByte(std::string_view text, size_t& pos) {
    const auto first = static_cast<uint8_t>(text[pos++]);
    Lead lead = LeadOf(first);
    if (lead.following == 0) return kReplacement;
    char32_t c = first & (0x3Fu >> lead.following);   // the lead's value bits
    for (size_t k = 0; k < lead.following; ++k) {
        if (pos >= text.size()) return kReplacement;
        const auto next = static_cast<uint8_t>(text[pos]);
        if (next < lead.low || next > lead.high) return kReplacement;
        c = (c << 6) | (next & 0x3F);
        ++pos;
        lead.low = 0x80;
        lead.high = 0xBF;
    }
    return c;
}

bool IsValid(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    size_t pos = 0;
    while (pos < text.size()) {
        // Tried again after each character, so the fast path resumes as soon as 16 ASCII bytes lie
        // ahead.
        if (pos + 16 <= text.size()) {
            uint64_t words[2];
            std::memcpy(words, bytes + pos, sizeof words);
            if (((words[0] | words[1]) & 0x8080808080808080ULL) == 0) {
                pos += 16;
                continue;
            }
        }
        const uint8_t lead = bytes[pos];
        if (lead < 0x80) {
            ++pos;
        } else if (lead >= 0xC2 && lead <= 0xDF && pos + 1 < text.size() && IsContinuation(bytes[pos + 1])) {
            pos += 2;   // the accented letters of most languages
        } else {
            const size_t length = ValidSequenceLength(text, pos);
            if (length == 0) return false;
            pos += length;
        }
    }
    return true;
}

std::string Sanitise(std::string_view text) {
    if (IsValid(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    size_t pos = 0;
    while (pos < text.size()) {
        // Valid runs are copied whole; only the broken sequences are decoded.
        const size_t start = pos;
        for (;;) {
            pos = SkipAscii(text, pos);
            // Zero both at the end of the text and at a broken sequence; the test after the copy
            // tells the two apart.
            const size_t length = pos < text.size() ? ValidSequenceLength(text, pos) : 0;
            if (length == 0) break;
            pos += length;
        }
        out.append(text, start, pos - start);
        if (pos < text.size()) Append(out, Decode(text, pos));
    }
    return out;
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string out;
    // An upper bound, since each code point uses up at least one byte.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) out.push_back(Decode(text, pos));
    return out;
}

// `out` needs room for four bytes. The return value says how many were written, and no NUL is
// added.
size_t Encode(char32_t c, char* out) {
    if (!IsScalarValue(c)) c = kReplacement;
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        // U+20AC splits into 2, 02 and 2C, giving E2 82 AC.
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string out;
    // Exact for ASCII only; other text makes the string grow.
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) Append(out, c);
    return out;
}

} // namespace engine::utf8
