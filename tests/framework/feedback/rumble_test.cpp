// Pad vibration: curves per motor, duration, distance fall-off, the
// strongest level per motor, paused time, and what the pad receives.
#include "framework/foundation/feedback/rumble_manager.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "framework/foundation/input/game_pad.h"
#include "framework/foundation/time/time_manager.h"

namespace Veskor::Framework {
namespace {

using Curve = engine::AnimationCurve;
using Mode = RumbleConfig::CurveMode;
constexpr float kStep = 0.1f;

// Only the first curve is given. Motor B then follows it by default, which is why a plain config
// drives both motors at the same level. Load has to come after the curve is set.
std::shared_ptr<RumbleConfig> Rumble(float _level, float _seconds) {
    auto config = std::make_shared<RumbleConfig>();
    config->m_CurveA = std::make_shared<Curve>(Curve::Constant(0.0f, _seconds, _level));
    config->Load();
    return config;
}

TEST(RumbleConfigTest, MotorsUseTheirCurvesAsTheModesSay) {
    struct Case {
        Mode a, b;
        bool curveB;
        glm::vec2 expected;
        float duration;
    };
    // Curve A is 0.8 for 1 s and curve B, where present, 0.3 for 2 s. A motor that is enabled
    // without a curve stays at 0. The duration is that of the longest curve in use: 2 s when both
    // run, 2 s when A borrows B's, and 0 when both motors are off.
    const Case cases[] = {
        {Mode::Enabled, Mode::UseOtherCurve, false, {0.8f, 0.8f}, 1.0f},
        {Mode::Enabled, Mode::Enabled, false, {0.8f, 0.0f}, 1.0f},
        {Mode::Enabled, Mode::Enabled, true, {0.8f, 0.3f}, 2.0f},
        {Mode::UseOtherCurve, Mode::Disabled, true, {0.3f, 0.0f}, 2.0f},
        {Mode::Disabled, Mode::Disabled, true, {0.0f, 0.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        auto config = Rumble(0.8f, 1.0f);
        config->m_CurveAMode = c.a;
        config->m_CurveBMode = c.b;
        if (c.curveB) config->m_CurveB = std::make_shared<Curve>(Curve::Constant(0.0f, 2.0f, 0.3f));
        // Loaded again, because the second curve was added after Rumble had already loaded the
        // config.
        config->Load();
        EXPECT_EQ(config->Evaluate(0.5f), c.expected);
        EXPECT_EQ(config->duration(), c.duration);
    }
    EXPECT_EQ(RumbleConfig().duration(), 1.0f) << "the default flat line lasts a second";
}

// Full strength up to the minimum distance, nothing from the maximum on, and a straight line
// between: at 6 the factor is (10 - 6) / (10 - 2) = 0.5.
TEST(RumbleConfigTest, DistanceFallsOffLinearly) {
    RumbleConfig config;
    config.m_MinDistance = 2.0f;
    config.m_MaxDistance = 10.0f;
    const std::pair<float, float> cases[] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {2.0f, 1.0f}, {6.0f, 0.5f}, {10.0f, 0.0f}, {15.0f, 0.0f}};
    for (auto [d, factor] : cases) EXPECT_FLOAT_EQ(config.DistanceFactor({}, {0, 0, d}), factor) << d;
}

class RumbleTest : public testing::Test {
protected:
    static void Step() { engine::StepFrame(kStep); }
};

// Levels are not added up; each motor takes its strongest. For x that is max(0.4, 0.9 * 0.5) =
// 0.45, while y comes from the weak rumble alone.
TEST_F(RumbleTest, StrongestLevelPerMotorReachesThePad) {
    auto weak = Rumble(0.4f, 1.0f);
    auto strong = Rumble(0.9f, 0.5f);
    // Set after Load and still obeyed; otherwise the strong rumble would lift y to 0.45.
    strong->m_CurveBMode = Mode::Disabled;
    RumbleManager::PlayOneShot(weak, {});
    RumbleManager::PlayOneShot(strong, {0, 0, 5});   // half the way to the maximum distance
    Step();
    EXPECT_NEAR(GamePad::vibration().x, 0.45f, 1e-5);
    EXPECT_NEAR(GamePad::vibration().y, 0.4f, 1e-5);
    // Applies to rumbles already playing: 0.45 * 0.5 = 0.225 in the next frame.
    RumbleManager::intensity = 0.5f;
    Step();
    EXPECT_NEAR(GamePad::vibration().x, 0.225f, 1e-5);
    // Twelve steps in all are 1.2 s, beyond the longer rumble's 1 s.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_TRUE(RumbleManager::instance()->active().empty());
    EXPECT_EQ(GamePad::vibration(), glm::vec2(0.0f)) << "nothing plays: (0, 0) every frame";
    EXPECT_GT(GamePad::vibrationTime(), -1.0f);
}

// Both rumbles stay active during the pause, but only the unscaled one gains time, 0.1 s per step.
TEST_F(RumbleTest, PausedTimeHoldsNormalRumblesOnly) {
    auto normal = Rumble(0.5f, 1.0f);
    auto unscaled = Rumble(0.7f, 1.0f);
    unscaled->m_UpdateMode = RumbleUpdateMode::UnscaledTime;
    RumbleManager::PlayOneShot(normal, {});
    RumbleManager::PlayOneShot(unscaled, {});
    TimeManager::setPause(true);
    Step();
    Step();
    const auto& active = RumbleManager::instance()->active();
    // An assert, since the lines below index into the list.
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0].time, 0.0f);
    EXPECT_NEAR(active[1].time, 0.2f, 1e-5);
    EXPECT_NEAR(GamePad::vibration().x, 0.7f, 1e-5);
    // The pause is set through a static call, so it is lifted here and not left on for whatever
    // runs next.
    TimeManager::setPause(false);
}

// The rumble would last 5 s, so the motors can only fall silent because the player is gone. A pad
// left at its last level would keep shaking with nothing to turn it off.
TEST_F(RumbleTest, DestroyedPlayerStopsTheMotors) {
    auto held = Rumble(1.0f, 5.0f);
    RumbleManager::PlayOneShot(held, {});
    RumbleManager::PlayOneShot(nullptr, {});
    Step();
    // The null config was ignored; only the held rumble is listed.
    EXPECT_EQ(RumbleManager::instance()->active().size(), 1u);
    EXPECT_EQ(GamePad::vibration(), glm::vec2(1.0f));
    engine::Destroy(&RumbleManager::instance()->GetObject());
    Step();
    EXPECT_EQ(GamePad::vibration(), glm::vec2(0.0f));
}

} // namespace
} // namespace Veskor::Framework
