// engine/core/world.h - the world: objects, scenes, templates and the frame.
//
// One frame (StepFrame), in this order:
//   1. the host has handed over input; time advances by the step; the input,
//      web-request, permission and advertisement hooks run (FrameHook, in its order)
//   2. scene loads requested in the previous frame take effect
//   3. Start for components that have not started
//   4. (gesture recognisers are components with an early execution order)
//   5. Update for every active component
//   6. routines waiting for the next frame, for time or for a condition resume
//   7. LateUpdate
//   8. the GUI pass: OnGUI, after the GUI-begin and canvas hooks, before GUI-end
//   9. the cameras draw (their post-render listeners run), then the host
//      draws (its hook; the headless host draws nothing)
//  10. end of frame: EndOfFrame routines resume; destroyed objects are removed
//
//   engine::RegisterScene(2, "park", BuildPark);
//   engine::LoadScene(2);            // takes effect in the next frame
//   engine::StepFrame(1.0f / 60);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

// --- objects ------------------------------------------------------------------

// A new active object at the origin, in the scene being built (inside a scene
// builder) or else in the active scene.
Object* CreateObject(std::string name = "Object", Transform* parent = nullptr);

// Marks the object and its children; they are removed at the end of the frame
// (after `delay` seconds of scaled time when given).
void Destroy(Object* object, float delay = 0.0f);
void Destroy(Component* component);
// Keeps a root object (and its children) across single scene loads.
void DontDestroyOnLoad(Object* object);

// Hierarchy order: roots in creation order, each followed by its children
// depth first in sibling order. True when `a` comes before `b`.
[[nodiscard]] bool InHierarchyOrder(const Object& a, const Object& b);

// Finds search the loaded scenes in creation order; inactive objects are
// skipped unless asked for. Each walks every object: what a frame needs
// often is held where it is registered instead.
[[nodiscard]] Object* Find(std::string_view name);
[[nodiscard]] Object* FindWithTag(std::string_view tag);
[[nodiscard]] std::vector<Object*> FindObjectsWithTag(std::string_view tag);
[[nodiscard]] std::vector<Object*> AllObjects(bool includeInactive = true);
template <class T> [[nodiscard]] T* FindObjectOfType(bool includeInactive = false);
template <class T> [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false);
// The searches of every object made since ResetWorld (each call above
// counts one; so do the engine's own, as a scene unloads).
[[nodiscard]] uint64_t WorldSearchCount();

// The order of FindObjectsOfType: objects in creation order, each object's
// components in their order. True when `a` comes before `b`.
[[nodiscard]] bool InCreationOrder(const Component& a, const Component& b);

// --- templates (prefabs) ------------------------------------------------------

// A template builds a fresh object tree and returns its root. Names are free
// text; templates loaded "by resource path" use the path as their name.
using PrefabBuilder = std::function<Object*()>;
void RegisterPrefab(std::string name, PrefabBuilder build);
[[nodiscard]] bool HasPrefab(std::string_view name);
// Builds the template, parents it, runs Awake (and OnEnable) of every new
// component, then returns the root. Null with an error line for an unknown name.
Object* Instantiate(std::string_view prefab, Transform* parent = nullptr);
// The same at a world position and rotation.
Object* Instantiate(std::string_view prefab, const glm::vec3& position, const glm::quat& rotation,
                    Transform* parent = nullptr);

// Runs `build` as one construction batch: components made inside get Awake and
// OnEnable only after it returns, in creation order (scene loads use this).
void ConstructBatch(const std::function<void()>& build);

// --- scenes -------------------------------------------------------------------

using SceneBuilder = std::function<void()>;
enum class LoadSceneMode { Single, Additive };

struct Scene {
    int handle = 0;            // 0 = no scene
    int buildIndex = -1;
    std::string name;
    [[nodiscard]] bool IsValid() const { return handle != 0; }
};

// A scene load in progress. Progress reaches 0.9 once the load has been
// processed; it completes when scene activation is allowed.
class SceneLoad : public AsyncOperation {
public:
    bool allowSceneActivation = true;
};

void RegisterScene(int buildIndex, std::string name, SceneBuilder build);
[[nodiscard]] int SceneCountInBuildSettings();
[[nodiscard]] bool IsSceneRegistered(std::string_view name);
[[nodiscard]] std::string SceneNameByBuildIndex(int buildIndex);   // "" when none

// Requests take effect in the next frame's load step. An unknown scene logs
// an error and returns null.
std::shared_ptr<SceneLoad> LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<SceneLoad> LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<AsyncOperation> UnloadScene(std::string_view name);

[[nodiscard]] Scene ActiveScene();
bool SetActiveScene(const Scene& scene);
[[nodiscard]] int LoadedSceneCount();
[[nodiscard]] Scene LoadedSceneAt(int index);
[[nodiscard]] Scene SceneByName(std::string_view name);           // a loaded scene, or invalid
[[nodiscard]] std::vector<Object*> RootObjects(const Scene& scene);

// Called after every scene load (the scene and how it was loaded).
void OnSceneLoaded(std::function<void(const Scene&, LoadSceneMode)> listener);
// Runs before the first scene load of the world, and again before the first
// load after every ResetWorld. Module wiring: registered once (from a static
// initialiser), never forgotten.
void BeforeFirstSceneLoad(std::function<void()> hook);

// --- the frame ----------------------------------------------------------------

// Runs one frame of `deltaTime` seconds (unscaled).
void StepFrame(float deltaTime);

// The engine modules' hooks, in the order they run. Each module takes its
// own place, so the order is this list and never the link or start-up order.
// Module wiring, not game code: set once at start-up, kept across ResetWorld.
enum class FrameHook {
    Input,          // step 1: the input the host handed over becomes this frame's
    WebRequests,    // step 1: transfers are polled; finished requests complete
    Permissions,    // step 1: answers to permissions asked before this frame arrive
    Advertisements, // step 1: videos whose time is up report their results
    GuiBegin,       // step 8: the display list opens, empty
    Canvases,       // step 8: the retained UI is recorded, under the controls
    GuiEnd,         // step 8: after OnGUI, the display list closes
    Cameras,        // step 9: every enabled camera draws; its post-render listeners run
    Draw,           // step 9: the host draws
};
// Puts `hook` at its place (null: none) and returns the one it replaces.
std::function<void()> SetFrameHook(FrameHook place, std::function<void()> hook);

// Tells every active component that the application pauses (true) or resumes.
void SetApplicationPaused(bool paused);

// Destroys every object at once, forgets scenes, templates, routines and
// pending loads, resets time, random and the log, and runs every registered
// reset (engine/core/reset.h). Tests start from here.
void ResetWorld();

// --- templates ----------------------------------------------------------------

template <class T>
T* FindObjectOfType(bool includeInactive) {
    for (Object* o : AllObjects(includeInactive)) {
        if (o->IsDestroyed()) continue;
        if (!includeInactive && !o->ActiveInHierarchy()) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Object* o : AllObjects(includeInactive)) {
        if (o->IsDestroyed()) continue;
        if (!includeInactive && !o->ActiveInHierarchy()) continue;
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

} // namespace engine
