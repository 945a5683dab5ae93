// The engine's UTF-8 codec: which byte sequences are malformed and how many
// replacement characters each becomes (checked against ICU's converter on
// random bytes as well), the encoder's limits, and the fast validity check
// against the decoder.
#include <gtest/gtest.h>
#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/text/utf8.h"

namespace {

namespace utf8 = engine::utf8;
// Pins down the codec from both sides: bytes to code points, code points to bytes, and the
// validity check and sanitiser that must match them. The decoding table holds the expected code
// points, and the other expectations for a row are derived from these. The last test moves one bad
// or good sequence through a long ASCII text.
constexpr char32_t R = utf8::kReplacement;

TEST(Utf8, DecodingReplacesEachMaximalSubpartOnce) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string codePoints;
    };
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
        // The second byte's narrower range ends the subpart at the lead byte.
        {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
        {"overlong four bytes", "\xF0\x80\x80\xAF", {R, R, R, R}},
        {"surrogate half", "\xED\xA0\x80" "z", {R, R, R, U'z'}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"a fitting start cut short", "\xE0\xA0" "A" "\xF4\x8F\xBF", {R, U'A', R}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8::ToCodePoints(c.bytes), c.codePoints);
        std::u32string walked;
        for (const char32_t cp : utf8::CodePoints(c.bytes)) walked.push_back(cp);
        EXPECT_EQ(walked, c.codePoints);
        // The validity check and the sanitiser agree with the decoder.
        const std::string decoded = utf8::FromCodePoints(c.codePoints);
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

// ICU's UTF-8 converter with its substitution callback: one U+FFFD per
// maximal subpart, as the WHATWG encoding standard asks.
class IcuUtf8 {
public:
    IcuUtf8() {
        UErrorCode status = U_ZERO_ERROR;
        converter_.reset(ucnv_open("UTF-8", &status));
        ucnv_setToUCallBack(converter_.get(), UCNV_TO_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr, &status);
        EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    }
    std::u32string Decode(const std::string& _bytes) {
        // No byte becomes more than one UTF-16 unit, and four bytes at most two.
        std::u16string units(_bytes.size() + 1, u'\0');
        UErrorCode status = U_ZERO_ERROR;
        ucnv_resetToUnicode(converter_.get());
        const int32_t length = ucnv_toUChars(converter_.get(), units.data(), static_cast<int32_t>(units.size()),
                                             _bytes.data(), static_cast<int32_t>(_bytes.size()), &status);
        EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
        std::vector<UChar32> wide(units.size());
        int32_t count = 0;
        u_strToUTF32(wide.data(), static_cast<int32_t>(wide.size()), &count, units.data(), length, &status);
        EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
        std::u32string codePoints;
        for (int32_t i = 0; i < count; ++i) codePoints.push_back(static_cast<char32_t>(wide[static_cast<size_t>(i)]));
        return codePoints;
    }

private:
    struct Close {
        void operator()(UConverter* _converter) const { ucnv_close(_converter); }
    };
    std::unique_ptr<UConverter, Close> converter_;
};

TEST(Utf8, DecodesRandomBytesAsIcuDoes) {
    // Half the bytes from those that start, continue or break sequences at the
    // edges of their ranges, so that most texts hold malformed sequences of
    // every kind; the other half any byte.
    const unsigned char edges[] = {'a',  0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0,
                                   0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
    std::mt19937 random(20240611);
    std::uniform_int_distribution<size_t> length(0, 24), edge(0, sizeof edges - 1);
    std::uniform_int_distribution<int> byte(0, 255), coin(0, 1);
    IcuUtf8 icu;
    for (int i = 0; i < 50000; ++i) {
        std::string bytes(length(random), '\0');
        for (char& b : bytes) b = static_cast<char>(coin(random) != 0 ? edges[edge(random)] : byte(random));
        const std::u32string expected = icu.Decode(bytes);
        const std::u32string decoded = utf8::ToCodePoints(bytes);
        if (decoded != expected) {
            std::string hex;
            for (const char b : bytes) hex += " " + std::to_string(static_cast<unsigned char>(b));
            ADD_FAILURE() << "bytes" << hex << ": " << decoded.size() << " code points, ICU " << expected.size();
            return;
        }
        EXPECT_EQ(utf8::Sanitise(bytes), utf8::FromCodePoints(expected));
    }
}

} // namespace
