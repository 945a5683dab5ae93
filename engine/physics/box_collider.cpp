/*
 * Finds where a local-space ray enters an axis-aligned box by the slab method: each axis gives an
 * interval of t, and the overlap of the three, [enter, leave], is the part of the ray inside.
 */
#include "engine/physics/box_collider.h"

#include <cmath>
#include <limits>

namespace engine {

bool BoxCollider::IntersectLocal(const glm::vec3& origin, const glm::vec3& direction, float& t,
                                 glm::vec3& localNormal) const {
    const glm::vec3 half = glm::abs(size) * 0.5f;
    const glm::vec3 lo = center - half;
    const glm::vec3 hi = center + half;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        if (std::abs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) return false;    // parallel and outside the slab
            continue;
        }
        // With lo -0.5, hi 0.5, o -2 and d 1 this gives 1.5 and 2.5; a negative d yields them
        // reversed, hence the swap.
        float t1 = (lo[axis] - o) / d;
        float t2 = (hi[axis] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            enterAxis = axis;
        }
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    // Behind the origin, or the origin is inside: no entry ahead.
    if (enterAxis < 0 || enter < 0.0f) return false;
    t = enter;
    localNormal = glm::vec3(0.0f);
    // The entered face looks back along the ray: travel toward +x enters at lo.x, whose normal is
    // -x.
    localNormal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
    return true;
}

} // namespace engine
