// framework/foundation/feedback/rumble_config.h - a pad vibration as data.
//
// Two curves of motor level over seconds, one per motor; a motor may use its
// own curve, the other motor's, or none. The vibration weakens linearly with
// distance from the listener, from full at m_MinDistance to nothing at
// m_MaxDistance. The curves' keys are cached when the asset loads; code that
// changes a curve afterwards calls Load again.
//
//   auto thud = std::make_shared<RumbleConfig>();
//   thud->m_CurveA = std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0, 1, 0.3f, 0));
//   thud->Load();
//   RumbleManager::PlayOneShot(thud, position);
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/animation_curve.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

enum class RumbleUpdateMode : int32_t {
    Normal = 0,         // game time; frozen while time is paused
    UnscaledTime = 2,   // real time
};

class RumbleConfig : public IVerify {
public:
    enum class CurveMode : int32_t {
        Disabled = 0,
        Enabled = 1,         // this motor's own curve
        UseOtherCurve = 2,   // the other motor's curve
    };

    RumbleConfig();
    // Caches the curves' keys (what loading the asset does).
    void Load();

    // (motor A, motor B) at time _t.
    [[nodiscard]] glm::vec2 Evaluate(float _t) const;
    // The last key time among the curves in use; 0 when none.
    [[nodiscard]] float duration() const;
    // 1 up to the minimum distance, 0 from the maximum, linear between.
    [[nodiscard]] float DistanceFactor(const glm::vec3& _listener, const glm::vec3& _position) const;

    [[nodiscard]] RumbleUpdateMode updateMode() const { return m_UpdateMode; }
    [[nodiscard]] bool is3D() const { return m_Is3D; }
    [[nodiscard]] float minDistance() const { return m_MinDistance; }
    [[nodiscard]] float maxDistance() const { return m_MaxDistance; }

    void Verify(VerifyArgs&) override {}

    RumbleUpdateMode m_UpdateMode = RumbleUpdateMode::Normal;
    CurveMode m_CurveAMode = CurveMode::Enabled;
    std::shared_ptr<engine::AnimationCurve> m_CurveA;   // null: missing
    CurveMode m_CurveBMode = CurveMode::UseOtherCurve;
    std::shared_ptr<engine::AnimationCurve> m_CurveB;
    bool m_Is3D = true;
    float m_MinDistance = 0.0f;
    float m_MaxDistance = 10.0f;

    std::vector<engine::Keyframe> m_KeysA;
    std::vector<engine::Keyframe> m_KeysB;

private:
    // The curve and cached keys a motor uses, or null.
    [[nodiscard]] const engine::AnimationCurve* CurveOf(CurveMode _mode, bool _motorA) const;
    [[nodiscard]] const std::vector<engine::Keyframe>* KeysOf(CurveMode _mode, bool _motorA) const;
};

} // namespace Veskor::Framework
