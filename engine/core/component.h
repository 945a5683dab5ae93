// engine/core/component.h - the base of every behaviour that lives on a scene object.
//
// The engine owns components; it calls their hooks in the order of
// engine/core/world.h (one frame). Hooks are public virtuals with empty
// defaults, and a class is put on the Update / LateUpdate / OnGUI lists only
// when it overrides that hook (checked when the component is added), so
// empty hooks cost nothing. Declare overrides in the public section.
//
// Lifecycle:
//   constructor  GetObject() already works here (a class-wide `instance` may be set)
//   Awake        once, when created (for a scene load or Instantiate: after the
//                whole batch is constructed); deferred until the object is first
//                active in the hierarchy
//   OnEnable     each time it becomes enabled and active
//   Start        before its first Update, in the frame's start step
//   Update, LateUpdate, OnGUI          each frame while enabled and active
//   OnApplicationPause(bool)           when the application pauses / resumes
//   OnDisable    each time it stops being enabled and active
//   OnDestroy    at the end of the frame in which it (or its object) was destroyed
//
// Per-class execution order: declare `static constexpr int kExecutionOrder = N;`
// (default 0). Lower runs first in every pass; equal order keeps creation order.
//
// Named messages: register what the component receives, in its constructor
// or in Awake, with Receive:
//   Receive("OnGetFocus", [this] { OnGetFocus(); });
//   Receive("OnAnimatorEvent", [this](const std::any& arg) { ... });
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class Object;
class Transform;
class Component;

namespace detail {
void ResumeRoutine(Routine::Handle handle, const std::shared_ptr<RoutineState>& state);
uint32_t ClassOf(const Component& component);
} // namespace detail

// Flags for authoring tools; the engine only keeps them.
enum class HideFlags : uint32_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,     // left out of built scenes
    DontUnloadUnusedAsset = 32,
};
[[nodiscard]] constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
[[nodiscard]] constexpr bool HasFlag(HideFlags set, HideFlags flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // lifecycle hooks (called by the engine only)
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // identity and place
    [[nodiscard]] InstanceId Id() const { return id_; }
    [[nodiscard]] Object& GetObject() const { return *object_; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] const std::string& Name() const;              // the object's name

    // enabled flag of this component; it runs only while also active in the hierarchy
    [[nodiscard]] bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const;
    [[nodiscard]] bool IsDestroyed() const { return destroyPending_; }   // marked for destruction

    // components of the same object (and its hierarchy)
    template <class T> [[nodiscard]] T* GetComponent() const;
    template <class T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> [[nodiscard]] T* GetComponentInParent() const;

    // named messages
    void Receive(std::string name, std::function<void(const std::any&)> handler);
    void Receive(std::string name, std::function<void()> handler);
    [[nodiscard]] bool Receives(std::string_view name) const;
    // Calls this component's handler; false when it has none.
    bool Deliver(std::string_view name, const std::any& argument);

    // routines
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    [[nodiscard]] int RunningRoutineCount() const;

    HideFlags hideFlags = HideFlags::None;

    // class-wide order of the per-frame passes (from kExecutionOrder)
    [[nodiscard]] int ExecutionOrder() const { return order_; }

private:
    friend class Lifecycle;       // lifecycle flags, creation and destruction
    friend class FramePasses;     // pass lists and the started flag
    friend void detail::ResumeRoutine(Routine::Handle, const std::shared_ptr<detail::RoutineState>&);
    friend uint32_t detail::ClassOf(const Component&);

    struct Running {
        Routine routine;
        std::shared_ptr<detail::RoutineState> state;
    };
    // What few components have, made when the first is added: most
    // components receive no message and run no routine.
    struct Extras {
        std::vector<std::pair<std::string, std::function<void(const std::any&)>>> receivers;
        std::vector<std::unique_ptr<Running>> routines;
    };
    Extras& MadeExtras();
    void PruneRoutines();
    void ResumeTop(Running& running);

    Object* object_;
    InstanceId id_;
    uint64_t sequence_ = 0;           // creation order, ties the execution order
    int order_ = 0;
    uint32_t classId_ = 0;            // its class, for lookups by class
    uint8_t passes_ = 0;              // which per-frame lists it is on
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;       // OnEnable ran without a matching OnDisable
    bool destroyPending_ = false;
    bool listed_ = false;             // on the lists of its passes (it runs)
    bool waitingStart_ = false;       // on the start list (it runs, not started yet)
    std::unique_ptr<Extras> extras_;
};

} // namespace engine

#include "engine/core/object.h"

namespace engine {
inline uint32_t detail::ClassOf(const Component& component) { return component.classId_; }
template <class T> T* Component::GetComponent() const { return object_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return object_->GetComponentInParent<T>(); }
} // namespace engine
