/*
 * Checks the helpers that ask an animator whether a state is playing or finished, and the one that
 * moves a float parameter towards a target. Each test gets a door animator with two states and
 * advances it by hand through Evaluate, so the times are exact and the order of the calls matters.
 */
#include "framework/foundation/core/zzz_animator.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace Veskor::Framework {
namespace {

class ZzzAnimatorTest : public testing::Test {
protected:
    void SetUp() override {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddFloat("blend");
        controller->AddTrigger("close");
        controller->AddState("open", engine::MakeClip("open", 2.0f));
        controller->AddState("closed", engine::MakeClip("closed", 1.0f));
        // The half-second fade leaves the animator in the middle of the transition when a test
        // advances it by 0.1.
        controller->AddAnyStateTransition("closed").When(engine::AnimatorConditionMode::If, "close").Duration(0.5f);
        animator = engine::CreateObject("door")->AddComponent<engine::Animator>();
        animator->SetController(controller);
        // Advances by no time, so the tests begin in "open" at its start.
        animator->Evaluate(0.0f);
    }
    engine::Animator* animator = nullptr;
    const int open = engine::StringToHash("open");
};

TEST_F(ZzzAnimatorTest, RemainingTimeDecidesCompletion) {
    animator->Evaluate(1.8f);   // normalised 0.9: 2 - 0.99 x 0.9 x 2 = 0.218 left
    EXPECT_FALSE(ZzzAnimator::HasStateCompleted(animator, open, 0.1f));
    EXPECT_FALSE(ZzzAnimator::HasStateCompleted(animator, open));
    animator->Evaluate(0.12f);  // normalised 0.96: 0.0992 left
    EXPECT_TRUE(ZzzAnimator::HasStateCompleted(animator, open, 0.1f));
    // The threshold helps only the state that is current; asking about another one gives false.
    EXPECT_FALSE(ZzzAnimator::HasStateCompleted(animator, engine::StringToHash("closed"), 0.1f));
    // The clip now stands at 1.99 of 2 seconds. The form without a threshold refused 0.9 and
    // accepts 0.995.
    animator->Evaluate(0.07f);  // normalised 0.995
    EXPECT_TRUE(ZzzAnimator::HasStateCompleted(animator, open));
}

TEST_F(ZzzAnimatorTest, TransitionsAndNullAnimators) {
    EXPECT_TRUE(ZzzAnimator::IsPlayingState(animator, open));
    animator->SetTrigger("close");
    animator->Evaluate(0.1f);
    ASSERT_TRUE(animator->IsInTransition());
    EXPECT_FALSE(ZzzAnimator::IsPlayingState(animator, open));
    // The whole clip lasts 2 seconds, so a threshold of 100 would be met at any point. The result
    // is still false because a transition is running.
    EXPECT_FALSE(ZzzAnimator::HasStateCompleted(animator, open, 100.0f));

    // A missing animator counts as both playing and completed, so code that waits for either does
    // not wait forever.
    EXPECT_TRUE(ZzzAnimator::IsPlayingState(nullptr, open));
    EXPECT_TRUE(ZzzAnimator::HasStateCompleted(nullptr, open));
    EXPECT_TRUE(ZzzAnimator::HasStateCompleted(nullptr, open, 0.0f));
}

TEST_F(ZzzAnimatorTest, LerpFloatStopsWhenApproximatelyThere) {
    ZzzAnimator::LerpFloat(animator, "blend", 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("blend"), 0.5f);
    ZzzAnimator::LerpFloat(animator, "blend", 1.0f, 3.0f);   // t clamps to 1
    EXPECT_FLOAT_EQ(animator->GetFloat("blend"), 1.0f);
    animator->SetFloat("blend", 1.0f - 1e-7f);
    ZzzAnimator::LerpFloat(animator, "blend", 1.0f, 0.5f);
    // Half a step would still change this float, so the exact comparison shows that nothing was
    // written.
    EXPECT_EQ(animator->GetFloat("blend"), 1.0f - 1e-7f);
    // Near zero only a gap of a few of the tiniest floats counts as there.
    animator->SetFloat("blend", 0.0f);
    ZzzAnimator::LerpFloat(animator, "blend", 1e-39f, 1.0f);
    EXPECT_EQ(animator->GetFloat("blend"), 1e-39f);
}

} // namespace
} // namespace Veskor::Framework
