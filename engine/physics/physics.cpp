/*
 * Casts a ray against the registered colliders by a linear scan: Sees filters by state and layer,
 * then Collider::Raycast does the geometry. Raycast keeps the nearest hit and RaycastAll gathers
 * and sorts them. Both walk the live registry, so no collider may be created or destroyed during a
 * scan.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/object.h"

namespace engine {
namespace {

// Collider::Raycast checks neither condition itself, so a scan has to ask this first.
bool Sees(const Collider& collider, int layerMask) {
    return collider.IsHittable() && Layers::Contains(layerMask, collider.GetObject().Layer());
}

} // namespace

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) {
    bool found = false;
    RaycastHit best;
    for (Collider* collider : Collider::All()) {
        if (!Sees(*collider, layerMask)) continue;
        RaycastHit candidate;
        // Strictly nearer only, so equal distances keep creation order.
        if (collider->Raycast(ray, maxDistance, candidate) && (!found || candidate.distance < best.distance)) {
            best = candidate;
            found = true;
        }
    }
    if (found) hit = best;
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit ignored;
    return Raycast(ray, maxDistance, layerMask, ignored);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : Collider::All()) {
        if (!Sees(*collider, layerMask)) continue;
        RaycastHit hit;
        if (collider->Raycast(ray, maxDistance, hit)) hits.push_back(hit);
    }
    // Stability keeps creation order among equal distances, so the first element is the hit
    // Raycast would report.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

} // namespace engine
