// framework/foundation/input/input_device.h - the interface of an input device of the game pad.
//
// The game pad owns its devices and asks each, once per frame, for one frame
// of raw input; it forwards fresh vibration requests to them.
//
//   class TestDevice : public IInputDevice {
//       void Initialize() override {}
//       void Update(LowLevelInputState& _state) override { _state.Clear(); _state.a = 1; }
//       void SetVibration(float, float) override {}
//   };
#pragma once

#include "framework/foundation/input/low_level_input_state.h"

namespace Veskor::Framework {

class IInputDevice {
public:
    virtual ~IInputDevice() = default;
    virtual void Initialize() = 0;
    // Clears the record and fills it with this frame's input.
    virtual void Update(LowLevelInputState& _state) = 0;
    // The two motor levels.
    virtual void SetVibration(float _a, float _b) = 0;
};

} // namespace Veskor::Framework
