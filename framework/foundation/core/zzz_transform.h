// framework/foundation/core/zzz_transform.h - hierarchy helpers on transforms.
//
//   ZzzTransform::GetHierarchyPath(&c->GetTransform());          // "a/b/c"
//   engine::Transform* hand = ZzzTransform::FindChildIgnoreCase(&root, "Hand_R");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/transform.h"

namespace Veskor::Framework {

class ZzzTransform {
public:
    ZzzTransform() = delete;

    // local position 0, rotation identity, scale 1
    static void MakeLocalIdentity(engine::Transform* _transform);
    // Names from the root down, joined by "/"; at most 100 ancestors; "" for null.
    [[nodiscard]] static std::string GetHierarchyPath(const engine::Transform* _transform);
    // Itself, then its descendants depth first in child order; null when none matches.
    [[nodiscard]] static engine::Transform* FindChildIgnoreCase(engine::Transform* _transform, std::string_view _name);
    // Appends every descendant (not the transform itself) depth first.
    static void GetAllChildren(const engine::Transform* _transform, std::vector<engine::Transform*>& _list);

    static constexpr int k_MaxPathAncestors = 100;
};

} // namespace Veskor::Framework
