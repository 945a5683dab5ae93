// The mouse: position, buttons pressed and released per frame (a click
// between two frames is not lost), the wheel's delta per frame, and
// presence.
#include <gtest/gtest.h>

#include "engine/host/headless_host.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"

namespace {

using engine::Input;

TEST(MouseTest, ButtonsAndWheelPerFrame) {
    engine::HeadlessHost host;
    engine::InputScript script(host);
    // The state before any mouse event is fed: no mouse, but touch supported. Feeding the script
    // below is what makes the mouse present.
    EXPECT_FALSE(Input::MousePresent());
    EXPECT_TRUE(Input::TouchSupported());
    // Button 1 goes down on frame 2 and up on 4. Frame 3 gets two scroll steps, which add up: 1 +
    // 2 = 3.
    script.MouseMove(1, {10, 20}).MouseDown(2, 1).MouseUp(4, 1).Scroll(3, {0, 1}).Scroll(3, {0, 2});
    struct Frame {
        bool held, down, up;
        float scroll;
    };
    // The wheel reads 0 again on frame 4, since its delta belongs to a single frame, unlike the
    // held state, which lasts from press to release.
    const Frame frames[] = {{false, false, false, 0}, {true, true, false, 0}, {true, false, false, 3},
                            {false, false, true, 0}, {false, false, false, 0}};
    for (const Frame& f : frames) {
        host.RunFrame();
        EXPECT_EQ(Input::GetMouseButton(1), f.held);
        EXPECT_EQ(Input::GetMouseButtonDown(1), f.down);
        EXPECT_EQ(Input::GetMouseButtonUp(1), f.up);
        EXPECT_EQ(Input::MouseScrollDelta().y, f.scroll);
        EXPECT_FALSE(Input::GetMouseButton(0));
    }
    EXPECT_TRUE(Input::MousePresent());
    EXPECT_EQ(Input::MousePosition(), glm::vec2(10, 20));
    // A button that was not fed reads as not held.
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST(MouseTest, ClickBetweenFramesStillShowsItsPress) {
    // No host runs here: the events go straight into Input and BeginFrame is called by hand. The
    // first frame shows the press, the second the release.
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Both settings read back at once, with no frame begun in between.
    Input::SetMousePresent(false);
    Input::SetTouchSupported(false);
    EXPECT_FALSE(Input::MousePresent());
    EXPECT_FALSE(Input::TouchSupported());
}

} // namespace
