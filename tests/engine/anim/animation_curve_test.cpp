// Keyframed curves: clamping outside the keys, straight and curved
// segments, steps, and key insertion.
#include "engine/anim/animation_curve.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

// Checks curve values against a table, then two degenerate curves: one without keys evaluates to
// 0, and a straight line whose ends share time 1 keeps a single key.
TEST(AnimationCurveTest, EvaluatesBetweenAndBeyondItsKeys) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 0.0f);
    const AnimationCurve ease({Keyframe{0, 0, 0, 0}, Keyframe{1, 1, 0, 0}});   // flat tangents: smoothstep
    const AnimationCurve step({Keyframe{0, 2, 0, std::numeric_limits<float>::infinity()}, Keyframe{1, 5, 0, 0}});
    struct Case {
        const AnimationCurve* curve;
        float t, value;
    };
    // The straight line falls by 0.5 per unit of time, so 0.5 gives 0.75. The eased one follows
    // 3t^2 - 2t^3, which is 0.1875 - 0.03125 = 0.15625 at 0.25. An infinite outgoing tangent holds
    // 2 until the key at 1 takes over.
    const Case cases[] = {
        {&line, -1.0f, 1.0f}, {&line, 0.5f, 0.75f}, {&line, 1.0f, 0.5f}, {&line, 3.0f, 0.0f},
        {&ease, 0.5f, 0.5f},  {&ease, 0.25f, 0.15625f}, {&step, 0.99f, 2.0f}, {&step, 1.0f, 5.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.value, 1e-5) << c.t;
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
    EXPECT_EQ(AnimationCurve::Linear(1.0f, 4.0f, 1.0f, 9.0f).Length(), 1);
}

TEST(AnimationCurveTest, KeysStaySortedAndReplaceAtTheSameTime) {
    AnimationCurve curve({Keyframe{2, 1}, Keyframe{0, 0}});
    EXPECT_EQ(curve.Keys().front().time, 0.0f);
    EXPECT_EQ(curve.AddKey(Keyframe{1, 7}), 1);
    // An equal time overwrites in place, so the index is 1 again and the length stays 3.
    EXPECT_EQ(curve.AddKey(Keyframe{1, 8}), 1);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve.Keys()[1].value, 8.0f);
    EXPECT_EQ(curve.Keys().back().time, 2.0f);
}

} // namespace
