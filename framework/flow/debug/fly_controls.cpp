/*
 * Turns one frame of debug pad input into a move and a turn of a transform. The inversion, speed
 * and style belong to the caller and are changed in place, so the caller has to keep them between
 * frames.
 */
#include "framework/flow/debug/fly_controls.h"

#include <algorithm>

#include "engine/core/time.h"
#include "framework/flow/debug/euler_angles.h"
#include "framework/foundation/input/game_pad.h"

namespace Veskor::Framework {

void FlyControls::Apply(engine::Transform& _transform, bool& _invertY, float& _speed, int32_t& _style,
                        float _turnRate) {
    const float dt = engine::Time::UnscaledDeltaTime();
    const glm::vec2 left = GamePad::debugAnalogStickL;
    const glm::vec2 right = GamePad::debugAnalogStickR;
    // Read before the Y button is handled, so a new inversion takes effect in the next frame,
    // while a new speed or style counts in this one.
    const float pitchInput = _invertY ? right.y : -right.y;

    if (GamePad::debugY.click) _invertY = !_invertY;
    if (GamePad::debugLb.clickRepeat) _speed = std::clamp(_speed - 0.25f, k_MinSpeed, k_MaxSpeed);
    if (GamePad::debugRb.clickRepeat) _speed = std::clamp(_speed + 0.25f, k_MinSpeed, k_MaxSpeed);
    if (GamePad::debugX.click) _style = (_style + 1) % 2;

    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    const glm::vec3 side = _transform.Right();
    // In style 0 the cross product gives a level direction, so the stick keeps the height even
    // when the view points down.
    const glm::vec3 ahead = _style == 0 ? glm::normalize(glm::cross(side, up)) : _transform.Forward();
    glm::vec3 position = _transform.Position();
    // A full stick at speed 2 moves 8 units per second.
    position += ahead * left.y * dt * 4.0f * _speed;
    position += side * left.x * dt * 4.0f * _speed;
    if (GamePad::debugRt.hold) position += up * dt * 3.0f * _speed;
    if (GamePad::debugLt.hold) position -= up * dt * 3.0f * _speed;
    _transform.SetPosition(position);

    glm::vec3 euler = EulerAngles::FromQuaternion(_transform.Rotation());
    euler.x += dt * pitchInput * _turnRate * _speed;
    euler.y += right.x * dt * _turnRate * _speed;
    _transform.SetRotation(EulerAngles::ToQuaternion(euler));
}

} // namespace Veskor::Framework
