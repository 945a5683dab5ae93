// framework/foundation/feedback/camera_shake_config.h - a camera shake as data.
//
// Up to six oscillators (position and rotation on three axes) under an
// envelope: fade in over m_FadeInDuration, hold for m_PlayDuration, fade out
// over m_FadeOutDuration. Position offsets are world units, rotations degrees.
// The shake moves every camera-rig transform whose CameraShakeLayer has the
// same layer id.
//
//   auto bump = std::make_shared<CameraShakeConfig>();
//   bump->m_LayerId = rigLayer;
//   bump->m_PositionY = {true, 0.0f, true, 0.2f, 8.0f, CameraShakeConfig::OscilatorMode::Sin, {}};
//   CameraShakeManager::PlayOneShot(bump, position, 1.0f);
#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>
#include <glm/gtc/quaternion.hpp>

#include "framework/foundation/core/float_range.h"
#include "framework/foundation/core/update_mode.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

// A key shared by layers and configurations: they match when they name the same asset.
class CameraShakeLayerId {};

class CameraShakeConfig : public IVerify {
public:
    enum class OscilatorMode : int32_t { Sin = 0, Cos = 1, Perlin = 2 };

    struct Oscilator {
        bool enabled = false;
        float phase = 0.0f;          // radians (Sin, Cos) or noise offset (Perlin)
        bool randomPhase = false;    // adds the shake's random phase
        float amplitude = 0.0f;
        float speed = 0.0f;          // cycles per second (Sin, Cos) or noise units per second
        OscilatorMode mode = OscilatorMode::Sin;
        FloatRange clamp{0.0f, 0.0f};   // min about equal to max: no clamping

        // The value at time _t for a shake whose random phase is _globalPhase.
        [[nodiscard]] float Evaluate(float _t, float _globalPhase) const;
    };

    [[nodiscard]] const std::shared_ptr<CameraShakeLayerId>& layerId() const { return m_LayerId; }
    [[nodiscard]] UpdateMode updateMode() const { return m_UpdateMode; }
    [[nodiscard]] float fadeInDuration() const { return m_FadeInDuration; }
    [[nodiscard]] float playDuration() const { return m_PlayDuration; }
    [[nodiscard]] float fadeOutDuration() const { return m_FadeOutDuration; }
    [[nodiscard]] float duration() const { return m_FadeInDuration + m_PlayDuration + m_FadeOutDuration; }
    [[nodiscard]] const Oscilator& positionX() const { return m_PositionX; }
    [[nodiscard]] const Oscilator& positionY() const { return m_PositionY; }
    [[nodiscard]] const Oscilator& positionZ() const { return m_PositionZ; }
    [[nodiscard]] const Oscilator& rotationX() const { return m_RotationX; }
    [[nodiscard]] const Oscilator& rotationY() const { return m_RotationY; }
    [[nodiscard]] const Oscilator& rotationZ() const { return m_RotationZ; }

    // Envelope weight 0..1 at time _t.
    [[nodiscard]] float Weight(float _t) const;
    // The offsets at time _t for a shake of strength _strength.
    void Evaluate(float _t, float _globalPhase, float _strength, glm::vec3& _position, glm::quat& _rotation) const;

    void Verify(VerifyArgs&) override {}

    std::shared_ptr<CameraShakeLayerId> m_LayerId;
    float m_FadeInDuration = 0.1f;
    float m_PlayDuration = 0.5f;
    float m_FadeOutDuration = 0.1f;
    UpdateMode m_UpdateMode = UpdateMode::Normal;
    Oscilator m_PositionX, m_PositionY, m_PositionZ;
    Oscilator m_RotationX, m_RotationY, m_RotationZ;
};

} // namespace Veskor::Framework
