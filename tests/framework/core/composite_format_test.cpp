/*
 * Checks text formatting with numbered holes, optional widths and number formats. TryFormat
 * reports malformed text and leaves its output alone, while Format hands the text back.
 */
#include "framework/foundation/core/composite_format.h"

#include <gtest/gtest.h>

namespace Veskor::Framework {
namespace {

TEST(CompositeFormatTest, FillsHolesWithFormatsAndWidths) {
    struct Case {
        const char* format;
        std::string expected;
    };
    // A positive width aligns right and a negative one left, so "Page" in six columns is "  Page"
    // or "Page  ". Doubled braces print one brace.
    for (const Case& c : {
             Case{"{0} of {1}", "Page of 7"},
             Case{"{1:D3}|{0,6}|{0,-6}|", "007|  Page|Page  |"},
             Case{"{2:F2} {2:F0} {3:N1}", "1.50 2 1,234,567.0"},
             Case{"{1:x08} {4:X}", "00000007 FFFFFFFF"},
             Case{"{{{0}}}", "{Page}"},
             Case{"{5} {6}", "True 0.1"},
         }) {
        std::string out;
        EXPECT_TRUE(CompositeFormat::TryFormat(c.format, {"Page", 7, 1.5f, 1234567.0, -1, true, 0.1f}, out))
            << c.format;
        EXPECT_EQ(out, c.expected) << c.format;
    }
}

TEST(CompositeFormatTest, MalformedTextsFailAndFormatGivesThemBackUnchanged) {
    // "{1}" is well formed but fails because only argument 0 is given.
    for (const char* bad : {"{", "}", "a {0", "a } b", "{x}", "{1}", "{0:Q}", "{0,}", "{}", "{-1}"}) {
        std::string out = "untouched";
        EXPECT_FALSE(CompositeFormat::TryFormat(bad, {5}, out)) << bad;
        EXPECT_EQ(out, "untouched") << bad;
        EXPECT_EQ(CompositeFormat::Format(bad, {5}), bad);
    }
}

} // namespace
} // namespace Veskor::Framework
