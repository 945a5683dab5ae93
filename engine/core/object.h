// engine/core/object.h - a scene object: name, tag, layer, active flag,
// transform and an ordered list of components.
//
// Objects are created and owned by the world (engine::CreateObject,
// engine::Instantiate, a scene builder); everyone else holds Object* for the
// current frame or Ref<Object> across frames.
//
//   engine::Object* go = engine::CreateObject("Game");
//   Game* game = go->AddComponent<Game>();
//   go->SendMessage("OnGetFocus", engine::Receiver::Required);
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class Component;

// Whether a named message must reach at least one receiver (else: error line).
enum class Receiver { Optional, Required };

// Named layers used by ray casts; 0 is "Default".
inline constexpr int kLayerCount = 32;

namespace detail {
enum PassBits : uint8_t { kPassUpdate = 1, kPassLateUpdate = 2, kPassGui = 4 };
template <class T> constexpr uint8_t PassesOf() {
    uint8_t bits = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) bits |= kPassUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) bits |= kPassLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>) bits |= kPassGui;
    return bits;
}
template <class T> constexpr int OrderOf() {
    if constexpr (requires { T::kExecutionOrder; }) return T::kExecutionOrder;
    else return 0;
}
// Component construction: the base constructor picks up the object being built.
void BeginConstruct(Object* object);
void EndConstruct();
void Adopt(Object* object, std::unique_ptr<Component> component, uint8_t passes, int order, uint32_t classId);

// Component lookups by class: every class that is added or looked up by gets
// a small number, and whether one class is a kind of another (itself, a
// class derived from it, or one that also derives from it) is decided once
// per pair, by a dynamic_cast of the first component of that class a lookup
// meets. Lookups then compare numbers, not type names.
uint32_t NewClassId();
template <class T> uint32_t ClassId() {
    static const uint32_t id = NewClassId();
    return id;
}
uint32_t ClassOf(const Component& component);
using KindTest = bool (*)(const Component*);
bool IsKind(const Component& component, uint32_t kind, KindTest test);
template <class T> bool IsA(const Component& component, uint32_t kind) {
    return IsKind(component, kind, [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
}
template <class T> T* As(Component* component) {
    if constexpr (requires { static_cast<T*>(std::declval<Component*>()); }) return static_cast<T*>(component);
    else return dynamic_cast<T*>(component);   // an interface beside Component
}
} // namespace detail

// The component as a T (itself, a class derived from T, or one that also
// derives from T), else null: a dynamic_cast decided by class as the lookups
// are, for walks over Components().
template <class T> [[nodiscard]] T* ComponentCast(Component* component) {
    if (component == nullptr || !detail::IsA<T>(*component, detail::ClassId<T>())) return nullptr;
    return detail::As<T>(component);
}
template <class T> [[nodiscard]] const T* ComponentCast(const Component* component) {
    return ComponentCast<T>(const_cast<Component*>(component));   // read only, as a const dynamic_cast
}

class Object {
public:
    explicit Object(std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] InstanceId Id() const { return id_; }
    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return *tag_; }
    void SetTag(std::string_view tag);
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return *tag_ == tag; }
    [[nodiscard]] int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // active flag: the object runs only while it and all its parents are active
    [[nodiscard]] bool ActiveSelf() const { return active_; }
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    [[nodiscard]] Transform& GetTransform() { return transform_; }
    [[nodiscard]] const Transform& GetTransform() const { return transform_; }
    [[nodiscard]] int SceneHandle() const { return scene_; }
    [[nodiscard]] bool IsDestroyed() const { return destroyPending_; }   // marked for destruction

    // components
    template <class T, class... Args> T* AddComponent(Args&&... args);
    template <class T> [[nodiscard]] T* GetComponent() const;
    template <class T> [[nodiscard]] std::vector<T*> GetComponents() const;
    // Itself first, then its children depth first.
    template <class T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Itself first, then its parents up to the root.
    template <class T> [[nodiscard]] T* GetComponentInParent() const;
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // named messages: synchronously, in component order, to every component of
    // this object that receives the name (BroadcastMessage: down the hierarchy too).
    // Inactive objects receive nothing.
    void SendMessage(std::string_view name, Receiver receiver = Receiver::Optional);
    void SendMessage(std::string_view name, const std::any& argument, Receiver receiver = Receiver::Optional);
    void BroadcastMessage(std::string_view name, Receiver receiver = Receiver::Optional);
    void BroadcastMessage(std::string_view name, const std::any& argument, Receiver receiver = Receiver::Optional);

private:
    friend class Lifecycle;         // activity, components, destruction
    friend class SceneMembership;   // the scene it belongs to
    bool Deliver(std::string_view name, const std::any& argument, bool down);

    std::string name_;
    const std::string* tag_;          // one copy of each tag, shared by every object that has it
    int layer_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = true;   // active_ and every parent's; kept as they change
    bool destroyPending_ = false;
    bool keepAcrossLoads_ = false;
    int scene_ = 0;
    uint64_t sequence_ = 0;           // creation order
    InstanceId id_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

// --- templates ----------------------------------------------------------------

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a class derived from engine::Component");
    detail::BeginConstruct(this);
    std::unique_ptr<T> component;
    try {
        component = std::make_unique<T>(std::forward<Args>(args)...);
    } catch (...) {
        detail::EndConstruct();
        throw;
    }
    detail::EndConstruct();
    T* raw = component.get();
    detail::Adopt(this, std::move(component), detail::PassesOf<T>(), detail::OrderOf<T>(), detail::ClassId<T>());
    return raw;
}

template <class T>
T* Object::GetComponent() const {
    const uint32_t kind = detail::ClassId<T>();
    for (const auto& c : components_) {
        if (detail::IsA<T>(*c, kind)) return detail::As<T>(c.get());
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    const uint32_t kind = detail::ClassId<T>();
    for (const auto& c : components_) {
        if (detail::IsA<T>(*c, kind)) out.push_back(detail::As<T>(c.get()));
    }
    return out;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.Children()) {
        if (T* t = child->GetObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveInHierarchy()) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.Children()) {
        for (T* t : child->GetObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    }
    return out;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->Parent()) {
        if (T* found = t->GetObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

} // namespace engine
