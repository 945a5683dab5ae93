// framework/foundation/input/android_input.h - a touch screen as a game-pad device.
//
// The back key (Escape) cancels and pauses on the frame it goes down. While
// GamePad::virtualGamepadEnabled is on, touches in the left 40 % of the
// screen drive the left stick and those in the right 40 % the right stick,
// each stick centred where its touch began: a drag of 100 pixels is full
// deflection. With the virtual pad off the sticks keep their last offsets.
//
//   GamePad::virtualGamepadEnabled = true;   // twin sticks on the touch screen
#pragma once

#include <glm/vec2.hpp>

#include "framework/foundation/input/input_device.h"

namespace Veskor::Framework {

class AndroidInput : public IInputDevice {
public:
    static constexpr float k_PixelsToStick = 0.01f;

    void Initialize() override {}
    void Update(LowLevelInputState& _state) override;
    void SetVibration(float, float) override {}

private:
    glm::vec2 m_AnalogL{0.0f};          // screen pixels
    glm::vec2 m_AnalogLOrigin{0.0f};
    glm::vec2 m_AnalogR{0.0f};
    glm::vec2 m_AnalogROrigin{0.0f};
};

} // namespace Veskor::Framework
