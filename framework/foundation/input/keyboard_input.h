// framework/foundation/input/keyboard_input.h - keyboard and mouse as a game-pad device.
//
// Keys count while held. Menu axes: arrows and WASD (Right wins over Left,
// Down over Up); d-pad: arrows only; left stick: WASD only; submit: Return or
// keypad Enter; cancel: Backspace or Escape; pause: Escape; face buttons
// a, b, x, y: digits 1 to 4; triggers: Q and E; right stick: the named axes
// "Mouse X" and "Mouse Y".
//
//   pad->devices().push_back(std::make_unique<KeyboardInput>());
#pragma once

#include "framework/foundation/input/input_device.h"

namespace Veskor::Framework {

class KeyboardInput : public IInputDevice {
public:
    void Initialize() override {}
    void Update(LowLevelInputState& _state) override;
    void SetVibration(float, float) override {}
};

} // namespace Veskor::Framework
