// Bytes in another encoding, or behind a byte-order mark, read as UTF-8.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/text/text_encoding.h"

namespace {

using engine::TextEncoding;
using Bytes = std::vector<uint8_t>;

// Feeds raw bytes to mark detection, to conversion from a named encoding, and to the decoder that
// combines both. The first two tests are tables in which each row is independent, so a new case
// only needs a new row. Expected text is spelled out as UTF-8 bytes.
TEST(TextEncoding, ByteOrderMarks) {
    struct Case {
        Bytes bytes;
        std::optional<TextEncoding> encoding;
        size_t length;
    };
    // FF FE also begins the UTF-32LE mark, so the longer mark has to win when two zero bytes
    // follow. A cut-off mark such as EF BB counts as no mark at all.
    const Case cases[] = {
        {{0xEF, 0xBB, 0xBF, 'A'}, TextEncoding::Utf8, 3},
        {{0xFF, 0xFE, 'A', 0}, TextEncoding::Utf16Le, 2},
        {{0xFE, 0xFF, 0, 'A'}, TextEncoding::Utf16Be, 2},
        {{0xFF, 0xFE, 0, 0}, TextEncoding::Utf32Le, 4},   // not UTF-16LE and U+0000
        {{0, 0, 0xFE, 0xFF}, TextEncoding::Utf32Be, 4},
        {{0xEF, 0xBB}, std::nullopt, 0},
        {{0xFF}, std::nullopt, 0},
        {{'A', 'B'}, std::nullopt, 0},
        {{}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const std::optional<engine::ByteOrderMark> mark = engine::FindByteOrderMark(c.bytes);
        // Ends the test on a mismatch, so both optionals hold a value once the check below has
        // passed.
        ASSERT_EQ(mark.has_value(), c.encoding.has_value()) << testing::PrintToString(c.bytes);
        if (!mark) continue;
        EXPECT_EQ(mark->encoding, *c.encoding);
        EXPECT_EQ(mark->length, c.length);
    }
}

TEST(TextEncoding, EveryEncodingReadsAsValidUtf8) {
    struct Case {
        const char* name;
        TextEncoding encoding;
        Bytes bytes;
        std::string utf8;
    };
    // Ascii turns each byte above 7F into its own '?', so C3 A9 gives two. The pair D83D DE00 is
    // 0x10000 + (0x3D << 10) + 0x200 = U+1F600. A leftover partial unit becomes one U+FFFD,
    // whether one or two bytes remain.
    const Case cases[] = {
        {"ascii", TextEncoding::Ascii, {'A', 0xC3, 0xA9, 0x7F}, "A??\x7F"},
        {"utf-8 sanitised", TextEncoding::Utf8, {'A', 0xC3}, "A\xEF\xBF\xBD"},
        {"utf-16be pair", TextEncoding::Utf16Be, {0xD8, 0x3D, 0xDE, 0x00}, "\xF0\x9F\x98\x80"},
        {"utf-16be lone halves", TextEncoding::Utf16Be, {0xDC, 0x00, 0xD8, 0x00, 0, 'A'}, "\xEF\xBF\xBD\xEF\xBF\xBD" "A"},
        {"utf-16le odd byte", TextEncoding::Utf16Le, {'A', 0, 'B'}, "A\xEF\xBF\xBD"},
        {"utf-32le", TextEncoding::Utf32Le, {0xBF, 0xF4, 0x01, 0}, "\xF0\x9F\x92\xBF"},
        {"utf-32be no characters", TextEncoding::Utf32Be, {0, 0, 0xD8, 0, 0, 0x11, 0, 0}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"utf-32 partial unit", TextEncoding::Utf32Le, {'A', 0, 0, 0, 'B', 0}, "A\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ToUtf8(c.bytes, c.encoding), c.utf8) << c.name;
}

TEST(TextEncoding, DecodeTextFollowsTheMarkElseTheGivenEncoding) {
    // The mark FE FF overrides the Ascii argument: 00 E4 is read as UTF-16BE, giving U+00E4, which
    // is C3 A4 in UTF-8.
    const Bytes marked = {0xFE, 0xFF, 0, 0xE4};
    EXPECT_EQ(engine::DecodeText(marked, TextEncoding::Ascii), "\xC3\xA4");
    const Bytes plain = {'a', 0xC3, 0xA4};
    EXPECT_EQ(engine::DecodeText(plain, TextEncoding::Utf8), "a\xC3\xA4");
    EXPECT_EQ(engine::DecodeText(plain, TextEncoding::Ascii), "a??");
    EXPECT_EQ(engine::DecodeText(Bytes{0xEF, 0xBB, 0xBF}, TextEncoding::Ascii), "");
}

} // namespace
