/*
 * Checks a scene reference made of four signed 32-bit integers: when it counts as valid, how it
 * turns into 32 hex digits and back, and how it compares and hashes. The edge values matter most,
 * because sums may wrap and negative parts must survive the trip through text.
 */
#include "framework/foundation/core/scene_reference.h"

#include <any>
#include <climits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace Veskor::Framework {
namespace {

TEST(SceneReferenceTest, IsValidWhenTheWrappingSumIsNotZero) {
    struct Case {
        SceneReference ref;
        bool valid;
    };
    // Validity looks only at the 32-bit sum. 1 and -1 cancel out, and INT_MIN twice wraps to 0, so
    // both are invalid though their parts are not zero; INT_MAX + 1 wraps to INT_MIN and stays
    // valid.
    for (const Case& c : {Case{{0, 0, 0, 0}, false}, Case{{1, -1, 0, 0}, false},
                          Case{{INT_MIN, INT_MIN, 0, 0}, false}, Case{{0, 0, 0, 1}, true},
                          Case{{-1, 0, 0, 0}, true}, Case{{INT_MAX, 1, 0, 0}, true}}) {
        EXPECT_EQ(c.ref.isValid(), c.valid) << c.ref.ToString();
    }
}

TEST(SceneReferenceTest, TextRoundTripsEveryBitPattern) {
    const SceneReference ref{-1, 0, 0, 1};
    const std::string text = SceneReference::ToGUID(ref);
    EXPECT_EQ(text, std::string(8, 'f') + std::string(23, '0') + "1");
    EXPECT_EQ(SceneReference::FromGUID(text), ref);
    EXPECT_EQ(ref.ToString(), "guid: " + text);

    // Parts with the top bit set print as 80000000 and fffffffe. Read as plain signed numbers they
    // would be out of range, so parsing must keep the bits instead.
    const SceneReference mixed{INT_MIN, 0x12345678, -2, 0x0000abcd};
    EXPECT_EQ(SceneReference::ToGUID(mixed), "8000000012345678fffffffe0000abcd");
    EXPECT_EQ(SceneReference::FromGUID(SceneReference::ToGUID(mixed)), mixed);
}

TEST(SceneReferenceTest, FromGuidReadsGroupsLeniently) {
    struct Case {
        const char* text;
        SceneReference expected;
    };
    // Blanks count towards the eight characters of a group: two blanks and "00001f" form the first
    // group of the second row, and the tab belongs to the second group.
    for (const Case& c : {
             Case{"FFFFFFFF00000000000000000000000A", {-1, 0, 0, 10}},            // either case
             Case{"  00001f\t000000200000003 0000004", {0x1f, 2, 3, 4}},          // blanks around groups
             Case{"0000000100000002000000030000000400trailing", {1, 2, 3, 4}},    // text after 32 ignored
         }) {
        EXPECT_EQ(SceneReference::FromGUID(c.text), c.expected) << c.text;
    }
}

TEST(SceneReferenceTest, FromGuidRejectsBadTextAndLeavesTheOutputs) {
    for (const char* text : {"", "0000000100000002000000030000000",   // 31 characters
                             "000000010000000200000003000000g4",       // no hex digit
                             "0000 001" "00000002" "00000003" "00000004",       // blank inside a group
                             "        000000020000000300000004",       // a group of blanks only
                             "0x00000100000002000000030000000004"}) {
        // Four sevens make 28 as long as no output is written. In the "g4" row the first three
        // groups are good, so all four must be parsed before any is stored.
        int32_t g = 7, u = 7, i = 7, d = 7;
        EXPECT_THROW(SceneReference::FromGUID(text, g, u, i, d), std::invalid_argument) << text;
        EXPECT_EQ(g + u + i + d, 28) << text;
    }
}

TEST(SceneReferenceTest, EqualityAndHashes) {
    const SceneReference a{1, 2, 3, 4};
    const SceneReference b{1, 2, 3, 4};
    const SceneReference c{1, 2, 3, 5};
    EXPECT_TRUE(a.Equals(b));
    EXPECT_FALSE(a.Equals(c));
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a != c);
    EXPECT_TRUE(a.Equals(std::any(b)));
    EXPECT_FALSE(a.Equals(std::any(c)));
    // A different type or an empty std::any compares as unequal and does not throw.
    EXPECT_FALSE(a.Equals(std::any(1)));
    EXPECT_FALSE(a.Equals(std::any()));
    EXPECT_EQ(c.hash(), (engine::Hash128{1, 2, 3, 5}));
    EXPECT_EQ((SceneReference{-1, 0, 0, 0}).hash(), (engine::Hash128{0xffffffffu, 0, 0, 0}));

    // The shifts act on the signed values: right shifts keep the sign, the
    // left shift drops the high bits.
    EXPECT_EQ(a.GetHashCode(), 1 ^ (2 << 2) ^ (3 >> 2) ^ (4 >> 1));
    // -8 >> 2 is -2 and -2 >> 1 is -1, so the hash is 1. Unsigned shifts would bring in zeros at
    // the top and give another value.
    EXPECT_EQ((SceneReference{0, 0, -8, -2}).GetHashCode(), -2 ^ -1);
    // Shifting left by two pushes the top set bit out of the 32 bits, and the lowest bit becomes
    // 4.
    EXPECT_EQ((SceneReference{0, 0x40000001, 0, 0}).GetHashCode(), 4);
}

} // namespace
} // namespace Veskor::Framework
