/*
 * Translates one joystick's axes and buttons into the pad's record, without state between frames.
 * The left stick is read first because the menu axes start as a copy of it, and the d-pad at the
 * end may overwrite them.
 */
#include "framework/foundation/input/xbox360_input.h"

#include <cmath>

#include "engine/input/input.h"

namespace Veskor::Framework {
namespace {

using engine::Input;
using engine::KeyCode;

float Axis(const char* _name) {
    const float value = Input::GetAxisRaw(_name);
    // The remaining range is not rescaled: 0.09 becomes 0, but 0.1 passes as 0.1, so output jumps
    // at the edge.
    return std::fabs(value) < Xbox360Input::k_DeadZone ? 0.0f : value;
}

float Button(KeyCode _button) { return Input::GetKey(_button) ? 1.0f : 0.0f; }

} // namespace

void Xbox360Input::Update(LowLevelInputState& _state) {
    _state.Clear();
    // Input configurations report joystick y down-positive; the pad wants up-positive.
    _state.analogStickL = {Axis("joystick axis x"), -Axis("joystick axis y")};
    // Negating a centred axis gives -0.0, which compares equal to 0.0, so this assignment does
    // change the value.
    if (_state.analogStickL.y == 0.0f) _state.analogStickL.y = 0.0f;   // no negative zero
    _state.analogStickR = {Axis("joystick axis 4"), -Axis("joystick axis 5")};
    if (_state.analogStickR.y == 0.0f) _state.analogStickR.y = 0.0f;
    _state.leftTrigger = Axis("joystick axis 9");
    _state.rightTrigger = Axis("joystick axis 10");
    _state.menuHorizontal = _state.analogStickL.x;
    _state.menuVertical = _state.analogStickL.y;

    _state.leftBumper = Button(KeyCode::JoystickButton4);
    _state.rightBumper = Button(KeyCode::JoystickButton5);
    _state.leftStick = Button(KeyCode::JoystickButton8);
    _state.rightStick = Button(KeyCode::JoystickButton9);
    _state.menuSubmit = _state.a = Button(KeyCode::JoystickButton0);
    _state.menuCancel = _state.b = Button(KeyCode::JoystickButton1);
    _state.menuPause = Button(KeyCode::JoystickButton7);
    _state.x = Button(KeyCode::JoystickButton2);
    _state.y = Button(KeyCode::JoystickButton3);

    // Read without the dead zone, since the 0.5 thresholds below already ignore small values.
    const float h = Input::GetAxisRaw("joystick axis 6");
    const float v = Input::GetAxisRaw("joystick axis 7");
    if (h < -0.5f) _state.dpadL = 1.0f;
    if (h > 0.5f) _state.dpadR = 1.0f;
    if (v > 0.5f) _state.dpadU = 1.0f;
    if (v < -0.5f) _state.dpadD = 1.0f;
    // Must come after the stick copy: with the stick at 0.4 and the d-pad held left, the menu gets
    // -1.
    if (h < -0.5f) _state.menuHorizontal = -1.0f;
    if (h > 0.5f) _state.menuHorizontal = 1.0f;
    if (v > 0.5f) _state.menuVertical = 1.0f;
    if (v < -0.5f) _state.menuVertical = -1.0f;
}

} // namespace Veskor::Framework
