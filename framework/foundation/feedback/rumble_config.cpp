/*
 * Works out motor levels over time, the length of a vibration and its falloff over distance.
 * Evaluate reads the live curves while duration reads the keys copied by Load, so the two agree
 * only if Load runs after a curve is replaced or edited.
 */
#include "framework/foundation/feedback/rumble_config.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace Veskor::Framework {

RumbleConfig::RumbleConfig()
    : m_CurveA(std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f))) {
    Load();
}

void RumbleConfig::Load() {
    m_KeysA = m_CurveA ? m_CurveA->Keys() : std::vector<engine::Keyframe>{};
    m_KeysB = m_CurveB ? m_CurveB->Keys() : std::vector<engine::Keyframe>{};
}

// Resolves one step only: with both motors on UseOtherCurve, A reads m_CurveB and B reads
// m_CurveA, a plain swap.
const engine::AnimationCurve* RumbleConfig::CurveOf(CurveMode _mode, bool _motorA) const {
    switch (_mode) {
    case CurveMode::Enabled: return (_motorA ? m_CurveA : m_CurveB).get();
    case CurveMode::UseOtherCurve: return (_motorA ? m_CurveB : m_CurveA).get();
    case CurveMode::Disabled: break;
    }
    return nullptr;
}

const std::vector<engine::Keyframe>* RumbleConfig::KeysOf(CurveMode _mode, bool _motorA) const {
    switch (_mode) {
    case CurveMode::Enabled: return _motorA ? &m_KeysA : &m_KeysB;
    case CurveMode::UseOtherCurve: return _motorA ? &m_KeysB : &m_KeysA;
    case CurveMode::Disabled: break;
    }
    return nullptr;
}

glm::vec2 RumbleConfig::Evaluate(float _t) const {
    const engine::AnimationCurve* a = CurveOf(m_CurveAMode, true);
    const engine::AnimationCurve* b = CurveOf(m_CurveBMode, false);
    return {a != nullptr ? a->Evaluate(_t) : 0.0f, b != nullptr ? b->Evaluate(_t) : 0.0f};
}

float RumbleConfig::duration() const {
    float last = 0.0f;
    for (const std::vector<engine::Keyframe>* keys : {KeysOf(m_CurveAMode, true), KeysOf(m_CurveBMode, false)}) {
        // Takes the last key as the latest, so keys must be in time order; curves ending at 0.3
        // and 0.5 give 0.5.
        if (keys != nullptr && !keys->empty()) last = std::max(last, keys->back().time);
    }
    return last;
}

float RumbleConfig::DistanceFactor(const glm::vec3& _listener, const glm::vec3& _position) const {
    const float d = glm::length(_listener - _position);
    // Past both tests d lies strictly between the limits, so the division cannot be by zero. With
    // limits 2 and 10, d = 4 gives 1 - 2 / 8 = 0.75.
    if (d <= m_MinDistance) return 1.0f;
    if (d >= m_MaxDistance) return 0.0f;
    return 1.0f - (d - m_MinDistance) / (m_MaxDistance - m_MinDistance);
}

} // namespace Veskor::Framework
