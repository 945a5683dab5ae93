/*
 * Builds one inactive object tree per prefab on first request and hands the same one out
 * afterwards. Two maps work together: one finds the template object from the prefab name, the
 * other finds the name from the object's instance id. Cloning uses the second map to get the name
 * and instantiates from it, so an object that LoadTemplate did not make is refused.
 */
#include "engine/core/template_object.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct Templates {
    std::map<std::string, Ref<Object>, std::less<>> byPrefab;
    std::map<uint64_t, std::string> prefabById;   // keyed by the template's instance id
};

// Slot in the high half, generation in the low: slot 3, generation 2 gives 12884901890. With the
// generation included, a later object in the same slot is not taken for the template.
uint64_t Key(InstanceId id) { return (static_cast<uint64_t>(id.slot) << 32) | id.generation; }

Templates& T() {
    static Templates templates = [] {
        // Registered on first use, inside the static's initialiser, so it happens once. The lambda
        // calls T() only when it runs, after initialisation has finished.
        RegisterReset([] { T() = Templates{}; });
        return Templates{};
    }();
    return templates;
}

const std::string* PrefabOf(const Object* object) {
    if (object == nullptr) return nullptr;
    const auto& ids = T().prefabById;
    auto it = ids.find(Key(object->Id()));
    return it != ids.end() ? &it->second : nullptr;
}

} // namespace

Object* LoadTemplate(std::string_view prefab) {
    Templates& t = T();
    if (auto it = t.byPrefab.find(prefab); it != t.byPrefab.end()) {
        // A template that has been destroyed falls through and is built again, and its entry is
        // overwritten below.
        if (Object* existing = it->second.Get(); existing != nullptr && !existing->IsDestroyed()) return existing;
    }
    if (!HasPrefab(prefab)) {
        Log::Error("LoadTemplate: no template named '" + std::string(prefab) + "'");
        return nullptr;
    }
    Object* root = nullptr;
    // Inactive before the batch ends, so no component of the template wakes.
    ConstructBatch([&] {
        root = Instantiate(prefab);
        if (root != nullptr) root->SetActive(false);
    });
    if (root == nullptr) return nullptr;
    // Needed because the maps outlive scene loads: without it, a Single load would destroy the
    // template along with the scene it was built in.
    DontDestroyOnLoad(root);
    t.byPrefab[std::string(prefab)] = root;
    t.prefabById[Key(root->Id())] = std::string(prefab);
    return root;
}

bool IsTemplate(const Object* object) { return PrefabOf(object) != nullptr; }

std::string TemplatePrefab(const Object* object) {
    const std::string* prefab = PrefabOf(object);
    return prefab != nullptr ? *prefab : std::string();
}

Object* Clone(const Object& original, Transform* parent) {
    const std::string* prefab = PrefabOf(&original);
    if (prefab == nullptr) {
        Log::Error("Clone: '" + original.Name() + "' is not a template");
        return nullptr;
    }
    return Instantiate(*prefab, parent);
}

Object* Clone(const Object& original, const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
    const std::string* prefab = PrefabOf(&original);
    if (prefab == nullptr) {
        Log::Error("Clone: '" + original.Name() + "' is not a template");
        return nullptr;
    }
    return Instantiate(*prefab, position, rotation, parent);
}

} // namespace engine
