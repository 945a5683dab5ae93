// engine/physics/collider.h - the base of box and sphere colliders.
//
// A collider is a shape in its object's local space (so it moves, turns and
// scales with the transform) that ray casts can hit. It is hit only while it
// is enabled and its object is active in the hierarchy, and only by casts
// whose layer mask includes its object's layer (engine/physics/layers.h).
// Casts go through engine::Physics (engine/physics/physics.h); Raycast here
// tests this one collider alone, whatever its layer.
//
//   auto* box = go->AddComponent<engine::BoxCollider>();
//   box->size = {2.0f, 1.0f, 2.0f};
//   box->SetEnabled(false);              // no longer hit
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/physics/ray.h"

namespace engine {

class Collider;

// One hit of a ray cast.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};          // world point where the ray enters the shape
    glm::vec3 normal{0.0f};         // world surface normal there, normalised
    float distance = 0.0f;          // from the ray origin, world units

    [[nodiscard]] Object* GetObject() const;           // null without a collider
    [[nodiscard]] Transform* GetTransform() const;     // null without a collider
};

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // Whether a cast may hit it now: enabled, active in the hierarchy.
    [[nodiscard]] bool IsHittable() const;

    // The nearest point at which the ray enters this shape within maxDistance.
    // A ray that starts inside the shape does not hit it. Ignores layers and
    // the enabled flag.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;

    // Every collider alive, in creation order (for Physics).
    [[nodiscard]] static const std::vector<Collider*>& All();

protected:
    // Entry distance along a local-space ray whose direction is not normalised
    // (the parameter is the same as along the world ray); false on a miss.
    virtual bool IntersectLocal(const glm::vec3& origin, const glm::vec3& direction, float& t,
                                glm::vec3& localNormal) const;
    // The world-space test; by default it maps the ray into local space. The
    // ray's direction is normalised.
    virtual bool IntersectWorld(const Ray& ray, float& t, glm::vec3& normal) const;
};

} // namespace engine
