// framework/foundation/input/xbox360_input.h - a joystick of the Xbox 360 kind as a game-pad device.
//
// Reads the engine's named joystick axes and buttons: sticks from "joystick
// axis x"/"y" and "4"/"5" (y negated), triggers from axes 9 and 10, each value
// below 0.1 in magnitude cut to 0; the menu axes follow the left stick unless
// the d-pad (axes 6 and 7) is pressed; buttons 0 submit/a, 1 cancel/b, 2 x,
// 3 y, 4/5 bumpers, 7 pause, 8/9 stick clicks.
//
//   pad->devices().push_back(std::make_unique<Xbox360Input>());
#pragma once

#include "framework/foundation/input/input_device.h"

namespace Veskor::Framework {

class Xbox360Input : public IInputDevice {
public:
    static constexpr float k_DeadZone = 0.1f;

    void Initialize() override {}
    void Update(LowLevelInputState& _state) override;
    void SetVibration(float, float) override {}
};

} // namespace Veskor::Framework
