// engine/core/world_internal.h - how the parts of the world reach each other.
//
// Not for use outside engine/core. The world (engine/core/world.h) is split
// by concern, one file each:
//   instance_table.cpp  slots and generations: ids are given, resolved and retired
//   lifecycle.cpp       objects and components: creation, Awake / OnEnable /
//                       OnDisable, destruction, the end-of-frame sweep
//   scenes.cpp          the scene registry, load and unload requests, loaded scenes
//   templates.cpp       prefabs and Instantiate
//   frame.cpp           StepFrame: the frame hooks, the per-frame passes, the waits
//   world.cpp           ResetWorld, which clears every part
// Each reaches into objects and components through a friend class of its own
// (Lifecycle, SceneMembership, FramePasses), and only for what it changes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class Component;
class Object;

// --- instance table (instance_table.cpp) ----------------------------------------

namespace detail {
InstanceId RegisterInstance(void* target, bool isObject);
void UnregisterInstance(InstanceId id);            // ignores stale ids
InstanceId RegisterObject(Object* object);
// Every live id goes stale; slots are reused, generations keep counting, so a
// Ref from before never resolves to an instance made after.
void ForgetInstances();
} // namespace detail

// --- lifecycle (lifecycle.cpp) -------------------------------------------------

namespace detail {
// Component construction: the base constructor picks up the object being built.
Object* ConstructingObject();
void RefreshHierarchy(Object* object);             // an object's active flag changed
void HierarchyMoved(Object* object);               // an object got another parent
uint64_t NextSequence();                           // the creation number the next object or component gets
void RefreshComponent(Component* component);       // a component's enabled flag changed
void SetApplicationPausedFlag(bool paused);        // application.cpp
} // namespace detail

class Lifecycle {
public:
    static Object* Create(std::string name);       // a new root, owned by the world
    static void Adopt(Object* o, std::unique_ptr<Component> component, uint8_t passes, int order, uint32_t classId);
    static void MarkDestroy(Object* o);
    static void MarkComponent(Component* c);
    // Destroys an object and its children now: hooks, then the memory.
    static void DestroyNow(Object* o);
    static void SweepDestroyed();                  // end of frame
    static void Pause(bool paused);
    static void FlushBatch();                      // Awake for a finished construction batch
    // ResetWorld: every object goes (with its hooks), then the state is cleared.
    static void DestroyAll();
    static void Forget();
    static bool InHierarchyOrder(const Object& a, const Object& b);   // world.h
    static bool InCreationOrder(const Component& a, const Component& b);

private:
    static bool Runs(const Component* c);
    static void Wake(Component* c);
    static void Refresh(Component* c);
    // Brings the cached activity of an object and its children up to date
    // (and with it their components' places on the pass lists); no hooks.
    static void UpdateActivity(Object* o);
    static void RefreshHierarchy(Object* o);
    static void Retire(Component* c);
    static void DestroyComponentNow(Component* c);
    friend void detail::RefreshHierarchy(Object*);
    friend void detail::RefreshComponent(Component*);
    friend void detail::HierarchyMoved(Object*);
};

// --- scenes (scenes.cpp) ---------------------------------------------------------

class SceneMembership {
public:
    // Puts an object and its children into a scene.
    static void Set(Object* o, int scene);
    // Moves a root and its children to the objects kept across loads.
    static void Keep(Object* o);
};

namespace detail {
int SceneForNewObject();                           // the scene being built, else the active one
void ProcessSceneRequests();                       // the frame's load step
void ForgetScenes();
} // namespace detail

// --- templates (templates.cpp) ---------------------------------------------------

namespace detail {
void ForgetTemplates();
} // namespace detail

// --- the frame (frame.cpp) -------------------------------------------------------

// The pass lists hold only what runs (enabled, awake, active in the
// hierarchy, not marked for destruction): the lists of the passes a
// component overrides, and the start list while it has not started. The
// lifecycle tells them whenever one of those flags changes.
class FramePasses {
public:
    static void Track(Component* c);               // onto or off the lists as it runs or not
    static void Unlist(Component* c);              // off every list for good
    static void RunStarts();
    enum class Pass { Update, Late, Gui };
    static void Run(Pass pass);
    static void Forget();
};

namespace detail {
uint64_t NextRoutineId();
void StopWaits();                                  // every waiting routine is stopped and forgotten
} // namespace detail

} // namespace engine
