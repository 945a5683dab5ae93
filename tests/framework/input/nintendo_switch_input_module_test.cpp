// The pad-driven UI module: navigation repeat from the pad's menu stick,
// submit and cancel from the pad's clicks and the named buttons, the
// Switch's disabled named buttons, touches and the mouse.
#include "framework/foundation/input/nintendo_switch_input_module.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/host/headless_host.h"
#include "engine/input/input_script.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "framework/foundation/input/game_pad.h"
#include "framework/foundation/platform/platform_utility.h"
#include "tests/engine/ui/ui_scene.h"

namespace Veskor::Framework {
namespace {

using namespace engine::ui;
using engine::KeyCode;

// Stands in for a real button. Each handler writes down what it got, so a test can compare the
// full order of events in one go and notice extra ones as well as missing ones.
class Control : public engine::Component,
                public IMoveHandler, public ISubmitHandler, public ICancelHandler,
                public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
                public IScrollHandler {
public:
    void OnMove(AxisEventData& _d) override {
        // Unscaled time is stored with each move, so the tests can measure the gaps between
        // repeats.
        moves.push_back(engine::Time::UnscaledTime());
        lastMove = _d.moveDir;
    }
    void OnSubmit(BaseEventData&) override { events.push_back("submit"); }
    void OnCancel(BaseEventData&) override { events.push_back("cancel"); }
    // The pointer id tells the source apart: in these tests a first touch gives 0, the left mouse
    // button -1 and the right one -2.
    void OnPointerDown(PointerEventData& _d) override { events.push_back("down " + std::to_string(_d.pointerId)); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData& _d) override { events.push_back("click " + std::to_string(_d.clickCount)); }
    void OnScroll(PointerEventData& _d) override { events.push_back("scroll " + std::to_string(static_cast<int>(_d.scrollDelta.y))); }

    std::vector<double> moves;
    MoveDirection lastMove = MoveDirection::None;
    std::vector<std::string> events;
};

class PadModuleTest : public testing::Test {
protected:
    // The platform comes first, as the pad and the module depend on it. The control sits in the
    // middle of the canvas, where the taps and clicks land. The first selection must be set before
    // the frames run, since the event system picks it up while they do.
    void Build(HostPlatform _platform = HostPlatform::LinuxPlayer, bool _select = true) {
        PlatformUtility::SetRuntimePlatform(_platform);
        pad = engine::CreateObject("Pad")->AddComponent<GamePad>();
        engine::Object* es = engine::CreateObject("EventSystem");
        system = es->AddComponent<EventSystem>();
        module = es->AddComponent<NintendoSwitchInputModule>();
        Canvas* canvas = ui_test::MakeCanvas("Canvas");
        control = ui_test::MakeImage("Button", canvas, {0, 0}, {100, 50})->GetObject().AddComponent<Control>();
        if (_select) system->firstSelectedGameObject = &control->GetObject();
        host.RunFrames(10);   // past the pad's start-up frames
    }

    // The host is declared before the script because members are built in this order and the
    // script takes a reference to it.
    engine::HeadlessHost host;
    engine::InputScript input{host};
    GamePad* pad = nullptr;
    EventSystem* system = nullptr;
    NintendoSwitchInputModule* module = nullptr;
    Control* control = nullptr;
};

// The key is down for 72 frames. Moves are due at 0, 0.5, 0.6 and so on up to 1.1 s, which makes
// 8; the limit of 9 leaves room for one more at the release. The 0.5 s wait is the module's own
// and differs from the 0.75 s of the pad's clickRepeat.
TEST_F(PadModuleTest, HeldArrowMovesAtOnceThenAfterTheDelayThenTenTimesASecond) {
    Build();
    const double pressed = engine::Time::UnscaledTime() + host.Step();
    input.Key(1, KeyCode::RightArrow, 72);   // 1.2 s
    // Three frames run after the release, so a repeat that failed to stop could still be caught.
    host.RunFrames(75);
    ASSERT_GE(control->moves.size(), 6u);
    EXPECT_EQ(control->lastMove, MoveDirection::Right);
    EXPECT_NEAR(control->moves[0] - pressed, 0.0, 1e-6);
    EXPECT_NEAR(control->moves[1] - control->moves[0], 0.5, 0.02);
    for (size_t i = 2; i < control->moves.size(); ++i) {
        EXPECT_NEAR(control->moves[i] - control->moves[i - 1], 0.1, 0.02) << i;
    }
    EXPECT_LE(control->moves.size(), 9u);
}

// With both named buttons unbound, the events can come only through the pad. The joystick button
// is held for 5 frames but gives a single submit, because the module acts on the click and not on
// the hold.
TEST_F(PadModuleTest, PadSubmitWorksWhenTheNamedButtonIsUnbound) {
    Build();
    module->setSubmitButton(NintendoSwitchInputModule::k_NoFunctionality);
    module->setCancelButton(NintendoSwitchInputModule::k_NoFunctionality);
    input.Key(1, KeyCode::JoystickButton0, 5);
    input.Key(10, KeyCode::Backspace);   // the keyboard device's cancel
    host.RunFrames(12);
    EXPECT_EQ(control->events, (std::vector<std::string>{"submit", "cancel"}));
}

// The pad has no device of its own on this platform and the named buttons are disabled, so Return
// and Escape have no way to the control. Once a device is added, its menuSubmit gets through.
TEST_F(PadModuleTest, OnTheSwitchOnlyThePadSubmits) {
    Build(HostPlatform::Switch);
    EXPECT_EQ(module->submitButton(), std::string("no functionality"));
    EXPECT_EQ(module->cancelButton(), std::string("no functionality"));
    input.Key(1, KeyCode::Return);
    input.Key(2, KeyCode::Escape);
    host.RunFrames(4);
    EXPECT_TRUE(control->events.empty());

    // A controller the platform provides: its submit click reaches the control.
    struct SwitchPad : IInputDevice {
        void Initialize() override {}
        void Update(LowLevelInputState& _state) override {
            _state.Clear();
            _state.menuSubmit = pressed ? 1.0f : 0.0f;
        }
        void SetVibration(float, float) override {}
        bool pressed = true;
    };
    auto device = std::make_unique<SwitchPad>();
    SwitchPad* controller = device.get();
    pad->devices().push_back(std::move(device));
    // The button stays down for three frames and is then let go; the exact list below allows one
    // submit for the press and none for holding or releasing.
    host.RunFrames(3);
    controller->pressed = false;
    host.RunFrame();
    EXPECT_EQ(control->events, (std::vector<std::string>{"submit"}));
}

// Submit and cancel go to the selected object. With none selected, neither the key nor the
// joystick button may reach the control, even though it is on the screen.
TEST_F(PadModuleTest, WithoutSelectionSubmitSendsNothing) {
    Build(HostPlatform::LinuxPlayer, false);
    input.Key(1, KeyCode::Return);
    input.Key(3, KeyCode::JoystickButton1);
    host.RunFrames(5);
    EXPECT_EQ(system->CurrentSelectedGameObject(), nullptr);
    EXPECT_TRUE(control->events.empty());
}

// The second tap comes 4 frames after the first, about 0.07 s, and counts as click 2. The third
// comes 35 frames later, about 0.58 s, so the count starts again at 1.
TEST_F(PadModuleTest, TapsCountClicksWithinThreeTenths) {
    Build(HostPlatform::LinuxPlayer, false);
    input.Tap(1, ui_test::Centre());
    input.Tap(5, ui_test::Centre());
    input.Tap(40, ui_test::Centre());
    host.RunFrames(45);
    EXPECT_EQ(control->events, (std::vector<std::string>{"down 0", "up", "click 1", "down 0", "up", "click 2",
                                                         "down 0", "up", "click 1"}));
}

// The two clicks are only two frames apart, yet each reports a count of 1, because every mouse
// button counts its own clicks. The scroll arrives while the mouse is still over the control.
TEST_F(PadModuleTest, MouseClicksAndScrollsAndTracksTheObjectUnderIt) {
    Build(HostPlatform::LinuxPlayer, false);
    input.Click(1, ui_test::Centre());
    input.Click(3, ui_test::Centre(), 1);
    input.Scroll(5, {0.0f, 3.0f});
    input.MouseMove(7, {5.0f, 5.0f});
    host.RunFrame();
    EXPECT_EQ(module->GetCurrentFocusedObject(), &control->GetObject());
    // These frames take the script past frame 7, where the mouse leaves the control and the
    // focused object must become null.
    host.RunFrames(7);
    EXPECT_EQ(control->events, (std::vector<std::string>{"down -1", "up", "click 1", "down -2", "up", "click 1",
                                                         "scroll 3"}));
    EXPECT_EQ(module->GetCurrentFocusedObject(), nullptr);
}

TEST_F(PadModuleTest, ActivatesOnPadInputAndMouseMovement) {
    Build(HostPlatform::LinuxPlayer, false);
    EXPECT_FALSE(module->ShouldActivateModule());
    input.KeyDown(1, KeyCode::Alpha1);    // a face button: the pad's anyInput
    host.RunFrame();
    EXPECT_TRUE(GamePad::anyInput);
    EXPECT_TRUE(module->ShouldActivateModule());
    // The key is released and the module checked idle again before the mouse moves, so the last
    // activation can come from the movement alone.
    input.KeyUp(1, KeyCode::Alpha1);
    host.RunFrames(2);
    EXPECT_FALSE(module->ShouldActivateModule());
    input.MouseMove(1, {10.0f, 10.0f});
    host.RunFrame();
    EXPECT_TRUE(module->ShouldActivateModule());
}

} // namespace
} // namespace Veskor::Framework
