// Pointer events through scripted touches: presses, clicks and click
// counts, enter and exit, drags, selection on press, covered and disabled
// controls, and event-trigger lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/host/headless_host.h"
#include "engine/input/input_script.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/standalone_input_module.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using namespace engine::ui;
using Events = std::vector<std::string>;

// Records the pointer events that reach its object.
class Probe : public engine::Component,
              public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
              public IPointerEnterHandler, public IPointerExitHandler, public IBeginDragHandler,
              public IDragHandler, public IEndDragHandler, public IDropHandler {
public:
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    // The click count goes into the text, so comparing event lists also tells a first click from a
    // second.
    void OnPointerClick(PointerEventData& d) override { events.push_back("click " + std::to_string(d.clickCount)); }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin drag"); }
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData&) override { events.push_back("end drag"); }
    void OnDrop(PointerEventData&) override { events.push_back("drop"); }

    Events events;
    int drags = 0;
};

class PointerEventsTest : public testing::Test {
protected:
    // The event system and its input module share one object. MakeCanvas also adds the raycaster
    // through which touches find the images.
    PointerEventsTest() {
        engine::Object* es = engine::CreateObject("EventSystem");
        system = es->AddComponent<EventSystem>();
        es->AddComponent<StandaloneInputModule>();
        canvas = ui_test::MakeCanvas("Canvas");
    }

    // The listener keeps the caller's pointer, so the counter must outlive any click on the
    // button.
    Button* MakeButton(const std::string& name, glm::vec2 position, int* clicks) {
        Image* image = ui_test::MakeImage(name, canvas, position, {100, 50});
        auto* button = image->GetObject().AddComponent<Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    Probe* MakeProbe(const std::string& name, glm::vec2 position) {
        return ui_test::MakeImage(name, canvas, position, {100, 50})->GetObject().AddComponent<Probe>();
    }

    static glm::vec2 At(glm::vec2 offset) { return ui_test::Centre() + offset; }

    // Members are built in declaration order, and the script takes the host, so host has to stay
    // above input.
    engine::HeadlessHost host;
    engine::InputScript input{host};
    EventSystem* system = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(PointerEventsTest, TapClicksAndSelectsTheButton) {
    int clicks = 0;
    Button* button = MakeButton("ok", {0, 0}, &clicks);
    input.Tap(1, At({10, 5}));
    host.RunFrames(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(system->CurrentSelectedGameObject(), &button->GetObject());

    // A tap on nothing clears the selection and clicks nothing.
    input.Tap(1, {5, 5});
    // The point is near the screen's bottom left, far from the button at x 462 to 562 and y 359 to
    // 409. Frame 1 can be scripted again because the numbers count from the call.
    host.RunFrames(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(system->CurrentSelectedGameObject(), nullptr);
}

TEST_F(PointerEventsTest, PressOrderAndClickCounts) {
    struct Case {
        const char* name;
        int secondTapFrame;
        Events events;
    };
    // The second tap comes 5 frames after the first in one row and 30 in the other; only the short
    // gap raises the count to 2. Releasing a touch also ends its hover, so exit follows the click
    // and the next tap enters again.
    const Case cases[] = {
        {"second tap within 0.3 s", 6, {"enter", "down", "up", "click 1", "exit", "enter", "down", "up", "click 2", "exit"}},
        {"second tap after 0.5 s", 31, {"enter", "down", "up", "click 1", "exit", "enter", "down", "up", "click 1", "exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe* probe = MakeProbe(c.name, {300, 0});
        input.Tap(1, At({300, 0})).Tap(c.secondTapFrame, At({300, 0}));
        host.RunFrames(c.secondTapFrame + 3);
        EXPECT_EQ(probe->events, c.events);
        // Keeps the finished probe out of the next row. That row's first tap comes four frames
        // after the last one here, yet counts as click 1 because it lands on a new object.
        probe->GetObject().SetActive(false);
    }
}

TEST_F(PointerEventsTest, ReleasingOffThePressedObjectIsNoClick) {
    int clicks = 0;
    MakeButton("ok", {0, 0}, &clicks);
    Probe* other = MakeProbe("other", {0, 200});
    // The button ends 25 px above the centre and the probe covers 175 to 225, so the touch crosses
    // empty space at 100 and is released over the probe. The probe was not pressed, so it sees the
    // pointer pass and nothing else.
    input.Down(1, At({0, 0})).Move(2, At({0, 100})).Move(3, At({0, 200})).Up(4);
    host.RunFrames(6);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(other->events, (Events{"enter", "exit"}));
}

TEST_F(PointerEventsTest, DragPastTheThresholdIsADragNotAClick) {
    Probe* source = MakeProbe("source", {0, 0});
    Probe* target = MakeProbe("target", {0, 150});
    // Split evenly, five moves are 30 px each. The first already leaves the source, whose top edge
    // is at 25, which is why exit comes before begin drag.
    input.Drag(1, At({0, 0}), At({0, 150}), 5);
    host.RunFrames(9);
    // The pressed object gets the up although the touch is over the target by then, and the drag
    // has cancelled the click. The drop goes to the object under the pointer.
    EXPECT_EQ(source->events, (Events{"enter", "down", "exit", "begin drag", "up", "end drag"}));
    EXPECT_EQ(source->drags, 5);
    EXPECT_EQ(target->events, (Events{"enter", "drop", "exit"}));
}

TEST_F(PointerEventsTest, SmallWobbleStillClicks) {
    Probe* probe = MakeProbe("probe", {0, 0});
    // The move is 5 px long (4 across, 3 up), short of the drag threshold. The probe handles
    // drags, so a lower threshold would show up as begin drag.
    input.Down(1, At({0, 0})).Move(2, At({4, 3})).Up(3);
    host.RunFrames(5);
    EXPECT_EQ(probe->events, (Events{"enter", "down", "up", "click 1", "exit"}));
}

TEST_F(PointerEventsTest, CoveredAndDisabledButtonsDoNotClick) {
    int under = 0;
    int popup = 0;
    MakeButton("under", {0, 0}, &under);
    // Same place and size as the first button but a later sibling, so it is drawn on top and takes
    // the tap.
    Button* cover = MakeButton("popup", {0, 0}, &popup);
    input.Tap(1, At({0, 0}));
    host.RunFrames(3);
    EXPECT_EQ(under, 0);
    EXPECT_EQ(popup, 1);

    cover->SetInteractable(false);
    input.Tap(1, At({0, 0}));
    host.RunFrames(3);
    EXPECT_EQ(popup, 1);
    EXPECT_EQ(under, 0);      // the disabled button still covers the one below

    cover->SetInteractable(true);
    // The button itself is interactable again, so now the group alone blocks it, and the selection
    // state has to reflect that too.
    cover->GetObject().AddComponent<CanvasGroup>()->interactable = false;
    input.Tap(1, At({0, 0}));
    host.RunFrames(3);
    EXPECT_EQ(popup, 1);
    EXPECT_EQ(cover->CurrentSelectionState(), Selectable::SelectionState::Disabled);
}

TEST_F(PointerEventsTest, EventTriggerRunsTheMatchingEntries) {
    Image* image = ui_test::MakeImage("trigger", canvas, {0, 0}, {100, 50});
    auto* trigger = image->GetObject().AddComponent<EventTrigger>();
    Events seen;
    trigger->AddListener(EventTriggerType::PointerClick, [&](BaseEventData&) { seen.push_back("click"); });
    trigger->AddListener(EventTriggerType::PointerDown, [&](BaseEventData&) { seen.push_back("down"); });
    trigger->AddListener(EventTriggerType::PointerClick, [&](BaseEventData& d) {
        seen.push_back("click again");
        d.Use();
    });
    trigger->AddListener(EventTriggerType::Select, [&](BaseEventData&) { seen.push_back("select"); });

    input.Tap(1, At({0, 0}));
    host.RunFrames(3);
    // No select appears: a tap does not select a plain image, unlike the button in the first test.
    EXPECT_EQ(seen, (Events{"down", "click", "click again"}));

    // Selecting through the event system runs the Select entry at once, without a frame in
    // between.
    system->SetSelectedGameObject(&image->GetObject());
    EXPECT_EQ(seen.back(), "select");
}

} // namespace
