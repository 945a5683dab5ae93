// framework/foundation/input/low_level_input_state.h - one frame of raw input from one device.
//
// A device fills the record (every field zero unless the device reports it);
// the game pad merges the records of all devices field by field.
//
//   LowLevelInputState state;
//   device->Update(state);
//   if (!state.hasError && state.a > 0.5f) { ... }
#pragma once

#include <glm/vec2.hpp>

namespace Veskor::Framework {

struct LowLevelInputState {
    // menu
    float menuHorizontal = 0.0f;        // -1 left .. +1 right
    float menuVertical = 0.0f;          // -1 down .. +1 up
    float menuSubmit = 0.0f;            // 0 or 1
    float menuCancel = 0.0f;            // 0 or 1
    float menuPause = 0.0f;             // 0 or 1

    // gameplay
    glm::vec2 analogStickL{0.0f};
    glm::vec2 analogStickR{0.0f};
    float a = 0.0f, b = 0.0f, x = 0.0f, y = 0.0f;
    float leftTrigger = 0.0f, rightTrigger = 0.0f;   // 0 .. 1
    float leftBumper = 0.0f, rightBumper = 0.0f;
    float leftStick = 0.0f, rightStick = 0.0f;       // stick clicks
    float dpadL = 0.0f, dpadR = 0.0f, dpadU = 0.0f, dpadD = 0.0f;   // 0 or 1

    bool hasError = false;              // no valid input from the device this frame

    void Clear() { *this = LowLevelInputState{}; }
};

} // namespace Veskor::Framework
