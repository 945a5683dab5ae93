/*
 * Tests a ray against a sphere directly in world space, overriding the base class's mapping into
 * local space, so neither t nor the normal needs converting back.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine {

glm::vec3 SphereCollider::WorldCenter() const { return GetTransform().TransformPoint(center); }

float SphereCollider::WorldRadius() const {
    const glm::vec3 scale = glm::abs(GetTransform().LossyScale());
    // A radius of 0.5 under scale (1, -3, 2) gives 1.5.
    return radius * std::max({scale.x, scale.y, scale.z});
}

bool SphereCollider::IntersectWorld(const Ray& ray, float& t, glm::vec3& normal) const {
    const float r = WorldRadius();
    if (!(r > 0.0f)) return false;
    const glm::vec3 c = WorldCenter();
    const glm::vec3 oc = ray.origin - c;
    const float b = glm::dot(oc, ray.direction);
    const float outside = glm::dot(oc, oc) - r * r;
    // Inside, or pointing away.
    if (outside < 0.0f || b > 0.0f) return false;
    // Quarter discriminant of t² + 2bt + outside = 0, which relies on a unit direction. Five units
    // before a unit sphere: b -5, outside 24, disc 1, t 4.
    const float disc = b * b - outside;
    if (disc < 0.0f) return false;
    t = std::max(0.0f, -b - std::sqrt(disc));
    const glm::vec3 offset = ray.GetPoint(t) - c;
    const float len = glm::length(offset);
    normal = len > 0.0f ? offset / len : -ray.direction;
    return true;
}

} // namespace engine
