// engine/render/camera.h - cameras: projection, world-to-screen and screen rays.
//
// A camera looks along its transform's forward axis (+z) with +y up; its
// scale does not matter. The screen is engine::Screen's size in pixels.
// Screen points have their origin at the bottom left and y up; z of a screen
// point is the distance in front of the camera along its forward axis
// (negative behind it). Viewport points are the same with x and y in 0..1.
// The main camera is the first camera, in creation order, that is enabled,
// on an object active in the hierarchy and tagged "MainCamera".
//
//   engine::Camera* cam = engine::Camera::Main();
//   glm::vec3 s = cam->WorldToScreenPoint(animal->GetTransform().Position());
//   engine::Ray ray = cam->ScreenPointToRay({touch.x, touch.y});
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/physics/ray.h"
#include "engine/render/render_texture.h"

namespace engine {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // settings
    float fieldOfView = 60.0f;       // vertical, degrees (perspective)
    float nearClip = 0.3f;           // world units in front
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;   // half height in world units (orthographic)
    RenderTextureRef targetTexture;  // null: the screen

    // Renders once now into targetTexture (nothing without one).
    void Render();

    // finding cameras; null / empty when there is none
    [[nodiscard]] static Camera* Main();
    [[nodiscard]] static std::vector<Camera*> AllCameras();   // enabled and active, creation order

    // points and rays
    [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    [[nodiscard]] glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;   // z = distance in front
    // From the near plane through the screen point (orthographic: along forward).
    [[nodiscard]] Ray ScreenPointToRay(const glm::vec2& screen) const;

    // matrices (right-handed view space looking down -z, clip space -1..1)
    [[nodiscard]] glm::mat4 ViewMatrix() const;
    [[nodiscard]] glm::mat4 ProjectionMatrix() const;

    // width / height: the screen's unless set
    [[nodiscard]] float Aspect() const;
    void SetAspect(float aspect);    // 0 or less: back to the screen's
    void ResetAspect();

private:
    [[nodiscard]] glm::vec2 HalfExtentAt(float distance) const;   // view half width and height at a distance

    float aspect_ = 0.0f;            // 0: follow the screen
};

} // namespace engine
