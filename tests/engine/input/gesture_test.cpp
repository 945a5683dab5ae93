// Gesture recognisers: taps, drags, swipes, pinches and raw finger events
// from scripted touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/host/headless_host.h"
#include "engine/input/drag_recognizer.h"
#include "engine/input/finger_down_recognizer.h"
#include "engine/input/finger_up_recognizer.h"
#include "engine/input/input_script.h"
#include "engine/input/pinch_recognizer.h"
#include "engine/input/swipe_recognizer.h"
#include "engine/input/tap_recognizer.h"

namespace {

using engine::GesturePhase;

// The script holds on to the host, so the host has to be declared before it: members are built in
// this order and destroyed in reverse.
class GestureTest : public testing::Test {
protected:
    engine::HeadlessHost host;
    engine::InputScript script{host};
    engine::Object* object = engine::CreateObject("touch");
};

TEST_F(GestureTest, TapNeedsAShortPressThatStaysInPlace) {
    struct Case {
        const char* name;
        int holdFrames;      // frames between down and up
        glm::vec2 moveTo;
        int taps;
    };
    // The wobble of (10, 5) is about 11 pixels and still a tap, while 30 pixels is not. At 60
    // frames a second, 40 frames are about two thirds of a second.
    const Case cases[] = {
        {"quick", 1, {100, 100}, 1},
        {"small wobble", 3, {110, 105}, 1},
        {"moved too far", 3, {130, 100}, 0},
        {"held too long", 40, {100, 100}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh world, host and script of its own, so no touch or recogniser from
        // the last case can add a tap. The fixture's own members stay unused here.
        engine::ResetWorld();
        engine::HeadlessHost h;
        engine::InputScript s(h);
        auto* tap = engine::CreateObject("t")->AddComponent<engine::TapRecognizer>();
        std::vector<engine::TapGesture> taps;
        tap->onTap.Subscribe([&](const engine::TapGesture& g) { taps.push_back(g); });
        s.Down(1, {100, 100});
        // With a hold of one frame the finger lifts in frame 2, leaving no frame in between for a
        // move.
        if (c.holdFrames > 1) s.Move(2, c.moveTo);
        s.Up(1 + c.holdFrames);
        // The finger lifts in frame 1 + holdFrames, so two more frames run after it, in which a
        // late or doubled tap would be caught.
        h.RunFrames(c.holdFrames + 3);
        ASSERT_EQ(static_cast<int>(taps.size()), c.taps);
        if (c.taps) {
            EXPECT_EQ(taps[0].startPosition, glm::vec2(100, 100));
        }
    }
}

TEST_F(GestureTest, DragStartsPastItsThresholdUpdatesEveryFrameAndEnds) {
    auto* drag = object->AddComponent<engine::DragRecognizer>();
    std::vector<engine::DragGesture> events;
    std::vector<int> frames;
    drag->onDrag.Subscribe([&](const engine::DragGesture& g) {
        events.push_back(g);
        frames.push_back(engine::Time::FrameCount());
    });
    // down at frame 1, +3 (below the threshold), +10, still, +20, up
    script.Down(1, {100, 100}, 2).Move(2, {100, 103}, 2).Move(3, {100, 113}, 2).Move(5, {100, 133}, 2).Up(6, 2);
    host.RunFrames(8);

    ASSERT_EQ(events.size(), 4u);
    // Nothing is reported for frame 2, where the finger has moved only 3 pixels. Frame 3 passes
    // the threshold, frame 4 reports although the finger is still, and frame 6 is the lift.
    EXPECT_EQ(frames, (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(events[0].phase, GesturePhase::Started);
    // The first delta covers the whole way from the press, 3 + 10 = 13, so the pixels moved below
    // the threshold are not lost and the deltas 13, 0 and 20 add up to the total of 33.
    EXPECT_EQ(events[0].delta, glm::vec2(0, 13));
    EXPECT_EQ(events[1].phase, GesturePhase::Updated);
    EXPECT_EQ(events[1].delta, glm::vec2(0, 0));
    EXPECT_EQ(events[2].phase, GesturePhase::Updated);
    EXPECT_EQ(events[2].delta, glm::vec2(0, 20));
    EXPECT_EQ(events[3].phase, GesturePhase::Ended);
    EXPECT_EQ(events[3].totalMove, glm::vec2(0, 33));
    EXPECT_EQ(events[3].FirstFinger(), 2);
    EXPECT_EQ(drag->ActiveCount(), 0);
}

TEST_F(GestureTest, PressBelowTheDragThresholdIsNoDrag) {
    auto* drag = object->AddComponent<engine::DragRecognizer>();
    int count = 0;
    drag->onDrag.Subscribe([&](const engine::DragGesture&) { ++count; });
    // The finger ends about 3.6 pixels from where it landed. Neither a start nor an end may be
    // reported, as an end without a start would confuse subscribers.
    script.Down(1, {100, 100}).Move(2, {103, 102}).Up(3);
    host.RunFrames(4);
    EXPECT_EQ(count, 0);
}

TEST_F(GestureTest, SwipeReportsTheDirectionOfItsLongerAxis) {
    struct Case {
        glm::vec2 to;
        int frames;
        bool swipe;
        engine::SwipeDirection direction;
    };
    // The first four moves are (200, 20), (-200, -20), (20, 300) and (-10, -300), so the smaller
    // axis is never zero and must be ignored. The last case goes as far as the first but takes 120
    // frames, two seconds.
    const Case cases[] = {
        {{300, 120}, 5, true, engine::SwipeDirection::Right},
        {{-100, 80}, 5, true, engine::SwipeDirection::Left},
        {{120, 400}, 5, true, engine::SwipeDirection::Up},       // screen y grows upwards
        {{90, -200}, 5, true, engine::SwipeDirection::Down},
        {{130, 100}, 5, false, {}},                               // too short
        {{300, 100}, 120, false, {}},                             // too slow and too long
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.to.x) + "," + std::to_string(c.to.y));
        engine::ResetWorld();
        engine::HeadlessHost h;
        engine::InputScript s(h);
        auto* swipe = engine::CreateObject("s")->AddComponent<engine::SwipeRecognizer>();
        std::vector<engine::SwipeGesture> swipes;
        swipe->onSwipe.Subscribe([&](const engine::SwipeGesture& g) { swipes.push_back(g); });
        s.Drag(1, {100, 100}, c.to, c.frames);
        h.RunFrames(c.frames + 3);
        // The count is asserted before the first entry is read, and it also catches a swipe
        // reported twice.
        ASSERT_EQ(swipes.size(), c.swipe ? 1u : 0u);
        if (c.swipe) {
            EXPECT_EQ(swipes[0].direction, c.direction);
        }
    }
}

TEST_F(GestureTest, PinchReportsTheChangeOfTheFingersGap) {
    auto* pinch = object->AddComponent<engine::PinchRecognizer>();
    std::vector<engine::PinchGesture> events;
    pinch->onPinch.Subscribe([&](const engine::PinchGesture& g) { events.push_back(g); });
    // The gap is 100 when the second finger lands, then 150 after finger 1 moves right and 170
    // after finger 0 moves left, giving the deltas 50 and 20. Either finger may change it.
    script.Down(1, {100, 100}, 0).Down(2, {200, 100}, 1).Move(3, {250, 100}, 1).Move(4, {80, 100}, 0).Up(5, 1).Up(6, 0);
    host.RunFrames(7);

    // Lifting the first of the two fingers ends the pinch. The other one lifts a frame later and
    // must not add a fifth event.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].phase, GesturePhase::Started);
    EXPECT_FLOAT_EQ(events[0].gap, 100.0f);
    EXPECT_FLOAT_EQ(events[1].delta, 50.0f);
    EXPECT_FLOAT_EQ(events[2].delta, 20.0f);
    EXPECT_EQ(events[3].phase, GesturePhase::Ended);
    EXPECT_FALSE(pinch->IsActive());
}

TEST_F(GestureTest, FingerDownAndUpReportEveryFingerWithItsHoldTime) {
    auto* down = object->AddComponent<engine::FingerDownRecognizer>();
    auto* up = object->AddComponent<engine::FingerUpRecognizer>();
    std::vector<int> downs;
    std::vector<engine::FingerEvent> ups;
    down->onFingerDown.Subscribe([&](const engine::FingerEvent& e) { downs.push_back(e.finger); });
    up->onFingerUp.Subscribe([&](const engine::FingerEvent& e) { ups.push_back(e); });
    // Finger 4 is down from frame 1 to frame 4, three frames of 1/60 second. Finger 9 is cancelled
    // instead of lifted and still reaches the up event, marked as cancelled, so each press has its
    // matching end.
    script.Down(1, {1, 1}, 4).Down(2, {2, 2}, 9).Up(4, 4).Cancel(5, 9);
    host.RunFrames(6);

    EXPECT_EQ(downs, (std::vector<int>{4, 9}));
    ASSERT_EQ(ups.size(), 2u);
    EXPECT_EQ(ups[0].finger, 4);
    EXPECT_NEAR(ups[0].timeHeldDown, 3.0f / 60.0f, 1e-4);
    EXPECT_FALSE(ups[0].cancelled);
    EXPECT_TRUE(ups[1].cancelled);
}

// Callbacks run before ordinary components' Update, so whatever they set is
// seen in the same frame.
class SeesTapFirst : public engine::Component {
public:
    // Update reads through this pointer without a check, so it must be set before the first frame
    // runs.
    bool* tapped = nullptr;
    bool seenInUpdate = false;
    // The flag latches: once a tap has been seen it stays true, whatever later frames bring.
    void Update() override { seenInUpdate = seenInUpdate || *tapped; }
};

TEST_F(GestureTest, CallbacksRunBeforeOrdinaryUpdatesOfTheSameFrame) {
    bool tapped = false;
    auto* watcher = object->AddComponent<SeesTapFirst>();   // created before the recogniser
    watcher->tapped = &tapped;
    auto* tap = object->AddComponent<engine::TapRecognizer>();
    tap->onTap.Subscribe([&](const engine::TapGesture&) { tapped = true; });
    script.Tap(1, {10, 10});
    // The run is kept to two frames because the flag latches. Given more, a watcher updated before
    // the callback would still see the tap a frame late and pass.
    host.RunFrames(2);
    EXPECT_TRUE(watcher->seenInUpdate);
}

TEST_F(GestureTest, SubscriberMayUnsubscribeItselfWhileCalled) {
    auto* tap = object->AddComponent<engine::TapRecognizer>();
    int first = 0, second = 0;
    // The id is known only when Subscribe returns, after the callback has been made, so the
    // callback captures this variable by reference and reads it when called.
    int id = 0;
    id = tap->onTap.Subscribe([&](const engine::TapGesture&) {
        ++first;
        tap->onTap.Unsubscribe(id);
    });
    tap->onTap.Subscribe([&](const engine::TapGesture&) { ++second; });
    script.Tap(1, {10, 10}).Tap(4, {10, 10});
    host.RunFrames(6);
    EXPECT_EQ(first, 1);
    // Removing the first subscriber during the call must not make the second miss that same tap,
    // so the second counts both taps while the first counts one.
    EXPECT_EQ(second, 2);
}

TEST_F(GestureTest, DisabledRecognizerForgetsTheTouchInProgress) {
    auto* drag = object->AddComponent<engine::DragRecognizer>();
    int events = 0;
    drag->onDrag.Subscribe([&](const engine::DragGesture&) { ++events; });
    // The 50 pixel move starts a drag, which is the single event expected before the recogniser is
    // switched off.
    script.Down(1, {0, 0}).Move(2, {0, 50});
    host.RunFrames(2);
    ASSERT_EQ(events, 1);
    // Switching off and straight on again, with the finger still down, must drop the drag. The
    // later move and lift then report nothing, not even an Ended, so the count stays at 1.
    drag->SetEnabled(false);
    drag->SetEnabled(true);
    script.Move(1, {0, 80}).Up(2);
    host.RunFrames(3);
    EXPECT_EQ(events, 1);
}

} // namespace
