// engine/render/camera.h - cameras: projection, world-to-screen and screen rays.
//
// Screen points are pixels, origin bottom left, y up; z of a screen point is
// the distance in front of the camera. The main camera is the first enabled
// camera tagged "MainCamera".
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};    // normalised
    [[nodiscard]] glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    float fieldOfView = 60.0f;       // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;   // half height in world units

    // null when there is none
    [[nodiscard]] static Camera* Main();

    [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    [[nodiscard]] Ray ScreenPointToRay(const glm::vec2& screen) const;
    [[nodiscard]] glm::mat4 ViewMatrix() const;
    [[nodiscard]] glm::mat4 ProjectionMatrix() const;
    [[nodiscard]] float Aspect() const;
};

} // namespace engine
