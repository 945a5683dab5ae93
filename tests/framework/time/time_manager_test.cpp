/*
 * Steps a simulated world frame by frame to check how pause, base scale and a one-frame multiplier
 * combine into the engine's time scale. A probe component changes the manager from its Update and
 * notes in LateUpdate what the manager and the engine then report. The tests compare those notes
 * with the engine's values once the frame has ended, because the manager writes some changes at
 * once and others at the end of the frame. The fixture has already used up frame 1 when a test
 * body starts.
 */
#include "framework/foundation/time/time_manager.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Veskor::Framework {
namespace {

// At multiplier 0.5 a step of 0.1 s gives a delta time of 0.05 s.
constexpr float kStep = 0.1f;

// Runs `onUpdate` in its Update of frame `frame` and records what the late
// pass sees; the companions bracket it.
struct Probe : engine::Component {
    void Update() override {
        // Counted before the callback runs. SetUp uses up frame 1, so the first frame a test steps
        // itself is number 2.
        ++frame;
        if (onUpdate) onUpdate(frame);
    }
    void LateUpdate() override {
        lateMultiplier = TimeManager::perFrameTimeScaleMultiplier();
        lateTimeScale = TimeManager::timeScale();
        lateEngineScale = engine::Time::TimeScale();
    }
    std::function<void(int)> onUpdate;
    int frame = 0;
    // Overwritten by each late pass, so a test must compare them before it steps again.
    float lateMultiplier = 0, lateTimeScale = 0, lateEngineScale = 0;
};

class TimeManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // The builder runs when the scene loads, which is in the step below; until then `probe` is
        // null.
        engine::RegisterScene(0, "first", [this] { probe = engine::CreateObject("probe")->AddComponent<Probe>(); });
        // Makes no objects, so companions found after the change to it were kept from before.
        engine::RegisterScene(1, "second", [] {});
        engine::LoadScene(0);
        engine::StepFrame(kStep);   // frame 1: the scene loads, the probe runs
    }
    Probe* probe = nullptr;
};

TEST_F(TimeManagerTest, CompanionsAreMadeBeforeTheFirstSceneAndKept) {
    ASSERT_NE(engine::Find("Zzz_TimeManagerPre"), nullptr);
    ASSERT_NE(engine::Find("Zzz_TimeManagerPost"), nullptr);
    engine::LoadScene(1);
    engine::StepFrame(kStep);
    engine::StepFrame(kStep);
    EXPECT_NE(engine::Find("Zzz_TimeManagerPre"), nullptr);
    // A count of one rules out a duplicate made by the second scene as well as a loss.
    EXPECT_EQ(engine::FindObjectsOfType<TimeManager::TimeManagerPreInternal>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<TimeManager::TimeManagerPostInternal>().size(), 1u);
}

TEST_F(TimeManagerTest, WithoutCallersTheScaleStaysOne) {
    for (int i = 0; i < 3; ++i) {
        engine::StepFrame(kStep);
        EXPECT_EQ(probe->lateEngineScale, 1.0f);
        EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), kStep);
    }
}

TEST_F(TimeManagerTest, MultiplierShapesOnlyTheNextFrame) {
    probe->onUpdate = [](int _frame) {
        // Without the frame check the multiplier would be set again in frame 3 and the return to 1
        // would not show.
        if (_frame == 2) TimeManager::setPerFrameTimeScaleMultiplier(0.5f);
    };
    engine::StepFrame(kStep);   // frame 2: set
    EXPECT_EQ(probe->lateMultiplier, 0.5f);
    // The multiplier is kept apart from the base scale, which still reads 1.
    EXPECT_EQ(probe->lateTimeScale, 1.0f);
    EXPECT_EQ(probe->lateEngineScale, 1.0f);   // not yet: the post companion applies it last
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);

    engine::StepFrame(kStep);   // frame 3: runs slowed, the multiplier is back to 1
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), kStep * 0.5f);
    EXPECT_EQ(probe->lateMultiplier, 1.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    engine::StepFrame(kStep);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), kStep);
}

TEST_F(TimeManagerTest, PauseAppliesAtOnceAndHolds) {
    TimeManager::setPause(true);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(TimeManager::timeScale(), 0.0f);
    // Stepping on shows that the companions' work in each frame does not overwrite the pause.
    for (int i = 0; i < 2; ++i) {
        engine::StepFrame(kStep);
        EXPECT_EQ(probe->lateEngineScale, 0.0f);
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    }
    EXPECT_EQ(engine::Time::DeltaTime(), 0.0f);

    TimeManager::setPerFrameTimeScaleMultiplier(2.0f);
    TimeManager::setPause(false);   // base scale x the current multiplier, at once
    // 1 x 2 = 2, while timeScale() below reports the base scale alone.
    EXPECT_EQ(engine::Time::TimeScale(), 2.0f);
    EXPECT_EQ(TimeManager::timeScale(), 1.0f);
}

TEST_F(TimeManagerTest, ResetInAPausedSlowedFrame) {
    probe->onUpdate = [](int) {
        TimeManager::setPause(true);
        TimeManager::setPerFrameTimeScaleMultiplier(0.25f);
        TimeManager::Reset();
    };
    engine::StepFrame(kStep);
    EXPECT_FALSE(TimeManager::pause());
    EXPECT_EQ(probe->lateMultiplier, 1.0f);
    // The pause had put 0 into the engine earlier in this Update, so reading 1 here means Reset
    // writes the scale without waiting for the frame's end.
    EXPECT_EQ(probe->lateEngineScale, 1.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST(TimeManagerWorldTest, EveryFreshWorldGetsItsOwnCompanions) {
    for (int world = 0; world < 2; ++world) {
        engine::ResetWorld();
        // In the second round this shows that the first world's companions went away with it.
        EXPECT_EQ(engine::Find("Zzz_TimeManagerPre"), nullptr);
        engine::RegisterScene(0, "only", [] {});
        engine::LoadScene(0);
        engine::StepFrame(kStep);
        EXPECT_EQ(engine::FindObjectsOfType<TimeManager::TimeManagerPreInternal>().size(), 1u) << world;
    }
}

} // namespace
} // namespace Veskor::Framework
