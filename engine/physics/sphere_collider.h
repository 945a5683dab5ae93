// engine/physics/sphere_collider.h - a sphere collider.
//
// The sphere is centred on `center` (local space) with `radius` times the
// largest absolute component of the object's world scale: it stays a sphere
// under non-uniform scale, and rotation does not change it.
//
//   auto* ball = go->AddComponent<engine::SphereCollider>();
//   ball->radius = 0.25f;
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    glm::vec3 center{0.0f};          // local space
    float radius = 0.5f;             // local units; 0 or less is never hit

    // The world centre and radius the casts use.
    [[nodiscard]] glm::vec3 WorldCenter() const;
    [[nodiscard]] float WorldRadius() const;

protected:
    bool IntersectWorld(const Ray& ray, float& t, glm::vec3& normal) const override;
};

} // namespace engine
