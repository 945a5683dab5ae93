// framework/flow/debug/dev_camera.h - a developer camera for phones and pads that carries the ear along.
//
// On Android and iPhone the screen is split into touch regions, each 10 %
// of the screen from its edge: a finger going down in the middle drags the
// camera over the ground (it glides on after the finger lifts), along the
// bottom strip it turns the camera about the world's up axis, along the
// right strip it raises and lowers it, along the left strip it tilts it.
// The top strip and the corners do nothing; a second finger ends every
// gesture. Elsewhere the debug pad flies it (fly_controls.h). The audio
// listener follows the camera's position and yaw (turned half round). It
// rests while game time stands still or its camera is off.
//
//   auto* dev = go->AddComponent<DevCamera>();
//   dev->m_Camera = go->AddComponent<engine::Camera>();
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/audio/audio_listener.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/camera.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

class DevCamera : public engine::Component, public IVerify {
public:
    enum class CameraStyle : int32_t { Ground = 0, Aircraft = 1, Count = 2 };

    static constexpr float k_TurnRate = 80.0f;   // degrees per second at speed 1 (pad)
    static constexpr float k_Margin = 0.1f;      // the touch strips, as a share of the screen

    void LateUpdate() override;
    void Verify(VerifyArgs&) override {}

    // The world point under the pointer at a depth of the camera's height.
    [[nodiscard]] glm::vec3 mouseWorldPosition() const;

    // touch regions (screen pixels, origin at the bottom left)
    [[nodiscard]] static bool IsInsideDragRectangle(const glm::vec2& _pointer);
    [[nodiscard]] static bool IsInsideRotateRectangle(const glm::vec2& _pointer);
    [[nodiscard]] static bool IsInsideZoomRectangle(const glm::vec2& _pointer);
    [[nodiscard]] static bool IsInsidePanningRectangle(const glm::vec2& _pointer);

    // state, for tools
    [[nodiscard]] bool isDragging() const { return m_MouseIsDragging; }
    [[nodiscard]] bool isRotating() const { return m_MouseIsRotating; }
    [[nodiscard]] bool isZooming() const { return m_MouseIsZooming; }
    [[nodiscard]] bool isPanning() const { return m_MouseIsPanning; }
    [[nodiscard]] glm::vec3 softScroll() const { return m_CameraSoftScroll; }

    // settings
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::AudioListener> m_AudioListener;   // found when not set
    CameraStyle m_CameraMode = CameraStyle::Ground;
    bool m_InvertY = false;
    float m_Speed = 2.0f;

private:
    void TouchControls(engine::Camera& _camera);
    void FollowWithListener(engine::Camera& _camera);

    bool m_MouseIsDragging = false;
    bool m_MouseIsRotating = false;
    bool m_MouseIsZooming = false;
    bool m_MouseIsPanning = false;
    glm::vec3 m_LastDragCameraMouse{0.0f};
    glm::vec3 m_LastMousePosition{0.0f};
    glm::vec3 m_CameraSoftScroll{0.0f};
};

} // namespace Veskor::Framework
