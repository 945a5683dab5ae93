// The engine's UTF-8 codec: which byte sequences are malformed and how many
// replacement characters each becomes, the encoder's limits, and the fast
// validity check against the decoder.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/utf8.h"

namespace {

namespace utf8 = engine::utf8;
// Pins down the codec from both sides: bytes to code points, code points to bytes, and the
// validity check and sanitiser that must match them. The decoding table holds the expected code
// points, and the other expectations for a row are derived from these. The last test moves one bad
// or good sequence through a long ASCII text.
constexpr char32_t R = utf8::kReplacement;

TEST(Utf8, DecodingReplacesEachMalformedSequenceOnce) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string codePoints;
    };
    // The number of replacements matters as much as their presence. E0 80 AF is one malformed
    // sequence and gives one, while C0 AF gives two because C0 cannot start a sequence and AF is
    // then a stray. After E2 82 the 'A' is kept, not swallowed.
    const Case cases[] = {
        {"empty", "", U""},
        {"one to four bytes", "A\xC3\xA4\xE2\x82\xAC\xF0\x9F\x90\xBF", U"A\u00E4\u20AC\U0001F43F"},
        {"limits", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
         U"\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"},
        {"replacement character itself", "\xEF\xBF\xBD", {R}},
        {"stray continuations", "\x80\xBF" "A", {R, R, U'A'}},
        {"C0 and C1 start nothing", "\xC0\xAF\xC1\xBF", {R, R, R, R}},
        {"F5 to FF start nothing", "\xF5\x80\xFF" "A", {R, R, R, U'A'}},
        {"truncated, resumes at the breaking byte", "\xE2\x82" "A", {R, U'A'}},
        {"truncated at the end", "A\xF0\x9F\x90", {U'A', R}},
        {"lead after lead", "\xC3\xC3\xA4", {R, U'\u00E4'}},
        {"overlong three bytes", "\xE0\x80\xAF", {R}},
        {"overlong four bytes", "\xF0\x80\x80\xAF", {R}},
        {"surrogate half", "\xED\xA0\x80" "z", {R, U'z'}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8::ToCodePoints(c.bytes), c.codePoints);
        // The iterable view must yield the same sequence as the call that converts everything at
        // once.
        std::u32string walked;
        for (const char32_t cp : utf8::CodePoints(c.bytes)) walked.push_back(cp);
        EXPECT_EQ(walked, c.codePoints);
        // The validity check and the sanitiser agree with the decoder.
        const std::string decoded = utf8::FromCodePoints(c.codePoints);
        // Bytes are valid exactly when decoding and encoding gives them back. EF BF BD survives
        // and is valid although it decodes to the replacement character; C3 C3 A4 comes back as EF
        // BF BD C3 A4 and is not.
        EXPECT_EQ(utf8::IsValid(c.bytes), decoded == c.bytes);
        EXPECT_EQ(utf8::Sanitise(c.bytes), decoded);
    }
}

TEST(Utf8, EncodingWritesNoSurrogateAndNothingAboveU10FFFF) {
    // Values sit on both sides of each length change, such as 7FF (two bytes) and 800 (three), and
    // at both ends of the surrogate range.
    const std::pair<char32_t, std::string> cases[] = {
        {U'A', "A"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
        {0xFFFFFFFF, "\xEF\xBF\xBD"},
    };
    for (const auto& [codePoint, bytes] : cases) {
        // Starting from "x" shows that Append keeps what the string already holds.
        std::string out = "x";
        utf8::Append(out, codePoint);
        EXPECT_EQ(out, "x" + bytes) << std::hex << static_cast<uint32_t>(codePoint);
    }
}

TEST(Utf8, MalformedByteIsFoundAtEveryPositionOfALongText) {
    // The validity check reads ASCII in blocks; a bad byte may sit anywhere in one.
    const std::string ascii(40, 'a');
    // The upper bound is inclusive so that C3 also lands at the very end, where it is cut short by
    // the end of the text rather than by an 'a'.
    for (size_t at = 0; at <= ascii.size(); ++at) {
        SCOPED_TRACE(at);
        const std::string bad = ascii.substr(0, at) + "\xC3" + ascii.substr(at);
        EXPECT_FALSE(utf8::IsValid(bad));
        EXPECT_EQ(utf8::Sanitise(bad), ascii.substr(0, at) + "\xEF\xBF\xBD" + ascii.substr(at));
        const std::string good = ascii.substr(0, at) + "\xC3\xA4" + ascii.substr(at);
        EXPECT_TRUE(utf8::IsValid(good));
        EXPECT_EQ(utf8::Sanitise(good), good);
    }
}

} // namespace
