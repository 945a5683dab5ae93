/*
 * Checks three small value types: an optional that falls back to a default, a float range and a
 * four-part asset id. The range tests use the engine's global random generator, reseeding it where
 * they must know whether a number was drawn.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "framework/foundation/core/asset_id.h"
#include "framework/foundation/core/float_range.h"
#include "framework/foundation/core/optional.h"

namespace Veskor::Framework {
namespace {

TEST(OptionalTest, ReadsTheAuthorsValueOnlyWhenSet) {
    OptionalInt value(5);
    EXPECT_EQ(static_cast<int>(value), 5);
    value.SetDefault(7);
    EXPECT_EQ(static_cast<int>(value), 7);
    value.m_HasUserValue = true;   // the author's value wins, also when it is zero
    EXPECT_EQ(static_cast<int>(value), 0);
    // While the flag is set a new default has no visible effect. The value read stays 0 because
    // the test never assigned one.
    value.SetDefault(9);
    EXPECT_EQ(static_cast<int>(value), 0);
}

TEST(OptionalTest, TransformReadsNullOnceItsObjectIsGone) {
    engine::Object* object = engine::CreateObject("anchor");
    OptionalTransform anchor(TransformRef(&object->GetTransform()));
    EXPECT_EQ(static_cast<engine::Transform*>(anchor.Value()), &object->GetTransform());
    engine::Destroy(object);
    // The reference is read after a frame step, when the destruction has taken effect. It must
    // then give null and not a dangling pointer.
    engine::StepFrame(0.1f);
    EXPECT_EQ(static_cast<engine::Transform*>(anchor.Value()), nullptr);
}

TEST(FloatRangeTest, EmptyAndReversedSpans) {
    const FloatRange same{2.0f, 2.0f};
    EXPECT_EQ(same.Random(), 2.0f);
    EXPECT_EQ(same.RandomInt(), 2);
    EXPECT_EQ(same.PingPong(0.7f), 2.0f);

    // A reversed range is not swapped for random values: both calls return its first end, 3.
    // PingPong below does order the ends.
    const FloatRange reversed{3.0f, 1.0f};
    engine::Random::Seed(1);
    const uint32_t firstDraw = engine::Random::Next();
    engine::Random::Seed(1);
    EXPECT_EQ(reversed.Random(), 3.0f);
    EXPECT_EQ(engine::Random::Next(), firstDraw);   // Random() drew nothing
    EXPECT_EQ(reversed.RandomInt(), 3);
}

TEST(FloatRangeTest, PingPongSwingsBetweenTheEnds) {
    struct Case {
        FloatRange range;
        float t;
        float expected;
    };
    // The swing starts at the smaller end and repeats after twice the span. For 1 to 3 that is
    // every 4 units: t = 3 is one unit into the way back and gives 2, and t = -1 gives 2 as well.
    for (const Case& c : {Case{{3, 1}, 0, 1}, Case{{3, 1}, 2, 3}, Case{{3, 1}, 4, 1}, Case{{3, 1}, 1, 2},
                          Case{{1, 3}, 0, 1}, Case{{1, 3}, 3, 2}, Case{{1, 3}, -1, 2}, Case{{0, 2}, 5, 1}}) {
        EXPECT_FLOAT_EQ(c.range.PingPong(c.t), c.expected)
            << "{" << c.range.min << ", " << c.range.max << "} at " << c.t;
    }
}

TEST(FloatRangeTest, RandomStaysInsideTheSpan) {
    const FloatRange cut{-1.5f, 2.7f};
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(cut.RandomInt());
    // The ends are cut towards zero to -1 and 2, and the upper one is excluded, which leaves -1, 0
    // and 1. With 300 draws, missing one of the three is practically impossible.
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));

    const FloatRange span{0.25f, 0.5f};
    for (int i = 0; i < 300; ++i) {
        const float v = span.Random();
        EXPECT_GE(v, 0.25f);
        EXPECT_LE(v, 0.5f);
    }
    EXPECT_EQ((FloatRange{0.2f, 0.9f}).RandomInt(), 0);   // both ends cut to 0
}

TEST(AssetIdTest, OrdersPartByPartAsSignedIntegers) {
    const AssetId a{1, 0, 0, 0};
    // The first differing part decides, so 1 against 0 wins over the three fives behind it.
    EXPECT_EQ(a.CompareTo(AssetId{0, 5, 5, 5}), 1);
    EXPECT_EQ(a.CompareTo(AssetId{1, 0, 0, 1}), -1);
    EXPECT_EQ(a.CompareTo(AssetId{1, 0, 0, 0}), 0);
    // Compared as unsigned numbers, -1 would be the largest value and this order would flip.
    EXPECT_LT((AssetId{-1, 0, 0, 0}), (AssetId{0, 0, 0, 0}));
    // An empty std::any or one of another type sorts before every id instead of raising an error.
    EXPECT_EQ(a.CompareTo(std::any{}), 1);
    EXPECT_EQ(a.CompareTo(std::any{42}), 1);
    EXPECT_EQ(a.CompareTo(std::any{AssetId{2, 0, 0, 0}}), -1);
}

TEST(AssetIdTest, EqualityAndHash) {
    const AssetId a{1, 2, 3, 4};
    EXPECT_TRUE(a.Equals(std::any{AssetId{1, 2, 3, 4}}));
    EXPECT_FALSE(a.Equals(std::any{std::string("01020304")}));
    EXPECT_NE(a, (AssetId{1, 2, 3, 5}));
    // The parts are only combined with xor, here to 4, so ids with the same parts in another order
    // share a hash and equality has to tell them apart.
    EXPECT_EQ(a.GetHashCode(), 1 ^ 2 ^ 3 ^ 4);
}

TEST(AssetIdTest, TextIsEightLowerCaseHexDigitsPerPart) {
    // Each part is padded to eight digits, so 255 becomes 000000ff and the text keeps its fixed
    // length of 32.
    EXPECT_EQ((AssetId{-1, 255, 0, 16}).ToString(), "ffffffff000000ff0000000000000010");
    EXPECT_EQ((AssetId{}).ToString(), std::string(32, '0'));
}

} // namespace
} // namespace Veskor::Framework
