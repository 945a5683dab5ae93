/*
 * Tracks live colliders and tests one of them against a ray. Raycast normalises the ray and
 * applies the distance limit, IntersectWorld carries the ray into local space and the normal back
 * out, and IntersectLocal is where a shape supplies its geometry. A shape may instead replace
 * IntersectWorld and skip the mapping.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// Never destroyed: colliders still alive at exit unregister from it.
std::vector<Collider*>& Registry() {
    static auto* all = new std::vector<Collider*>();
    return *all;
}

} // namespace

Object* RaycastHit::GetObject() const { return collider ? &collider->GetObject() : nullptr; }
Transform* RaycastHit::GetTransform() const { return collider ? &collider->GetTransform() : nullptr; }

Collider::Collider() { Registry().push_back(this); }

Collider::~Collider() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Collider*>& Collider::All() { return Registry(); }

bool Collider::IsHittable() const { return IsActiveAndEnabled(); }

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (!(maxDistance >= 0.0f)) return false;    // negative or NaN
    const float length = glm::length(ray.direction);
    if (!(length > 0.0f) || !std::isfinite(length)) return false;
    // Unit length makes t a world distance that can be compared with maxDistance, whatever length
    // the caller's direction had.
    const Ray unit{ray.origin, ray.direction / length};
    float t = 0.0f;
    glm::vec3 normal{0.0f};
    if (!IntersectWorld(unit, t, normal) || t > maxDistance) return false;
    hit.collider = const_cast<Collider*>(this);
    hit.point = unit.GetPoint(t);
    hit.normal = normal;
    hit.distance = t;
    return true;
}

bool Collider::IntersectLocal(const glm::vec3&, const glm::vec3&, float&, glm::vec3&) const { return false; }

bool Collider::IntersectWorld(const Ray& ray, float& t, glm::vec3& normal) const {
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    const glm::mat3 linear(toWorld);
    // A zero scale flattens the shape to nothing a ray could enter.
    if (std::abs(glm::determinant(linear)) < 1e-12f) return false;
    const glm::mat4 toLocal = glm::inverse(toWorld);
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    // Must stay unnormalised so that t means the same in both spaces: under a scale of 2 a unit
    // direction becomes 0.5 long, and local distances halve with it.
    const glm::vec3 direction = glm::mat3(toLocal) * ray.direction;
    glm::vec3 localNormal{0.0f};
    if (!IntersectLocal(origin, direction, t, localNormal)) return false;
    // The inverse transpose keeps the normal perpendicular to the surface under non-uniform scale;
    // toLocal is already the inverse.
    normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * localNormal);
    return true;
}

} // namespace engine
