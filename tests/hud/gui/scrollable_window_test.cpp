// The drag-scrolled window: clamping, centring, the glide and the button lock.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "hud/gui/gui_scaling.h"
#include "hud/gui/scrollable_window.h"

namespace {

// Feeds made-up drag gestures to a scrolling window and checks the scroll value, the glide and the
// flags after each frame. A gesture either goes straight to the window between frames or is queued
// in the feeder, which passes it on during the next frame at the gesture order; the drag only
// stores a step, and the frame applies it. The fixture uses a 1024 x 768 screen, so the factor is
// 1 and finger pixels equal virtual pixels. The step of 1/64 s keeps time sums exact, which the
// frame count of the glide relies on.
constexpr float kStep = 1.0f / 64.0f;

class Window : public IScrollableWindow {
public:
    std::string GetSaveData() override { return {}; }
    void SetSaveData(int, const std::string&) override {}
};

engine::DragGesture Drag(engine::GesturePhase _phase, float _dy) {
    engine::DragGesture g;
    g.phase = _phase;
    g.fingers = {0};
    // A positive step is the finger moving up, and it lowers the scroll value by the same amount
    // at factor 1.
    g.delta = {0.0f, _dy};
    return g;
}

// Hands gestures to the window inside the frame, where a recogniser would.
class Feeder : public engine::Component {
public:
    static constexpr int kExecutionOrder = engine::kGestureExecutionOrder;
    Window* window = nullptr;
    std::vector<engine::DragGesture> pending;
    void Update() override {
        for (const engine::DragGesture& g : pending) window->OnDrag(g);
        // Each queued gesture is delivered once; the frames after it pass without any gesture.
        pending.clear();
    }
};

class ScrollTest : public testing::Test {
protected:
    Window* window = nullptr;
    Feeder* feeder = nullptr;

    void SetUp() override {
        engine::Screen::SetSize(1024, 768);      // factor 1
        engine::ConstructBatch([&] {
            engine::CreateObject("scaling")->AddComponent<GuiScaling>();
            engine::Object* o = engine::CreateObject("window");
            // The window listens to a recognizer on its own object and logs a warning when there
            // is none.
            o->AddComponent<engine::DragRecognizer>();
            window = o->AddComponent<Window>();
            feeder = o->AddComponent<Feeder>();
            feeder->window = window;
        });
    }
    void Height(float _h) { window->rectGroup = {0, 0, 400, _h}; }
    static void Frames(int _n) {
        for (int i = 0; i < _n; ++i) engine::StepFrame(kStep);
    }
};

TEST_F(ScrollTest, ShortContentIsCentredWhateverTheFingerDoes) {
    Height(500);
    window->OnDrag(Drag(engine::GesturePhase::Started, 0));
    for (int i = 0; i < 10; ++i) {
        window->OnDrag(Drag(engine::GesturePhase::Updated, 80));
        Frames(1);
        // Content shorter than the screen is pinned to the middle, (768 - 500) / 2 = 134, so the
        // drags of 80 leave no trace.
        EXPECT_FLOAT_EQ(window->scrolling, 134.0f);
    }
}

TEST_F(ScrollTest, TallContentStaysWithinItsRange) {
    // The scroll value may run from 768 - 1500 = -732, with the bottom in view, up to 0, with the
    // top in view.
    Height(1500);
    window->OnDrag(Drag(engine::GesturePhase::Started, 0));
    window->OnDrag(Drag(engine::GesturePhase::Updated, 400));    // finger up: content up
    Frames(1);
    EXPECT_FLOAT_EQ(window->scrolling, -400.0f);
    // Three more steps of 400 would reach -1600, but the value stops at -732.
    Frames(3);                                                   // the last step repeats while dragging
    EXPECT_FLOAT_EQ(window->scrolling, -732.0f);
    window->OnDrag(Drag(engine::GesturePhase::Updated, -5000));
    // From -732 this step would lead to 4268, and the upper bound holds it at 0.
    Frames(1);
    EXPECT_FLOAT_EQ(window->scrolling, 0.0f);
}

TEST_F(ScrollTest, GlidesAfterTheLiftAndUnlocksButtonsInTheNextFrame) {
    Height(5000);
    // Starting mid-range keeps the bounds out of the glide: after the two full steps to -2040,
    // even 80 more steps of 20 would end at -3640, short of the lower bound of 768 - 5000 = -4232.
    window->scrolling = -2000.0f;
    window->OnDrag(Drag(engine::GesturePhase::Started, 0));
    window->OnDrag(Drag(engine::GesturePhase::Updated, 20));
    Frames(1);
    EXPECT_TRUE(window->buttonLocked);
    EXPECT_TRUE(window->scrollingActive);

    // The lift is queued so that it arrives inside the frame, as a real one would; the button lock
    // depends on which frame it falls in.
    feeder->pending.push_back(Drag(engine::GesturePhase::Ended, 0));   // the lift frame
    float last = window->scrolling;
    Frames(1);
    EXPECT_TRUE(window->buttonLocked);                           // still set for this frame's GUI pass
    EXPECT_FALSE(window->scrollingActive);
    // The lift carries a step of 0 but does not replace the last one, so this frame still moves by
    // the full 20.
    EXPECT_FLOAT_EQ(last - window->scrolling, 20.0f);
    last = window->scrolling;
    float lastStep = 20.0f;
    int gliding = 0;
    for (int i = 0; i < 80; ++i) {
        Frames(1);
        EXPECT_FALSE(window->buttonLocked);
        const float step = last - window->scrolling;
        last = window->scrolling;
        // Frames after the glide has ended are skipped, because a second step of 0 would fail the
        // strict comparison below.
        if (step == 0.0f) continue;
        EXPECT_LT(step, lastStep);
        lastStep = step;
        ++gliding;
    }
    // The 64th frame brings the damping to 0 and moves nothing, which leaves 63 moving frames; the
    // other 17 of the 80 stand still.
    EXPECT_EQ(gliding, 63);          // damping 1 -> 0 over one second of 64 frames
    EXPECT_FLOAT_EQ(window->damping, 0.0f);
}

TEST_F(ScrollTest, TinyStepIsDroppedAtOnce) {
    Height(5000);
    window->OnDrag(Drag(engine::GesturePhase::Updated, -0.5f));
    Frames(1);
    // At the top a downward drag cannot move the content anyway, so it is this value that shows
    // the step was dropped.
    EXPECT_FLOAT_EQ(window->delta, 0.0f);
    EXPECT_FLOAT_EQ(window->scrolling, 0.0f);
}

TEST_F(ScrollTest, DisablingMidDragClearsTheFlagsAndStopsListening) {
    Height(1500);
    window->OnDrag(Drag(engine::GesturePhase::Updated, 30));
    // An update alone, without a start before it, is enough to lock the buttons.
    ASSERT_TRUE(window->buttonLocked);
    window->SetEnabled(false);
    EXPECT_FALSE(window->scrollingActive);
    EXPECT_FALSE(window->buttonLocked);
    // Disabling takes effect at once, with no frame in between, and enabling again adds exactly
    // one listener, not a second.
    EXPECT_EQ(window->dragRecognizer->onDrag.Count(), 0);
    window->SetEnabled(true);
    EXPECT_EQ(window->dragRecognizer->onDrag.Count(), 1);
}

TEST_F(ScrollTest, RecognizerRemovedOnItsOwnLeavesTheWindowSafe) {
    // Only the recognizer component is destroyed; its object and the window live on, and after a
    // frame the window's reference reads as empty.
    engine::Destroy(window->dragRecognizer.Get());
    Frames(1);
    EXPECT_FALSE(window->dragRecognizer);
    // Both calls must cope with the empty reference: there is nothing to stop listening to, and
    // nothing to listen to again.
    window->SetEnabled(false);
    window->SetEnabled(true);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "IScrollableWindow: no drag recognizer on 'window'"));
}

TEST(ScrollWindowSetupTest, WithoutADragRecognizerItSaysSo) {
    // This test does without the fixture, whose window has a recognizer. The warning is there as
    // soon as the component is added, before any frame.
    engine::CreateObject("lonely")->AddComponent<Window>();
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "IScrollableWindow: no drag recognizer on 'lonely'"));
}

} // namespace

