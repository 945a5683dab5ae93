// Scenes: the registry of buildable scenes, load and unload requests (taken
// in the frame's load step), the loaded scenes and the active one, and the
// objects kept across loads.
#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/core/world_internal.h"

namespace engine {
namespace {

// Scene handles count up from 1, so -1 never matches a loaded scene and UnloadNow passes these
// objects by.
constexpr int kKeptScene = -1;    // handle of the objects kept across loads

struct SceneRecord {
    int handle = 0;
    int buildIndex = -1;
    std::string name;
};

struct SceneEntry {
    int buildIndex = -1;
    std::string name;
    SceneBuilder build;
};

struct LoadRequest {
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<SceneLoad> op;
    bool processed = false;
};

struct UnloadRequest {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
};

struct SceneState {
    std::vector<SceneEntry> registry;
    std::vector<SceneRecord> loaded;
    int activeScene = 0;
    int nextSceneHandle = 1;
    // Handle of the scene whose builder is running, 0 outside a build. Since handles start at 1, 0
    // can stand for "none" here and in activeScene.
    int buildingScene = 0;
    std::vector<LoadRequest> loads;
    std::vector<UnloadRequest> unloads;
    bool firstLoadDone = false;
    std::vector<std::function<void(const Scene&, LoadSceneMode)>> sceneLoaded;
};

SceneState& S() {
    static SceneState state;
    return state;
}

// Start-up hooks are module wiring: they run before the first load of every world.
std::vector<std::function<void()>>& BeforeFirstLoadHooks() {
    // Kept outside SceneState so that ForgetScenes, which replaces that whole struct, leaves the
    // hooks registered.
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

// The pointer goes into the loaded vector, so it holds only until a scene is added or removed.
SceneRecord* FindLoaded(int handle) {
    for (SceneRecord& s : S().loaded) {
        if (s.handle == handle) return &s;
    }
    return nullptr;
}

Scene ToScene(const SceneRecord& r) { return Scene{r.handle, r.buildIndex, r.name}; }

// Objects made outside any scene (tests, tools) go into an untitled scene.
int EnsureActiveScene() {
    SceneState& s = S();
    if (s.activeScene != 0 && FindLoaded(s.activeScene)) return s.activeScene;
    // The active handle is 0 or stale here; the scene loaded longest takes over before a new one
    // is made.
    if (!s.loaded.empty()) {
        s.activeScene = s.loaded.front().handle;
        return s.activeScene;
    }
    SceneRecord r{s.nextSceneHandle++, -1, ""};
    s.loaded.push_back(r);
    s.activeScene = r.handle;
    return r.handle;
}

const SceneEntry* FindEntry(int buildIndex) {
    for (const SceneEntry& e : S().registry) {
        if (e.buildIndex == buildIndex) return &e;
    }
    return nullptr;
}

const SceneEntry* FindEntry(std::string_view name) {
    for (const SceneEntry& e : S().registry) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

// The caller has already checked entry for null. The request stores the build index, not the
// pointer, because RegisterScene can move or erase registry entries before the load step looks the
// scene up again.
std::shared_ptr<SceneLoad> Request(const SceneEntry* entry, LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoad>();
    S().loads.push_back({entry->buildIndex, mode, op, false});
    return op;
}

void UnloadNow(int handle) {
    SceneState& s = S();
    // Roots are gathered first, so that no object is destroyed while the walk over all objects is
    // still reading them.
    std::vector<Object*> roots;
    for (Object* o : AllObjects(true)) {
        if (o->SceneHandle() == handle && !o->GetTransform().Parent()) roots.push_back(o);
    }
    for (Object* root : roots) Lifecycle::DestroyNow(root);
    s.loaded.erase(std::remove_if(s.loaded.begin(), s.loaded.end(),
                                  [handle](const SceneRecord& r) { return r.handle == handle; }),
                   s.loaded.end());
    // With scenes 1, 2 and 3 loaded and 2 active, unloading 2 makes 1 active. Unloading the last
    // scene leaves 0, and EnsureActiveScene makes a scene when one is next needed.
    if (s.activeScene == handle) s.activeScene = s.loaded.empty() ? 0 : s.loaded.front().handle;
}

void PerformLoad(const LoadRequest& request) {
    SceneState& s = S();
    const SceneEntry* entry = FindEntry(request.buildIndex);
    if (!entry) return;
    if (!s.firstLoadDone) {
        // Set before the hooks run, so they run once until ForgetScenes clears the flag. The list
        // is copied because a hook may add another, which would otherwise disturb the loop.
        s.firstLoadDone = true;
        auto hooks = BeforeFirstLoadHooks();
        for (auto& hook : hooks) hook();
    }
    if (request.mode == LoadSceneMode::Single) {
        // Handles are copied out because UnloadNow erases from the loaded vector. With 1 and 2
        // loaded, a Single load unloads both and the new scene gets handle 3; handles are not
        // reused within a world.
        std::vector<int> handles;
        for (const SceneRecord& r : s.loaded) handles.push_back(r.handle);
        for (int h : handles) UnloadNow(h);
    }
    SceneRecord record{s.nextSceneHandle++, entry->buildIndex, entry->name};
    s.loaded.push_back(record);
    // An additive load leaves the active scene alone unless there is none.
    if (request.mode == LoadSceneMode::Single || s.activeScene == 0) s.activeScene = record.handle;
    // A copy, because the builder may call RegisterScene, which can erase or move the entry while
    // its function is still running.
    SceneBuilder build = entry->build;
    // From here until the reset to 0 below, SceneForNewObject gives new objects to this scene,
    // even in an additive load where another scene is active.
    s.buildingScene = record.handle;
    // A std::exception from the builder is logged and goes no further: the scene stays in the
    // loaded list with whatever was built, the listeners still run and buildingScene still returns
    // to 0.
    try {
        ConstructBatch([&] { build(); });
    } catch (const std::exception& e) {
        Log::Error("LoadScene: building '" + record.name + "' failed: " + e.what());
    }
    s.buildingScene = 0;
    // Listeners run after buildingScene is cleared, so objects they create join the active scene.
    // The copy lets a listener register another, which first hears of the next load.
    auto listeners = s.sceneLoaded;
    for (auto& l : listeners) l(ToScene(record), request.mode);
}

} // namespace

// --- membership ---------------------------------------------------------------------

void SceneMembership::Set(Object* o, int scene) {
    // The handle is stored on each object, so the whole subtree has to be rewritten; otherwise
    // children would still count as part of the old scene.
    o->scene_ = scene;
    for (Transform* child : o->GetTransform().Children()) Set(&child->GetObject(), scene);
}

void SceneMembership::Keep(Object* o) {
    o->keepAcrossLoads_ = true;
    Set(o, kKeptScene);
}

void DontDestroyOnLoad(Object* object) {
    if (!object) return;
    // Keeping a child keeps its whole tree, since membership is changed from the root down.
    SceneMembership::Keep(&object->GetTransform().Root().GetObject());
}

// --- the registry ---------------------------------------------------------------------

void RegisterScene(int buildIndex, std::string name, SceneBuilder build) {
    // Index and name are both unique. With (1, "a") and (2, "b") registered, adding (1, "b")
    // removes both and leaves a single entry.
    auto& registry = S().registry;
    registry.erase(std::remove_if(registry.begin(), registry.end(),
                                  [&](const SceneEntry& e) { return e.buildIndex == buildIndex || e.name == name; }),
                   registry.end());
    registry.push_back({buildIndex, std::move(name), std::move(build)});
}

int SceneCountInBuildSettings() { return static_cast<int>(S().registry.size()); }
bool IsSceneRegistered(std::string_view name) { return FindEntry(name) != nullptr; }
std::string SceneNameByBuildIndex(int buildIndex) {
    const SceneEntry* e = FindEntry(buildIndex);
    return e ? e->name : std::string();
}

// --- requests ---------------------------------------------------------------------------

std::shared_ptr<SceneLoad> LoadScene(int buildIndex, LoadSceneMode mode) {
    const SceneEntry* e = FindEntry(buildIndex);
    if (!e) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return nullptr;
    }
    return Request(e, mode);
}

std::shared_ptr<SceneLoad> LoadScene(std::string_view name, LoadSceneMode mode) {
    const SceneEntry* e = FindEntry(name);
    if (!e) {
        Log::Error("LoadScene: no scene named '" + std::string(name) + "'");
        return nullptr;
    }
    return Request(e, mode);
}

std::shared_ptr<AsyncOperation> UnloadScene(std::string_view name) {
    // The name is not looked up until the load step, so a scene loaded between this call and that
    // step can still be matched.
    auto op = std::make_shared<AsyncOperation>();
    S().unloads.push_back({std::string(name), op});
    return op;
}

// --- loaded scenes -------------------------------------------------------------------------

Scene ActiveScene() {
    SceneRecord* r = FindLoaded(S().activeScene);
    return r ? ToScene(*r) : Scene{};
}

bool SetActiveScene(const Scene& scene) {
    // Only the handle is compared; the name and build index in the passed Scene are ignored.
    if (!FindLoaded(scene.handle)) return false;
    S().activeScene = scene.handle;
    return true;
}

int LoadedSceneCount() { return static_cast<int>(S().loaded.size()); }

Scene LoadedSceneAt(int index) {
    auto& loaded = S().loaded;
    if (index < 0 || index >= static_cast<int>(loaded.size())) return Scene{};
    return ToScene(loaded[static_cast<size_t>(index)]);
}

Scene SceneByName(std::string_view name) {
    for (const SceneRecord& r : S().loaded) {
        if (r.name == name) return ToScene(r);
    }
    return Scene{};
}

std::vector<Object*> RootObjects(const Scene& scene) {
    std::vector<Object*> out;
    for (Object* o : AllObjects(true)) {
        if (o->SceneHandle() == scene.handle && !o->GetTransform().Parent()) out.push_back(o);
    }
    return out;
}

void OnSceneLoaded(std::function<void(const Scene&, LoadSceneMode)> listener) {
    S().sceneLoaded.push_back(std::move(listener));
}

void BeforeFirstSceneLoad(std::function<void()> hook) { BeforeFirstLoadHooks().push_back(std::move(hook)); }

// --- for the other parts of the world ---------------------------------------------------------

namespace detail {

int SceneForNewObject() {
    const SceneState& s = S();
    // The scene being built comes first. Outside a build this call can itself create the untitled
    // scene.
    return s.buildingScene != 0 ? s.buildingScene : EnsureActiveScene();
}

void ProcessSceneRequests() {
    SceneState& s = S();
    // Unloads go before loads, so an unload requested in the same frame as a load cannot hit the
    // new scene. Taking the list out first leaves requests made meanwhile for the next call.
    auto unloads = std::exchange(s.unloads, {});
    for (UnloadRequest& u : unloads) {
        // Iterates over a copy because UnloadNow erases from the original. The break limits a
        // request to one scene: if the same scene is loaded twice, two requests are needed. The
        // operation completes even when no name matches, so a waiting routine does not hang.
        for (const SceneRecord& r : std::vector<SceneRecord>(s.loaded)) {
            if (r.name == u.name) {
                UnloadNow(r.handle);
                break;
            }
        }
        u.op->Complete();
    }
    // Requests made while loading wait for the next frame.
    auto loads = std::exchange(s.loads, {});
    // Requests whose activation is held back go here and are looked at again on each call. Their
    // progress is set to 0.9 once, then stays there until the load is performed and Complete()
    // makes it 1.
    std::vector<LoadRequest> waiting;
    for (LoadRequest& request : loads) {
        if (!request.processed) {
            request.processed = true;
            request.op->SetProgress(0.9f);
        }
        if (!request.op->allowSceneActivation) {
            waiting.push_back(request);
            continue;
        }
        PerformLoad(request);
        request.op->Complete();
    }
    // By now s.loads holds only what was requested during this step. If A is held back while B
    // loads and requests C, the list becomes A, C, so older requests keep their place.
    for (LoadRequest& r : s.loads) waiting.push_back(r);
    s.loads = std::move(waiting);
}

// Also drops the scene registry and the listeners, which must be registered again, and restarts
// handles at 1. Scene values from before must not be used afterwards, as their handles can match
// new scenes.
void ForgetScenes() { S() = SceneState{}; }

} // namespace detail
} // namespace engine
