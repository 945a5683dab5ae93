// engine/physics/physics.h - ray casts against the colliders of the loaded scenes.
//
// A cast sees a collider when the collider is enabled, its object is active
// in the hierarchy and the object's layer is in the mask. The ray's direction
// need not be normalised; distances are in world units along it. A ray that
// starts inside a collider does not hit that collider. Equal distances keep
// the colliders' creation order.
//
//   engine::RaycastHit hit;
//   if (engine::Physics::Raycast(ray, 100.0f, engine::Layers::MaskOf(8), hit)) {
//       engine::Object* picked = hit.GetObject();
//   }
#pragma once

#include <limits>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/ray.h"

namespace engine {

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance; false (hit untouched) when none.
    static bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kAllLayers);
    // Every hit within maxDistance, nearest first.
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                                            int layerMask = kAllLayers);
};

} // namespace engine
