// Sliding rectangles: progress over time, delays, callbacks and hit tests.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "hud/gui/gui_scaling.h"
#include "hud/gui/ui_pos.h"

namespace {

// A power of two, so progress sums are exact.
constexpr float kStep = 1.0f / 64.0f;
const engine::Rect kOn{100, 100, 200, 50};
const engine::Rect kOff{100, -100, 200, 50};

void Frames(UIpos& _pos, int _count) {
    for (int i = 0; i < _count; ++i) {
        engine::StepFrame(kStep);
        _pos.Update();
    }
}

TEST(UIposTest, SlidesInLinearlyAndIsReadyAfterItsFadeTime) {
    UIpos pos(kOn, kOff, 2.0f, false);
    EXPECT_FALSE(pos.IsVisible());
    pos.SetOnOff(true);
    EXPECT_TRUE(pos.IsVisible());
    Frames(pos, 8);                      // 0.125 s: a quarter of the way
    EXPECT_EQ(pos.rectCurrent, (engine::Rect{100, -50, 200, 50}));
    EXPECT_FALSE(pos.IsReady());
    Frames(pos, 8);                      // 0.25 s: half way
    EXPECT_FLOAT_EQ(pos.GetProgress(), 0.5f);
    Frames(pos, 16);                     // 0.5 s
    EXPECT_TRUE(pos.IsReady());
    EXPECT_EQ(pos.rectCurrent, kOn);
    engine::StepFrame(kStep);
    EXPECT_FALSE(pos.Update());          // at its bound: nothing changes
}

TEST(UIposTest, DelayOutKeepsTheControlInBeforeItLeaves) {
    UIpos pos(kOn, kOff, 2.0f, 0.0f, 1.0f, 0.0f, true);
    Frames(pos, 64);                     // 0.5 s in, then 0.5 s climbing to 2
    EXPECT_FLOAT_EQ(pos.fadeState, 2.0f);
    pos.SetOnOff(false);
    Frames(pos, 32);                     // the delay runs off: still at rectOn
    EXPECT_FLOAT_EQ(pos.fadeState, 1.0f);
    EXPECT_EQ(pos.rectCurrent, kOn);
    Frames(pos, 16);
    EXPECT_EQ(pos.rectCurrent, UIpos::Blend(kOn, kOff, 0.5f));
    Frames(pos, 16);
    EXPECT_EQ(pos.rectCurrent, kOff);
    EXPECT_FALSE(pos.IsVisible());
}

TEST(UIposTest, StartBeyondTheBoundsKeepsTheUnclampedBlend) {
    UIpos pos(kOn, kOff, 2.0f, 0.0f, 0.0f, -2.0f, false);
    const engine::Rect expected{100, -500, 200, 50};     // 3 x off - 2 x on
    EXPECT_EQ(pos.rectCurrent, expected);
    engine::StepFrame(kStep);
    EXPECT_FALSE(pos.Update());
    EXPECT_FALSE(pos.IsVisible());
    EXPECT_EQ(pos.rectCurrent, expected);
    EXPECT_FLOAT_EQ(pos.GetProgress(), 0.0f);
    pos.SetOnOff(true);
    Frames(pos, 1);
    EXPECT_EQ(pos.rectCurrent, kOff);    // still below 0: drawn at rectOff
}

TEST(UIposTest, CallbackFiresOnEveryStepThatEndsAtAnEnd) {
    UIpos pos(kOn, kOff, 4.0f, 0.5f, 0.5f, 0.0f, true);
    std::vector<bool> calls;
    pos.callback = [&](bool _fadedOn) { calls.push_back(_fadedOn); };
    Frames(pos, 15);                     // 15/16 of the way in
    EXPECT_TRUE(calls.empty());
    Frames(pos, 9);                      // reaches 1 and runs through the delay to 1.5
    EXPECT_EQ(calls, std::vector<bool>(9, true));
    calls.clear();
    pos.SetOnOff(false);
    Frames(pos, 24 + 8 + 1);             // back to 0 after 24 steps, 8 more through the delay, then at rest
    EXPECT_EQ(calls, std::vector<bool>(9, false));
}

TEST(UIposTest, HitTestsIncludeTheEdges) {
    engine::Screen::SetSize(2048, 1536);
    engine::ConstructBatch([] { engine::CreateObject("s")->AddComponent<GuiScaling>(); });   // factor 2
    const UIpos pos(kOn, kOff, 1.0f, true);
    EXPECT_TRUE(pos.IsIn(300, 150));             // bottom-right corner
    EXPECT_TRUE(pos.IsIn(glm::vec2(100, 100)));
    EXPECT_FALSE(pos.IsIn(300.5f, 150));
    EXPECT_TRUE(pos.IsInScaled(600, 1536 - 300));   // the same corner as a touch
    EXPECT_FALSE(pos.IsInScaled(600, 1536 - 301));
}

} // namespace
