// engine/physics/ray.h - a half-line in world space, for ray casts and screen picking.
//
//   engine::Ray ray{camera->GetTransform().Position(), camera->GetTransform().Forward()};
//   glm::vec3 p = ray.GetPoint(2.5f);    // 2.5 world units along the ray
#pragma once

#include <glm/glm.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};    // normalised
    [[nodiscard]] glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
