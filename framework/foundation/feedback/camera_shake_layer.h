// framework/foundation/feedback/camera_shake_layer.h - a camera-rig transform that shakes.
//
// Its rest pose is local position zero and local rotation identity. While
// enabled it is registered with the shake player; every shake with its layer
// id adds its position offset and composes its rotation, and the sum is
// written once per frame as the local pose.
//
//   rig->AddComponent<CameraShakeLayer>()->m_LayerId = rigLayer;
#pragma once

#include <memory>

#include <glm/vec3.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "framework/foundation/core/verify.h"
#include "framework/foundation/feedback/camera_shake_config.h"

namespace Veskor::Framework {

class CameraShakeLayer : public engine::Component, public IVerify {
public:
    [[nodiscard]] const std::shared_ptr<CameraShakeLayerId>& layerId() const { return m_LayerId; }

    // Adds one shake's offsets (the first call in a frame starts from rest).
    void Shake(const glm::vec3& _position, const glm::quat& _rotation);
    // Writes the accumulated offsets as the local pose.
    void ApplyShakes();
    void ResetToRest();

    void OnEnable() override;
    void OnDisable() override;
    void Verify(VerifyArgs&) override {}

    std::shared_ptr<CameraShakeLayerId> m_LayerId;

private:
    bool m_Begin = false;
    glm::vec3 m_Position{0.0f};
    glm::quat m_Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Veskor::Framework
