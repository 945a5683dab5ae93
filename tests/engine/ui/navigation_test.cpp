// Navigation between selectables: explicit and automatic neighbours, modes,
// key repeat timing, submit and cancel, and selection events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/headless_host.h"
#include "engine/input/input_script.h"
#include "engine/ui/button.h"
#include "engine/gui/gui.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/standalone_input_module.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using namespace engine::ui;
using engine::KeyCode;

// Selection is driven here by direct calls and by scripted keys, and the result is read back from
// the event system by object name. The fixture builds an event system with an input module and a
// canvas, and the tests put buttons on that canvas and link, disable or query them. Neighbour
// lookups and state changes are checked right after the call, while keys, the first selection and
// tinting need host frames to run first. The small cancel handler counts its events so that they
// can be told apart from clicks.
class Canceller : public engine::Component, public ICancelHandler {
public:
    void OnCancel(BaseEventData&) override { ++cancels; }
    int cancels = 0;
};

class NavigationTest : public testing::Test {
protected:
    // The member initialisers below run before this body, so the host exists before the first
    // object is made.
    NavigationTest() {
        engine::Object* es = engine::CreateObject("EventSystem");
        system = es->AddComponent<EventSystem>();
        es->AddComponent<StandaloneInputModule>();
        canvas = ui_test::MakeCanvas("Canvas");
    }

    // The button goes on the same object as its image, which it tints. MakeImage also uses the
    // name as the sprite, so a test can find the button's draw command by that name.
    Button* MakeButton(const std::string& name, glm::vec2 position) {
        return ui_test::MakeImage(name, canvas, position, {80, 40})->GetObject().AddComponent<Button>();
    }

    // A 3 x 3 grid, 100 px apart, named by row and column ("b11" in the middle).
    void MakeGrid() {
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Layout y grows upwards, so row 0 is the top one: b00 sits at (-100, 100), b11 at
                // (0, 0) and b22 at (100, -100).
                grid[row][col] = MakeButton("b" + std::to_string(row) + std::to_string(col),
                                            {static_cast<float>(col - 1) * 100.0f, static_cast<float>(1 - row) * 100.0f});
            }
        }
    }

    // No selection reads as "", so a test can compare names without a null check.
    std::string Selected() const {
        const engine::Object* o = system->CurrentSelectedGameObject();
        return o != nullptr ? o->Name() : "";
    }

    // Several frames run so that the key has been played out before the caller looks at the
    // selection or presses the next one.
    void Press(KeyCode key) {
        input.Key(1, key);
        host.RunFrames(3);
    }

    // Declared before the input script, which is constructed from it; members are initialised in
    // declaration order.
    engine::HeadlessHost host;
    engine::InputScript input{host};
    EventSystem* system = nullptr;
    Canvas* canvas = nullptr;
    Button* grid[3][3] = {};
};

TEST_F(NavigationTest, AutomaticNavigationPicksTheNearestAhead) {
    MakeGrid();
    struct Case {
        const char* from;
        Selectable* (Selectable::*find)();
        const char* to;        // "" none
    };
    // The middle button has a neighbour on each side. The corner b00 has nothing to its left or
    // above it, so those searches must return null instead of wrapping round.
    const Case cases[] = {
        {"b11", &Selectable::FindSelectableOnRight, "b12"},
        {"b11", &Selectable::FindSelectableOnLeft, "b10"},
        {"b11", &Selectable::FindSelectableOnUp, "b01"},
        {"b11", &Selectable::FindSelectableOnDown, "b21"},
        {"b00", &Selectable::FindSelectableOnLeft, ""},
        {"b00", &Selectable::FindSelectableOnUp, ""},
        {"b22", &Selectable::FindSelectableOnUp, "b12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        Selectable* from = engine::Find(c.from)->GetComponent<Selectable>();
        Selectable* found = (from->*c.find)();
        EXPECT_EQ(found != nullptr ? found->Name() : "", c.to);
    }

    // Unusable neighbours are passed over; Horizontal mode never goes up or down.
    grid[1][2]->SetInteractable(false);
    // With b12 unusable, b02 at (100, 100) and b22 at (100, -100) are equally far from b11, so
    // this also pins which way the tie falls.
    EXPECT_EQ(grid[1][1]->FindSelectableOnRight()->Name(), "b02");     // the nearest usable one ahead
    // Mode None also takes a button out of other buttons' automatic searches: b11 passes over b01
    // and gets b00, which ties with b02.
    grid[0][1]->navigation.mode = Navigation::Mode::None;
    EXPECT_EQ(grid[1][1]->FindSelectableOnUp()->Name(), "b00");
    // This time the mode is set on the searching button, so it limits the directions that b11
    // itself may take.
    grid[1][1]->navigation.mode = Navigation::Mode::Horizontal;
    EXPECT_EQ(grid[1][1]->FindSelectableOnUp(), nullptr);
    EXPECT_EQ(grid[1][1]->FindSelectableOnLeft()->Name(), "b10");
}

TEST_F(NavigationTest, ArrowKeysFollowExplicitNeighbours) {
    Button* a = MakeButton("a", {-200, 0});
    Button* b = MakeButton("b", {0, 0});
    Button* c = MakeButton("c", {200, 0});
    a->navigation.mode = Navigation::Mode::Explicit;
    a->navigation.selectOnRight = c;     // skips b on purpose
    c->navigation.mode = Navigation::Mode::Explicit;
    // The link back leads to b and not to a, so a left press shows that c's own link is followed
    // and not the route that was taken to c.
    c->navigation.selectOnLeft = b;
    a->Select();

    Press(KeyCode::RightArrow);
    EXPECT_EQ(Selected(), "c");
    Press(KeyCode::LeftArrow);
    EXPECT_EQ(Selected(), "b");
    Press(KeyCode::UpArrow);             // automatic, nothing above
    EXPECT_EQ(Selected(), "b");

    // An inactive neighbour is not selected.
    c->navigation.selectOnLeft = a;
    // The last presses left b selected, so c is put back before its changed link is tried.
    system->SetSelectedGameObject(&c->GetObject());
    // With its target inactive, the move must leave c selected and not clear the selection.
    a->GetObject().SetActive(false);
    Press(KeyCode::LeftArrow);
    EXPECT_EQ(Selected(), "c");
}

TEST_F(NavigationTest, HeldDirectionRepeatsAfterTheDelay) {
    std::vector<double> moves;
    Button* previous = nullptr;
    for (int i = 0; i < 12; ++i) {
        // Twelve buttons run from x = -500 to 490. Their eleven links outnumber the six expected
        // moves, so the chain cannot run out and hide a surplus repeat.
        Button* b = MakeButton("b" + std::to_string(i), {static_cast<float>(i) * 90.0f - 500.0f, 0});
        b->navigation.mode = Navigation::Mode::Explicit;
        if (previous != nullptr) previous->navigation.selectOnRight = b;
        previous = b;
    }
    engine::Find("b0")->GetComponent<Button>()->Select();
    // Down at frame 1 and up at frame 61 is 60 frames, one second. Moves fall at about 0, 0.5,
    // 0.6, 0.7, 0.8 and 0.9 s, which makes six.
    input.KeyDown(1, KeyCode::RightArrow).KeyUp(61, KeyCode::RightArrow);
    std::string last = Selected();
    // Runs past the release, so a repeat after the key is up would raise the count.
    for (int frame = 0; frame < 70; ++frame) {
        host.RunFrame();
        if (Selected() != last) {
            moves.push_back(engine::Time::UnscaledTime());
            last = Selected();
        }
    }
    // At once, 0.5 s later, then every 0.1 s while held (one second).
    ASSERT_EQ(moves.size(), 6u);
    const double frame = 1.0 / 60.0;
    // This is an absolute time, unlike the differences below: the first move may not wait for the
    // repeat delay.
    EXPECT_LE(moves[0], frame + 1e-6);
    EXPECT_NEAR(moves[1] - moves[0], 0.5, frame);
    for (size_t i = 2; i < moves.size(); ++i) EXPECT_NEAR(moves[i] - moves[i - 1], 0.1, frame) << i;
}

TEST_F(NavigationTest, SubmitAndCancelGoToTheSelection) {
    int clicks = 0;
    Button* ok = MakeButton("ok", {0, 0});
    ok->onClick.AddListener([&] { ++clicks; });
    // Sits on the button's own object, so one selection receives both submit and cancel.
    auto* canceller = ok->GetObject().AddComponent<Canceller>();

    Press(KeyCode::Return);               // nothing selected yet
    EXPECT_EQ(clicks, 0);

    ok->Select();
    Press(KeyCode::Return);
    Press(KeyCode::Space);
    Press(KeyCode::Escape);
    // Return and Space each submit once; Escape adds no click and reaches the cancel handler
    // instead.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(canceller->cancels, 1);

    // The button is still selected, so only this switch can keep the next Return from clicking it.
    system->sendNavigationEvents = false;
    Press(KeyCode::Return);
    EXPECT_EQ(clicks, 2);
}

TEST_F(NavigationTest, TheFirstModuleToRunSelectsTheFirstSelected) {
    Button* start = MakeButton("start", {0, 0});
    system->firstSelectedGameObject = &start->GetObject();
    // Nothing calls Select here; the selection is made when the input module runs in this frame.
    host.RunFrame();
    EXPECT_EQ(Selected(), "start");
}

TEST_F(NavigationTest, SelectionEventsAndStates) {
    Button* a = MakeButton("a", {0, 0});
    Button* b = MakeButton("b", {0, 100});
    a->Select();
    EXPECT_EQ(a->CurrentSelectionState(), Selectable::SelectionState::Selected);
    b->Select();
    EXPECT_EQ(a->CurrentSelectionState(), Selectable::SelectionState::Normal);
    EXPECT_EQ(b->CurrentSelectionState(), Selectable::SelectionState::Selected);

    // The selected state tints the button's image.
    host.RunFrame();
    // Found through the sprite name, which MakeButton made equal to the object name.
    const engine::gui::DrawCommand* drawn = engine::gui::LastFrame().FindTexture("b");
    ASSERT_NE(drawn, nullptr);
    EXPECT_FLOAT_EQ(drawn->tint.r, b->colors.selectedColor.r);

    // Selecting from inside a selection change is refused.
    auto* trigger = a->GetObject().AddComponent<EventTrigger>();
    // At this point b is selected, so selecting a is a real change. Its listener then asks for b
    // again from inside that change; a must stay selected and the refusal must be logged.
    trigger->AddListener(EventTriggerType::Select, [&](BaseEventData&) { system->SetSelectedGameObject(&b->GetObject()); });
    a->Select();
    EXPECT_EQ(Selected(), "a");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "EventSystem: selecting b while a selection change is running"));
}

} // namespace
