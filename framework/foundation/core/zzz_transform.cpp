/*
 * Resets, names, searches and lists the nodes of a transform tree. The path is built by climbing
 * the parents, while the search and the listing recurse through the children and visit a node
 * before its descendants. A null transform ends each function at once.
 */
#include "framework/foundation/core/zzz_transform.h"

#include "engine/core/object.h"
#include "framework/foundation/core/zzz_string.h"

namespace Veskor::Framework {

void ZzzTransform::MakeLocalIdentity(engine::Transform* _transform) {
    if (!_transform) return;
    _transform->localPosition = glm::vec3(0.0f);
    // The glm constructor takes w first, so this is w = 1 with a zero vector part.
    _transform->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    _transform->localScale = glm::vec3(1.0f);
}

std::string ZzzTransform::GetHierarchyPath(const engine::Transform* _transform) {
    if (!_transform) return "";
    std::string path = _transform->GetObject().Name();
    const engine::Transform* at = _transform->Parent();
    // The count ends the climb even if parents form a loop; in a deeper tree the names nearest the
    // root are dropped.
    for (int n = 0; at != nullptr && n < k_MaxPathAncestors; ++n, at = at->Parent()) {
        path = at->GetObject().Name() + "/" + path;
    }
    return path;
}

engine::Transform* ZzzTransform::FindChildIgnoreCase(engine::Transform* _transform, std::string_view _name) {
    if (!_transform) return nullptr;
    if (ZzzString::Equals(_transform->GetObject().Name(), _name, StringComparison::OrdinalIgnoreCase)) return _transform;
    for (engine::Transform* child : _transform->Children()) {
        if (engine::Transform* found = FindChildIgnoreCase(child, _name)) return found;
    }
    return nullptr;
}

void ZzzTransform::GetAllChildren(const engine::Transform* _transform, std::vector<engine::Transform*>& _list) {
    if (!_transform) return;
    for (engine::Transform* child : _transform->Children()) {
        _list.push_back(child);
        GetAllChildren(child, _list);
    }
}

} // namespace Veskor::Framework
