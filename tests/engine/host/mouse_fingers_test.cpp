// The mouse as fingers: the left button as one finger, the modifier's
// mirrored twin, the wheel's short pinch, and what stays a mouse only.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "engine/core/world.h"
#include "engine/host/headless_host.h"
#include "engine/host/mouse_fingers.h"
#include "engine/input/input.h"
#include "engine/input/pinch_recognizer.h"

namespace {

using engine::Input;
using engine::MouseFingers;
using engine::TouchPhase;

// One touch as a frame reported it, copied out so a test can still read it after later frames have
// run.
struct Seen {
    TouchPhase phase;
    glm::vec2 position;
};

class MouseFingersTest : public testing::Test {
protected:
    engine::HeadlessHost host;
    MouseFingers fingers;

    MouseFingersTest() {
        // Time reaches the fingers through this script alone, so a test calls Press, Move, Wheel
        // or Release and then runs a frame to see the effect. The wheel's pause is measured from
        // these steps too.
        host.AddScript([this](int) { fingers.BeginFrame(host.Step()); });
    }

    // Runs a frame and returns its touches by finger.
    std::map<int, Seen> Frame() {
        host.RunFrame();
        // Touches are read after the frame has run and keyed by finger id. Indexing an id that is
        // not there inserts a zeroed entry, so the tests check the size where a missing finger
        // matters.
        std::map<int, Seen> seen;
        for (const engine::Touch& t : Input::Touches()) seen[t.fingerId] = {t.phase, t.position};
        return seen;
    }
};

TEST_F(MouseFingersTest, LeftButtonIsOneFinger) {
    fingers.Press({100, 100}, false);
    auto seen = Frame();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    fingers.Move({150, 120});
    seen = Frame();
    EXPECT_EQ(seen[0].phase, TouchPhase::Moved);
    EXPECT_EQ(seen[0].position, glm::vec2(150, 120));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(150, 120));
    fingers.Release();
    // A lifted finger is reported as Ended for one frame and is gone in the next, so it takes two
    // frames to see both.
    EXPECT_EQ(Frame()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(Frame().empty());

    // Moving without a press, and the other buttons, are the mouse's alone.
    fingers.Move({10, 10});
    fingers.Button(1, true);
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
}

TEST_F(MouseFingersTest, ModifierLandsAFingerMirroredAboutTheScreensCentre) {
    fingers.Press({412, 334}, true);
    auto seen = Frame();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].phase, TouchPhase::Began);
    // The twin lies at twice the centre minus the pointer. On the 1024 by 768 screen, (412, 334)
    // gives (1024 - 412, 768 - 334) = (612, 434), and moving the pointer 100 to the left moves the
    // twin 100 to the right.
    EXPECT_EQ(seen[1].position, glm::vec2(612, 434));
    fingers.Move({312, 334});
    seen = Frame();
    EXPECT_EQ(seen[0].position, glm::vec2(312, 334));
    EXPECT_EQ(seen[1].position, glm::vec2(712, 434));
    fingers.Release();
    seen = Frame();
    EXPECT_EQ(seen[0].phase, TouchPhase::Ended);
    EXPECT_EQ(seen[1].phase, TouchPhase::Ended);
}

TEST_F(MouseFingersTest, WheelPinchesAboutThePointerAndLiftsAfterAPause) {
    auto* pinch = engine::CreateObject("pinch")->AddComponent<engine::PinchRecognizer>();
    std::vector<float> deltas;
    int ended = 0;
    pinch->onPinch.Subscribe([&](const engine::PinchGesture& g) {
        if (g.phase == engine::GesturePhase::Updated && g.delta != 0.0f) deltas.push_back(g.delta);
        if (g.phase == engine::GesturePhase::Ended) ++ended;
    });

    fingers.Wheel({500, 400}, 1.0f);
    auto seen = Frame();
    // Fingers 2 and 3, 200 pixels apart.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[2].position, glm::vec2(400, 400));
    EXPECT_EQ(seen[3].position, glm::vec2(600, 400));
    Frame();
    // 40 pixels a turn; down turns close the fingers to 20 pixels, never past each other.
    fingers.Wheel({900, 900}, -100.0f);
    Frame();
    EXPECT_EQ(Input::MouseScrollDelta().y, -100.0f);
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_FLOAT_EQ(deltas[0], 40.0f);
    EXPECT_FLOAT_EQ(deltas[1], 20.0f - 240.0f);

    // A quarter second without a turn lifts them.
    host.RunSeconds(0.2f);
    EXPECT_EQ(ended, 0);
    host.RunSeconds(0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(fingers.WheelPinching());
}

TEST_F(MouseFingersTest, WheelAndButtonNeverMakeAThirdFinger) {
    // The wheel while the button drags: a scroll, no pinch.
    fingers.Press({100, 100}, false);
    fingers.Wheel({100, 100}, 2.0f);
    auto seen = Frame();
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(Input::MouseScrollDelta().y, 2.0f);
    fingers.Release();
    Frame();
    Frame();

    // A press during the wheel's pinch lifts the pinch first.
    fingers.Wheel({300, 300}, 1.0f);
    Frame();
    fingers.Press({300, 300}, false);
    seen = Frame();
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(seen[2].phase, TouchPhase::Ended);
    EXPECT_EQ(seen[3].phase, TouchPhase::Ended);
    EXPECT_EQ(Frame().size(), 1u);
}

TEST_F(MouseFingersTest, LosingTheMouseCancelsEveryFinger) {
    fingers.Press({412, 334}, true);
    Frame();
    fingers.CancelAll();
    auto seen = Frame();
    EXPECT_EQ(seen[0].phase, TouchPhase::Cancelled);
    EXPECT_EQ(seen[1].phase, TouchPhase::Cancelled);
    // Cancelling also lets go of the mouse button, so code that polls the button does not see it
    // held for ever.
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The release that follows finds nothing to lift.
    fingers.Release();
    EXPECT_TRUE(Frame().empty());
}

} // namespace
