/*
 * Turns touches into two stick deflections and the back key into menu input. Touch positions are
 * kept in members between frames because the output state is cleared on each Update.
 */
#include "framework/foundation/input/android_input.h"

#include <glm/geometric.hpp>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "framework/foundation/input/game_pad.h"

namespace Veskor::Framework {
namespace {

// On Began, Ended and Cancelled the stick and its origin coincide, which makes the deflection
// zero; while the touch lasts only the stick moves.
void Follow(const engine::Touch& _touch, glm::vec2& _stick, glm::vec2& _origin) {
    switch (_touch.phase) {
    case engine::TouchPhase::Began:
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:
        _stick = _origin = _touch.position;
        break;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
        _stick = _touch.position;
        break;
    }
}

// Limits the length, not the axes, so the direction survives: a drag of (300, 400) pixels scales
// to (3, 4), length 5, and becomes (0.6, 0.8).
glm::vec2 Deflection(glm::vec2 _stick, glm::vec2 _origin) {
    glm::vec2 value = (_stick - _origin) * AndroidInput::k_PixelsToStick;
    const float length = glm::length(value);
    return length > 1.0f ? value / length : value;
}

} // namespace

void AndroidInput::Update(LowLevelInputState& _state) {
    _state.Clear();
    if (GamePad::virtualGamepadEnabled) {
        const float width = static_cast<float>(engine::Screen::Width());
        // The side is chosen from the touch's current position, and the middle fifth drives
        // neither stick.
        for (const engine::Touch& touch : engine::Input::Touches()) {
            if (touch.position.x < 0.4f * width) Follow(touch, m_AnalogL, m_AnalogLOrigin);
            else if (touch.position.x > 0.6f * width) Follow(touch, m_AnalogR, m_AnalogROrigin);
        }
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        _state.menuCancel = 1.0f;
        _state.menuPause = 1.0f;
    }
    _state.analogStickL = Deflection(m_AnalogL, m_AnalogLOrigin);
    _state.analogStickR = Deflection(m_AnalogR, m_AnalogROrigin);
}

} // namespace Veskor::Framework
