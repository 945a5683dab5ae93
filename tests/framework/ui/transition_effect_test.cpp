// Transition overlays: the played fade (callback once, one frame after full
// cover; removal one frame after zero), real-time fading, replaying while
// fading out, and the manager without a scene manager or template.
#include "framework/flow/ui/transition_effect_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "tests/framework/ui/overlay_scene.h"

namespace Veskor::Framework {
namespace {

// A full fade lasts about one second, so it takes some ten of these steps.
constexpr float kStep = 0.1f;

class TransitionEffectTest : public testing::Test {
protected:
    // The static Create and Play calls work through this manager, so it has to exist before the
    // test body.
    void SetUp() override { manager = overlay_test::MakeTransitionManager(); }
    TransitionEffectManager* manager = nullptr;
};

TEST_F(TransitionEffectTest, CreateGivesAStillOverlayAtZero) {
    TransitionEffect* overlay = TransitionEffectManager::Create();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->GetObject().ActiveInHierarchy());
    EXPECT_EQ(overlay->state(), TransitionEffect::State::None);
    EXPECT_EQ(overlay->m_CanvasGroup->alpha, 0.0f);
    // Two seconds, longer than a whole fade, so a fade started by Create would have shown.
    for (int i = 0; i < 20; ++i) engine::StepFrame(kStep);
    EXPECT_EQ(overlay->alpha(), 0.0f);
    // Values above 1 are clamped.
    overlay->setAlpha(3.0f);
    EXPECT_EQ(overlay->alpha(), 1.0f);
}

TEST_F(TransitionEffectTest, PlayedOverlayCallsBackOnceAfterFullCoverThenRemovesItself) {
    engine::Time::SetTimeScale(0.0f);   // real time: a paused game does not slow it
    int calls = 0;
    int callFrame = -1;
    TransitionEffect* overlay = TransitionEffectManager::Play([&] {
        ++calls;
        callFrame = engine::Time::FrameCount();
    });
    // The overlay removes itself during the loop, so it is read through a reference that turns
    // null and not through the raw pointer.
    const engine::Ref<TransitionEffect> ref = overlay;
    int fullFrame = -1;
    int zeroFrame = -1;
    int goneFrame = -1;
    for (int i = 0; i < 40 && goneFrame < 0; ++i) {
        engine::StepFrame(kStep);
        TransitionEffect* live = ref.Get();
        if (live == nullptr) {
            goneFrame = engine::Time::FrameCount();
            break;
        }
        if (fullFrame < 0 && live->alpha() >= 1.0f) fullFrame = engine::Time::FrameCount();
        // Zero counts only after full cover, because the overlay also starts at alpha 0.
        if (fullFrame >= 0 && zeroFrame < 0 && live->alpha() <= 0.0f) zeroFrame = engine::Time::FrameCount();
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callFrame, fullFrame + 1);
    // Takes the frame count as elapsed time: ten frames of 0.1 s make 1.0, give or take one step.
    EXPECT_NEAR(static_cast<float>(fullFrame) * kStep, 1.0f, kStep + 1e-4f);
    EXPECT_EQ(goneFrame, zeroFrame + 1);
}

TEST_F(TransitionEffectTest, PlayingWhileFadingOutFadesInAgainFromWhereItIs) {
    int calls = 0;
    TransitionEffect* overlay = TransitionEffectManager::Play([&] { ++calls; });
    // Ten steps in, one for the callback and three out leave alpha near 0.7.
    for (int i = 0; i < 14; ++i) engine::StepFrame(kStep);   // covered, then 0.3 of the way out
    ASSERT_EQ(overlay->state(), TransitionEffect::State::Out);
    const float from = overlay->alpha();
    EXPECT_GT(from, 0.0f);
    EXPECT_LT(from, 1.0f);
    // Adding 10 tells this callback from the first one: the final 11 means that each ran exactly
    // once.
    overlay->Play([&] { calls += 10; });
    engine::StepFrame(kStep);
    // A fade restarted from zero would give 0.1 here, not about 0.8.
    EXPECT_NEAR(overlay->alpha(), from + kStep, 1e-4f);
    for (int i = 0; i < 8; ++i) engine::StepFrame(kStep);
    EXPECT_EQ(calls, 11);
}

// Uses no fixture, so there is no manager at first. The first two checks must stay ahead of the
// line that creates one without a template.
TEST(TransitionEffectManagerTest, WithoutManagerOrTemplateThereIsNoOverlay) {
    EXPECT_EQ(TransitionEffectManager::Create(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("TransitionEffectManager: no manager in the loaded scenes"));
    engine::CreateObject("Transitions")->AddComponent<TransitionEffectManager>();
    EXPECT_EQ(TransitionEffectManager::Play(nullptr), nullptr);
    EXPECT_TRUE(engine::Log::Contains("TransitionEffectManager: no template"));
}

} // namespace
} // namespace Veskor::Framework
