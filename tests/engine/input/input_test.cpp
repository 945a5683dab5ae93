// Touches, keys, axes and the pointer: this frame's state from what the host fed.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/host/headless_host.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

// Looks a touch up by finger id, not by its place in the list, and hands back a copy. An empty
// result means the finger is absent from this frame's list, which the tests below treat as an
// outcome of its own.
std::optional<engine::Touch> TouchOf(int finger) {
    for (const engine::Touch& t : Input::Touches()) {
        if (t.fingerId == finger) return t;
    }
    return std::nullopt;
}

class InputTest : public testing::Test {
protected:
    engine::HeadlessHost host;
    // Takes the host by reference to feed it, so it has to stay declared after host: members are
    // built in declaration order.
    engine::InputScript script{host};
};

TEST_F(InputTest, TouchPhasesFollowTheFingerFrameByFrame) {
    // The first argument of each step is the frame it belongs to, counted from 1. The finger lands
    // on frame 1, moves on 3 and lifts on 5.
    script.Down(1, {100, 100}).Move(3, {110, 95}).Up(5);
    struct Expect {
        std::optional<TouchPhase> phase;
        glm::vec2 delta;
    };
    // The delta covers one frame only: the move gives (110 - 100, 95 - 100) = (10, -5) on frame 3
    // and is back to zero on frame 4. Ended shows on frame 5 alone, and by frame 6 the touch is
    // gone from the list.
    const std::vector<Expect> frames = {
        {TouchPhase::Began, {0, 0}},     {TouchPhase::Stationary, {0, 0}}, {TouchPhase::Moved, {10, -5}},
        {TouchPhase::Stationary, {0, 0}}, {TouchPhase::Ended, {0, 0}},     {std::nullopt, {0, 0}},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        host.RunFrame();
        const auto touch = TouchOf(0);
        ASSERT_EQ(touch.has_value(), frames[i].phase.has_value());
        if (!touch) continue;
        EXPECT_EQ(touch->phase, *frames[i].phase);
        EXPECT_EQ(touch->deltaPosition, frames[i].delta);
    }
}

TEST_F(InputTest, PressAndLiftBeforeAFrameStillShowsBeganThenEnded) {
    // Press and lift are both fed ahead of frame 1, so the two events have to be spread over two
    // frames for either to be seen.
    script.Down(1, {5, 5}).Up(1).Key(1, KeyCode::Space, 0);
    script.KeyUp(1, KeyCode::Space);
    host.RunFrame();
    ASSERT_TRUE(TouchOf(0));
    EXPECT_EQ(TouchOf(0)->phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    host.RunFrame();
    ASSERT_TRUE(TouchOf(0));
    EXPECT_EQ(TouchOf(0)->phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    host.RunFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, FingerPutDownAgainBeforeItsEndWasSeenWaitsAFrame) {
    script.Down(1, {5, 5});
    // Lift and new landing share frame 2. That frame still reports the old touch as Ended, and the
    // new one begins on frame 3 at (50, 50), so the count stays at 1 and the finger id never
    // appears twice at once.
    script.Up(2).Down(2, {50, 50});
    host.RunFrames(2);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    host.RunFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(50, 50));
}

TEST_F(InputTest, KeysAreDownHeldAndUpOnTheRightFrames) {
    script.Key(2, KeyCode::Escape, 2);
    struct Expect {
        bool down, held, up;
    };
    // Pressed on frame 2 and let go two frames later, on 4. The held column is already true on the
    // press frame and already false on the release frame.
    const std::vector<Expect> frames = {{false, false, false}, {true, true, false}, {false, true, false},
                                        {false, false, true}, {false, false, false}};
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        host.RunFrame();
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), frames[i].down);
        EXPECT_EQ(Input::GetKey(KeyCode::Escape), frames[i].held);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Escape), frames[i].up);
    }
}

TEST_F(InputTest, PointerFollowsTheFirstTouchUntilItEnds) {
    // Finger 3 lands on frame 1, finger 4 on 2; finger 3 moves on 3 and lifts on 4, finger 4 lifts
    // on 6.
    script.Down(1, {10, 10}, 3).Down(2, {90, 90}, 4).Move(3, {20, 10}, 3).Up(4, 3).Up(6, 4);
    host.RunFrame();
    // Bound once and read again after later frames, so the checks below need GetPointer to refer
    // to state that is updated in place, not to a snapshot.
    const engine::Pointer& p = Input::GetPointer();
    EXPECT_TRUE(p.pressed);
    EXPECT_EQ(p.fingerId, 3);
    host.RunFrames(2);                   // a second finger lands and the first moves
    EXPECT_EQ(p.fingerId, 3);
    EXPECT_EQ(p.position, glm::vec2(20, 10));
    // The press position stays where the finger landed while the position follows the move.
    EXPECT_EQ(p.pressPosition, glm::vec2(10, 10));
    host.RunFrame();                     // first finger lifts
    EXPECT_TRUE(p.released);
    EXPECT_FALSE(p.held);
    host.RunFrames(3);                   // the other finger was down all along: it never becomes the pointer
    // An id of -1 stands for no finger.
    EXPECT_EQ(p.fingerId, -1);
    EXPECT_FALSE(p.held);
}

TEST_F(InputTest, CancelledTouchIsNoRelease) {
    script.Down(1, {10, 10}).Cancel(2);
    host.RunFrames(2);
    EXPECT_EQ(TouchOf(0)->phase, TouchPhase::Cancelled);
    // A cancelled touch stops being held without setting released, so code that acts on a release
    // does not fire for it.
    EXPECT_FALSE(Input::GetPointer().released);
    EXPECT_FALSE(Input::GetPointer().held);
}

TEST_F(InputTest, AxesKeepTheirValueAndUnknownOnesReadZero) {
    script.Axis(1, "Mouse X", 0.25f);
    // The value is fed on frame 1 only and must still be there after frame 3: an axis is not
    // cleared between frames.
    host.RunFrames(3);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.25f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 0.25f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
}

TEST_F(InputTest, MovingOrLiftingAFingerThatIsNotDownIsLoggedAndIgnored) {
    Input::TouchMove(7, {1, 1});
    Input::TouchUp(7);
    host.RunFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    // One warning for each of the two calls, so the count also fails if either call logs twice.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(engine::Log::Contains("Input: TouchMove for finger 7"));
}

} // namespace
