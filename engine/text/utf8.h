// engine/text/utf8.h - the engine's one UTF-8 codec: decoding, encoding and
// walking the code points of a text.
//
// Nothing here fails and whatever it produces is valid UTF-8. Decoding turns
// each maximal subpart of a malformed sequence into one U+FFFD, as ICU, Python
// and browsers do: a byte that cannot begin a sequence (80-C1, F5-FF) on its
// own; a lead byte followed by fewer fitting bytes than it announces, together
// with those that fit (decoding resumes at the byte that broke it). A byte
// fits when it is a continuation byte (80-BF); after E0, ED, F0 and F4 the
// second byte's range is narrower (A0-BF, 80-9F, 90-BF, 80-8F), which keeps
// out overlong forms, surrogate halves and values above U+10FFFF: E0 80 80 is
// three U+FFFD, E0 A0 is one. Encoding writes U+FFFD for a surrogate half or a
// value above U+10FFFF.
//
//   for (char32_t c : engine::utf8::CodePoints(text)) Use(c);
//   std::string clean = engine::utf8::Sanitise(bytes);   // the same text when it was valid
//   engine::utf8::Append(out, U'\u00E4');
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

// A Unicode scalar value: at most U+10FFFF and no surrogate half.
[[nodiscard]] constexpr bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// --- decoding ---------------------------------------------------------------

namespace detail {
char32_t DecodeMultiByte(std::string_view text, size_t& pos);
} // namespace detail

// The code point at `pos` (which must be inside the text); `pos` moves past it.
[[nodiscard]] inline char32_t Decode(std::string_view text, size_t& pos) {
    const auto lead = static_cast<uint8_t>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    return detail::DecodeMultiByte(text, pos);
}

[[nodiscard]] bool IsValid(std::string_view text);
// The text with every malformed sequence replaced; a copy when it is valid.
[[nodiscard]] std::string Sanitise(std::string_view text);
[[nodiscard]] std::u32string ToCodePoints(std::string_view text);

// The code points of a text, decoded as they are walked (a forward range).
class CodePoints {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = char32_t;
        using difference_type = std::ptrdiff_t;
        using pointer = const char32_t*;
        using reference = char32_t;

        Iterator() = default;
        Iterator(std::string_view text, size_t pos) : text_(text), pos_(pos) { Read(); }

        [[nodiscard]] char32_t operator*() const { return current_; }
        [[nodiscard]] size_t Offset() const { return pos_; }   // of the current code point's first byte
        Iterator& operator++() {
            pos_ = next_;
            Read();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.pos_ == b.pos_; }

    private:
        void Read() {
            next_ = pos_;
            if (pos_ < text_.size()) current_ = Decode(text_, next_);
        }

        std::string_view text_;
        size_t pos_ = 0;
        size_t next_ = 0;
        char32_t current_ = 0;
    };

    explicit CodePoints(std::string_view text) : text_(text) {}
    [[nodiscard]] Iterator begin() const { return {text_, 0}; }
    [[nodiscard]] Iterator end() const { return {text_, text_.size()}; }

private:
    std::string_view text_;
};

// --- encoding ---------------------------------------------------------------

// Writes the 1 to 4 bytes of `c` and returns how many.
size_t Encode(char32_t c, char* out);
inline void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
        return;
    }
    char bytes[4];
    out.append(bytes, Encode(c, bytes));
}
[[nodiscard]] std::string FromCodePoints(std::u32string_view codePoints);

} // namespace engine::utf8
