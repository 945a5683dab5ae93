// Single-clip animations: how long a play lasts, looping, restarting, and
// stopping when the object is switched off.
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/core/world.h"

namespace {

constexpr float kStep = 0.25f;   // exact in binary, so lengths add up exactly

engine::Animation* MakeAnimation(float _seconds, bool _loop) {
    auto* animation = engine::CreateObject("Slide")->AddComponent<engine::Animation>();
    animation->clip = engine::MakeClip("slide", _seconds, _loop);
    return animation;
}

// Frames until the animation stops, at most `_limit`.
int FramesPlayed(const engine::Animation& _animation, int _limit) {
    int frames = 0;
    while (_animation.IsPlaying() && frames < _limit) {
        engine::StepFrame(kStep);
        ++frames;
    }
    return frames;
}

TEST(AnimationTest, PlaysForItsClipsLengthThenStops) {
    engine::Animation* animation = MakeAnimation(1.0f, false);
    engine::StepFrame(kStep);
    EXPECT_FALSE(animation->IsPlaying());   // nothing plays until asked

    animation->Play();
    EXPECT_EQ(FramesPlayed(*animation, 100), 4);
    EXPECT_FLOAT_EQ(animation->PlaybackTime(), 1.0f);

    animation->Play();                        // again from the start
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(animation->PlaybackTime(), 0.0f);
}

TEST(AnimationTest, LoopingClipPlaysUntilStopped) {
    engine::Animation* animation = MakeAnimation(0.3f, true);
    animation->Play();
    EXPECT_EQ(FramesPlayed(*animation, 50), 50);
    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying());
}

TEST(AnimationTest, SwitchingTheObjectOffStopsIt) {
    engine::Animation* animation = MakeAnimation(2.0f, false);
    animation->Play();
    engine::StepFrame(kStep);
    animation->GetObject().SetActive(false);
    EXPECT_FALSE(animation->IsPlaying());
    animation->GetObject().SetActive(true);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST(AnimationTest, WithoutClipPlayDoesNothing) {
    auto* animation = engine::CreateObject("Empty")->AddComponent<engine::Animation>();
    animation->Play();
    EXPECT_FALSE(animation->IsPlaying());
}

} // namespace
