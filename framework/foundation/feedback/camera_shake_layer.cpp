/*
 * Collects the offsets of several shakes and writes them as one pose, with m_Begin marking an open
 * sum. All Shake calls of a frame must come before ApplyShakes, which closes the sum and replaces
 * the local pose.
 */
#include "framework/foundation/feedback/camera_shake_layer.h"

#include "engine/core/transform.h"
#include "framework/foundation/feedback/camera_shake_manager.h"

namespace Veskor::Framework {

void CameraShakeLayer::Shake(const glm::vec3& _position, const glm::quat& _rotation) {
    if (!m_Begin) {
        m_Begin = true;
        m_Position = glm::vec3(0.0f);
        m_Rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    m_Position += _position;
    m_Rotation = m_Rotation * _rotation;
}

void CameraShakeLayer::ApplyShakes() {
    // The player calls this once per shake, so a layer with several shakes is written by the first
    // call and skipped by the rest.
    if (!m_Begin) return;
    m_Begin = false;
    GetTransform().localPosition = m_Position;
    GetTransform().localRotation = m_Rotation;
}

void CameraShakeLayer::ResetToRest() {
    GetTransform().localPosition = glm::vec3(0.0f);
    GetTransform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void CameraShakeLayer::OnEnable() { CameraShakeManager::AddLayer(this); }
void CameraShakeLayer::OnDisable() { CameraShakeManager::RemoveLayer(this); }

} // namespace Veskor::Framework
