/*
 * Turns a time into a position and rotation offset: the oscillators give raw values, which the
 * envelope weight and the strength then scale. Nothing is stored between calls, so the caller
 * keeps the clock and the random phase.
 */
#include "framework/foundation/feedback/camera_shake_config.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/noise.h"

namespace Veskor::Framework {
namespace {

constexpr float k_TwoPi = 6.28318530718f;

float Clamp01(float _v) { return std::clamp(_v, 0.0f, 1.0f); }

// The tolerance grows with the larger value but never falls below 1e-6, so values near zero can
// still compare as equal.
bool Approximately(float _a, float _b) {
    return std::fabs(_b - _a) < std::max(1e-6f * std::max(std::fabs(_a), std::fabs(_b)), 1e-6f);
}

} // namespace

float CameraShakeConfig::Oscilator::Evaluate(float _t, float _globalPhase) const {
    if (!enabled) return 0.0f;
    const float g = randomPhase ? _globalPhase : 0.0f;
    float value = 0.0f;
    switch (mode) {
    case OscilatorMode::Sin: value = std::sin(g + phase + _t * k_TwoPi * speed) * amplitude; break;
    case OscilatorMode::Cos: value = std::cos(g + phase + _t * k_TwoPi * speed) * amplitude; break;
    case OscilatorMode::Perlin: value = engine::Noise::Perlin(g + phase + speed * _t, 0.5f) * amplitude; break;
    }
    // Without this test the default range of 0 to 0 would flatten every value to 0. The ends are
    // sorted because std::clamp needs low before high.
    if (!Approximately(clamp.min, clamp.max)) value = std::clamp(value, std::min(clamp.min, clamp.max), std::max(clamp.min, clamp.max));
    return value;
}

float CameraShakeConfig::Weight(float _t) const {
    // A fade-in of zero gives full weight instead of dividing by zero. With the default times the
    // weight is 0.5 at 0.05 s, 1 at 0.3 s and 0.5 again at 0.65 s.
    if (_t <= m_FadeInDuration) return m_FadeInDuration == 0.0f ? 1.0f : Clamp01(_t / m_FadeInDuration);
    if (_t >= 0.0f && _t <= m_FadeInDuration + m_PlayDuration) return 1.0f;
    return 1.0f - Clamp01((_t - m_FadeInDuration - m_PlayDuration) / m_FadeOutDuration);
}

void CameraShakeConfig::Evaluate(float _t, float _globalPhase, float _strength, glm::vec3& _position,
                                 glm::quat& _rotation) const {
    const float scale = Weight(_t) * _strength;
    _position = glm::vec3(m_PositionX.Evaluate(_t, _globalPhase), m_PositionY.Evaluate(_t, _globalPhase),
                          m_PositionZ.Evaluate(_t, _globalPhase)) * scale;
    const glm::vec3 degrees = glm::vec3(m_RotationX.Evaluate(_t, _globalPhase), m_RotationY.Evaluate(_t, _globalPhase),
                                        m_RotationZ.Evaluate(_t, _globalPhase)) * scale;
    _rotation = glm::quat(glm::radians(degrees));
}

} // namespace Veskor::Framework
