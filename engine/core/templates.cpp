// Templates (prefabs): named builders of object trees, and Instantiate.
#include <map>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/core/world_internal.h"

namespace engine {
namespace {

std::map<std::string, PrefabBuilder, std::less<>>& Prefabs() {
    static std::map<std::string, PrefabBuilder, std::less<>> prefabs;
    return prefabs;
}

// Builds a copy of the template's builder (a builder may register templates)
// in one construction batch, then places the root.
Object* Build(std::string_view prefab, Transform* parent, const std::function<void(Object&)>& place) {
    auto it = Prefabs().find(prefab);
    if (it == Prefabs().end()) {
        Log::Error("Instantiate: no template named '" + std::string(prefab) + "'");
        return nullptr;
    }
    PrefabBuilder build = it->second;
    Object* root = nullptr;
    ConstructBatch([&] {
        root = build();
        if (!root) return;
        if (parent) {
            root->GetTransform().SetParent(parent, false);
            SceneMembership::Set(root, parent->GetObject().SceneHandle());
        }
        if (place) place(*root);
    });
    return root;
}

} // namespace

void RegisterPrefab(std::string name, PrefabBuilder build) { Prefabs()[std::move(name)] = std::move(build); }

bool HasPrefab(std::string_view name) { return Prefabs().find(name) != Prefabs().end(); }

Object* Instantiate(std::string_view prefab, Transform* parent) { return Build(prefab, parent, {}); }

Object* Instantiate(std::string_view prefab, const glm::vec3& position, const glm::quat& rotation,
                    Transform* parent) {
    return Build(prefab, parent, [&](Object& root) {
        root.GetTransform().SetPosition(position);
        root.GetTransform().SetRotation(rotation);
    });
}

namespace detail {
void ForgetTemplates() { Prefabs().clear(); }
} // namespace detail

} // namespace engine
