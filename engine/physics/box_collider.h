// engine/physics/box_collider.h - a box collider: a cuboid in local space.
//
// The box is centred on `center` with edge lengths `size`, both in the
// object's local space, so a rotated or scaled transform turns and stretches it.
//
//   auto* box = go->AddComponent<engine::BoxCollider>();
//   box->center = {0.0f, 0.5f, 0.0f};
//   box->size = {1.0f, 1.0f, 1.0f};
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 center{0.0f};          // local space
    glm::vec3 size{1.0f};            // local space, full edge lengths; negative counts as positive

protected:
    bool IntersectLocal(const glm::vec3& origin, const glm::vec3& direction, float& t,
                        glm::vec3& localNormal) const override;
};

} // namespace engine
