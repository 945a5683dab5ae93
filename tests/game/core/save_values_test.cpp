// Save-block numbers are written and read in one form on every device, and
// malformed fields are reported (optional) or thrown (Read) so a block parser
// can fail the load.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/save_values.h"

namespace {

// Checks the number and flag conversions that save blocks are built from. The Format functions
// write one fixed text form; the Parse functions read it back as an optional, and the Read
// functions throw SaveFormatError where Parse gives nullopt. Tests go from exact output through
// round trips to accepted and rejected input.
TEST(SaveValues, WritesOneCultureIndependentForm) {
    EXPECT_EQ(FormatInt(-12), "-12");
    EXPECT_EQ(FormatFloat(0.1f), "0.1");
    EXPECT_EQ(FormatFloat(120.5f), "120.5");
    EXPECT_EQ(FormatFloat(28800.0f), "28800");
    EXPECT_EQ(FormatFloat(-0.25f), "-0.25");
    EXPECT_EQ(FormatFlag(true), "1");
    EXPECT_EQ(FormatFlag(false), "0");
    EXPECT_EQ(FormatBool(true), "True");
    EXPECT_EQ(FormatBool(false), "False");
}

TEST(SaveValues, FloatsRoundTripExactly) {
    // Values that a fixed number of decimals would damage: a third, a float just below 60, the
    // smallest denormal, infinity, and 16777217, which a float already holds as 16777216.
    const float values[] = {1.0f / 3.0f, 59.999996f, 1e-7f, 3.4e38f, 16777217.0f, -0.0f,
                            std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity()};
    for (float value : values) {
        const auto back = ParseFloat(FormatFloat(value));
        ASSERT_TRUE(back.has_value()) << FormatFloat(value);
        EXPECT_EQ(*back, value) << FormatFloat(value);
    }
    // NaN is not equal to itself, so it cannot go through the comparison in the loop.
    EXPECT_TRUE(std::isnan(ReadFloat(FormatFloat(std::numeric_limits<float>::quiet_NaN()))));
}

TEST(SaveValues, ParsesWhatThePlatformConversionAccepts) {
    EXPECT_EQ(ParseInt("42"), 42);
    EXPECT_EQ(ParseInt("+7"), 7);
    EXPECT_EQ(ParseInt(" -3 "), -3);
    // The largest int still parses; one more, 2147483648, is among the rejected texts below.
    EXPECT_EQ(ParseInt("2147483647"), 2147483647);
    EXPECT_EQ(ParseFloat("1e3"), 1000.0f);
    EXPECT_EQ(ParseFloat("+0.5"), 0.5f);
    EXPECT_EQ(ParseFloat("7"), 7.0f);
    EXPECT_EQ(ParseBool("True"), true);
    EXPECT_EQ(ParseBool("false"), false);
    EXPECT_EQ(ParseBool("TRUE"), true);
}

TEST(SaveValues, MalformedFieldsAreReportedAndThrown) {
    // The whole text must be one number in range: trailing letters, a second sign, a fraction, hex
    // and inner spaces fail, though outer spaces are accepted.
    const char* notInts[] = {"", " ", "abc", "1.5", "12x", "2147483648", "--1", "+-1", "0x10", "1 2"};
    for (const char* text : notInts) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
        EXPECT_THROW((void)ReadInt(text), SaveFormatError) << text;
    }
    const char* notFloats[] = {"", "1,5", "abc", "1.5.2", "1e999", "0x1p3", "++1"};
    for (const char* text : notFloats) {
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
        EXPECT_THROW((void)ReadFloat(text), SaveFormatError) << text;
    }
    // "1" and "0" are what FormatFlag writes; ParseBool takes the words only.
    const char* notBools[] = {"", "1", "0", "yes", "Tru", "Truee"};
    for (const char* text : notBools) {
        EXPECT_EQ(ParseBool(text), std::nullopt) << text;
        EXPECT_THROW((void)ReadBool(text), SaveFormatError) << text;
    }
}

TEST(SaveValues, ErrorNamesTheField) {
    try {
        (void)ReadInt("12a");
        FAIL() << "no error";
    } catch (const SaveFormatError& e) {
        // The message quotes the offending text, so a log line shows which field stopped a load.
        EXPECT_NE(std::string(e.what()).find("'12a'"), std::string::npos);
    }
}

} // namespace
