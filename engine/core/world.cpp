// The world: every object, component, scene, template and waiting routine,
// and the frame that drives them.
#include "engine/core/world.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "engine/core/time.h"
#include "engine/core/random.h"

namespace engine {

namespace detail {
void SetApplicationPausedFlag(bool paused);   // application.cpp
} // namespace detail

// --- state ----------------------------------------------------------------------

namespace {

constexpr int kKeptScene = -1;    // handle of the objects kept across loads

struct Slot {
    void* target = nullptr;
    bool isObject = false;
    uint32_t generation = 1;
};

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

struct Wait {
    detail::WaitKind kind;
    Routine::Handle handle;
    std::shared_ptr<detail::RoutineState> state;
    int frame = 0;
    double target = 0.0;
    std::function<bool()> predicate;
};

struct DelayedDestroy {
    Ref<Object> object;
    double at = 0.0;
};

struct WorldState {
    std::vector<Slot> slots{Slot{}};        // slot 0 is never used
    std::vector<uint32_t> freeSlots;
    std::vector<std::unique_ptr<Object>> objects;   // creation order
    uint64_t nextSequence = 1;

    // per-frame lists, sorted by (order, sequence)
    std::vector<Component*> updateList, lateList, guiList;
    std::vector<Component*> unstarted;

    // construction batches
    int batchDepth = 0;
    std::vector<Component*> batch;
    std::vector<Object*> constructing;

    std::vector<Object*> destroyQueue;
    std::vector<DelayedDestroy> delayedDestroys;

    // scenes
    std::vector<SceneEntry> registry;
    std::vector<SceneRecord> loaded;
    int activeScene = 0;
    int nextSceneHandle = 1;
    int buildingScene = 0;
    std::vector<LoadRequest> loads;
    std::vector<UnloadRequest> unloads;
    bool firstLoadDone = false;
    std::vector<std::function<void(const Scene&, LoadSceneMode)>> sceneLoaded;

    std::map<std::string, PrefabBuilder, std::less<>> prefabs;

    // routines
    std::vector<Wait> frameWaits;
    std::vector<Wait> endWaits;
    uint64_t nextRoutineId = 1;
};

WorldState& W() {
    static WorldState state;
    return state;
}

// Module wiring survives ResetWorld, so it lives apart from the world.
std::map<FramePoint, std::vector<std::function<void()>>>& Hooks() {
    static std::map<FramePoint, std::vector<std::function<void()>>> hooks;
    return hooks;
}

// Start-up hooks are module wiring too: they run before the first load of every world.
std::vector<std::function<void()>>& BeforeFirstLoadHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

void RunHooks(FramePoint point) {
    auto& hooks = Hooks();
    auto it = hooks.find(point);
    if (it == hooks.end()) return;
    for (size_t i = 0; i < it->second.size(); ++i) it->second[i]();
}

InstanceId Register(void* target, bool isObject) {
    WorldState& w = W();
    uint32_t index;
    if (!w.freeSlots.empty()) {
        index = w.freeSlots.back();
        w.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(w.slots.size());
        w.slots.push_back(Slot{});
    }
    Slot& slot = w.slots[index];
    slot.target = target;
    slot.isObject = isObject;
    return InstanceId{index, slot.generation};
}

void Unregister(InstanceId id) {
    WorldState& w = W();
    if (id.slot == 0 || id.slot >= w.slots.size()) return;
    Slot& slot = w.slots[id.slot];
    if (slot.generation != id.generation) return;
    slot.target = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    w.freeSlots.push_back(id.slot);
}

bool RunsBefore(const Component* a, const Component* b);

void InsertSorted(std::vector<Component*>& list, Component* c) {
    list.insert(std::upper_bound(list.begin(), list.end(), c, RunsBefore), c);
}

void EraseFrom(std::vector<Component*>& list, Component* c) {
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
}

SceneRecord* FindLoaded(int handle) {
    for (SceneRecord& s : W().loaded) {
        if (s.handle == handle) return &s;
    }
    return nullptr;
}

Scene ToScene(const SceneRecord& r) { return Scene{r.handle, r.buildIndex, r.name}; }

// Objects made outside any scene (tests, tools) go into an untitled scene.
int EnsureActiveScene() {
    WorldState& w = W();
    if (w.activeScene != 0 && FindLoaded(w.activeScene)) return w.activeScene;
    if (!w.loaded.empty()) {
        w.activeScene = w.loaded.front().handle;
        return w.activeScene;
    }
    SceneRecord r{w.nextSceneHandle++, -1, ""};
    w.loaded.push_back(r);
    w.activeScene = r.handle;
    return r.handle;
}

const SceneEntry* FindEntry(int buildIndex) {
    for (const SceneEntry& e : W().registry) {
        if (e.buildIndex == buildIndex) return &e;
    }
    return nullptr;
}

const SceneEntry* FindEntry(std::string_view name) {
    for (const SceneEntry& e : W().registry) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

} // namespace

// The friend through which the world reaches into objects and components.
class World {
public:
    static bool Before(const Component* a, const Component* b) {
        if (a->order_ != b->order_) return a->order_ < b->order_;
        return a->sequence_ < b->sequence_;
    }

    static bool Runs(const Component* c) {
        return !c->destroyPending_ && c->enabled_ && c->awoken_ && c->object_->ActiveInHierarchy();
    }

    static void Wake(Component* c) {
        if (c->awoken_ || c->destroyPending_) return;
        if (!c->object_->ActiveInHierarchy()) return;    // Awake waits for the first activation
        c->awoken_ = true;
        c->Awake();
        Refresh(c);
    }

    // Calls OnEnable / OnDisable when the component's running state changed.
    static void Refresh(Component* c) {
        const bool shouldRun = Runs(c);
        if (shouldRun && !c->enableCalled_) {
            c->enableCalled_ = true;
            c->OnEnable();
        } else if (!shouldRun && c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
    }

    static void RefreshHierarchy(Object* o) {
        const bool active = o->ActiveInHierarchy();
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (active && !c->awoken_) {
                Wake(c);
            } else {
                Refresh(c);
            }
        }
        for (size_t i = 0; i < o->transform_.children_.size(); ++i) {
            RefreshHierarchy(&o->transform_.children_[i]->GetObject());
        }
    }

    static void Adopt(Object* o, std::unique_ptr<Component> component, uint8_t passes, int order) {
        WorldState& w = W();
        Component* c = component.get();
        c->id_ = Register(c, false);
        c->sequence_ = w.nextSequence++;
        c->order_ = order;
        c->passes_ = passes;
        o->components_.push_back(std::move(component));
        if (passes & detail::kPassUpdate) InsertSorted(w.updateList, c);
        if (passes & detail::kPassLateUpdate) InsertSorted(w.lateList, c);
        if (passes & detail::kPassGui) InsertSorted(w.guiList, c);
        InsertSorted(w.unstarted, c);
        if (w.batchDepth > 0) {
            w.batch.push_back(c);
        } else {
            Wake(c);
        }
    }

    static void MarkDestroy(Object* o) {
        if (o->destroyPending_) return;
        o->destroyPending_ = true;
        for (auto& c : o->components_) c->destroyPending_ = true;
        W().destroyQueue.push_back(o);
        for (Transform* child : o->transform_.children_) MarkDestroy(&child->GetObject());
    }

    // Runs the last hooks of one component and takes it off every list.
    static void Retire(Component* c) {
        WorldState& w = W();
        c->destroyPending_ = true;
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
        c->StopAllRoutines();
        EraseFrom(w.updateList, c);
        EraseFrom(w.lateList, c);
        EraseFrom(w.guiList, c);
        EraseFrom(w.unstarted, c);
        EraseFrom(w.batch, c);
        Unregister(c->id_);
    }

    // Destroys an object and its children now: hooks, then the memory.
    static void DestroyNow(Object* o) {
        WorldState& w = W();
        o->destroyPending_ = true;
        // Children first, so that a parent's OnDestroy still finds its transform whole.
        while (!o->transform_.children_.empty()) {
            DestroyNow(&o->transform_.children_.back()->GetObject());
        }
        for (size_t i = 0; i < o->components_.size(); ++i) Retire(o->components_[i].get());
        o->transform_.DetachFromParent();
        Unregister(o->id_);
        w.destroyQueue.erase(std::remove(w.destroyQueue.begin(), w.destroyQueue.end(), o), w.destroyQueue.end());
        w.constructing.erase(std::remove(w.constructing.begin(), w.constructing.end(), o), w.constructing.end());
        auto it = std::find_if(w.objects.begin(), w.objects.end(), [o](const auto& p) { return p.get() == o; });
        if (it != w.objects.end()) {
            std::unique_ptr<Object> doomed = std::move(*it);
            w.objects.erase(it);
        }
    }

    static void DestroyComponentNow(Component* c) {
        Object* o = c->object_;
        Retire(c);
        auto& list = o->components_;
        auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
        if (it != list.end()) {
            std::unique_ptr<Component> doomed = std::move(*it);
            list.erase(it);
        }
    }

    static void SetScene(Object* o, int scene) {
        o->scene_ = scene;
        for (Transform* child : o->transform_.children_) SetScene(&child->GetObject(), scene);
    }

    static void SetKeep(Object* o) {
        o->keepAcrossLoads_ = true;
        SetScene(o, kKeptScene);
    }

    static void FlushBatch() {
        WorldState& w = W();
        std::vector<Component*> batch = std::exchange(w.batch, {});
        for (Component* c : batch) Wake(c);
    }

    static void RunStarts() {
        WorldState& w = W();
        std::vector<Component*> pending = w.unstarted;
        std::vector<Component*> left;
        for (Component* c : pending) {
            if (c->destroyPending_) continue;
            if (!Runs(c)) {
                left.push_back(c);
                continue;
            }
            c->started_ = true;
            c->Start();
        }
        // Keep the ones that could not start yet and those added meanwhile.
        std::vector<Component*> next;
        for (Component* c : w.unstarted) {
            if (!c->started_ && !c->destroyPending_) next.push_back(c);
        }
        w.unstarted = std::move(next);
    }

    enum class Pass { Update, Late, Gui };
    static void RunPass(Pass pass) {
        WorldState& w = W();
        std::vector<Component*>& list =
            pass == Pass::Update ? w.updateList : pass == Pass::Late ? w.lateList : w.guiList;
        // Iterate a copy: hooks may add or destroy components.
        const std::vector<Component*> snapshot = list;
        for (Component* c : snapshot) {
            if (!c->started_ || !Runs(c)) continue;
            switch (pass) {
                case Pass::Update: c->Update(); break;
                case Pass::Late: c->LateUpdate(); break;
                case Pass::Gui: c->OnGUI(); break;
            }
        }
    }

    static void Pause(bool paused) {
        for (Object* o : AllObjects(true)) {
            if (o->destroyPending_ || !o->ActiveInHierarchy()) continue;
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (Runs(c)) c->OnApplicationPause(paused);
            }
        }
    }

    static void SweepDestroyed() {
        WorldState& w = W();
        const double now = Time::TimeSinceStart();
        std::vector<DelayedDestroy> later;
        for (DelayedDestroy& d : w.delayedDestroys) {
            if (!d.object) continue;
            if (d.at <= now) {
                MarkDestroy(d.object.Get());
            } else {
                later.push_back(d);
            }
        }
        w.delayedDestroys = std::move(later);
        // OnDestroy may destroy more; keep going until the queue is empty.
        while (!w.destroyQueue.empty()) {
            Object* o = w.destroyQueue.front();
            // Destroy from the top of a marked subtree.
            while (o->transform_.parent_ && o->transform_.parent_->GetObject().destroyPending_) {
                o = &o->transform_.parent_->GetObject();
            }
            DestroyNow(o);
        }
        // Components destroyed on their own.
        for (auto& op : w.objects) {
            auto& list = op->components_;
            for (size_t i = 0; i < list.size();) {
                if (list[i]->destroyPending_ && !op->destroyPending_) {
                    DestroyComponentNow(list[i].get());
                } else {
                    ++i;
                }
            }
        }
    }

    static void MarkComponent(Component* c) {
        if (c->destroyPending_) return;
        c->destroyPending_ = true;
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
    }

    static void ResetAll() {
        WorldState& w = W();
        // Destroy roots in creation order, each with its children.
        while (!w.objects.empty()) {
            Object* o = w.objects.front().get();
            DestroyNow(&o->transform_.Root().GetObject());
        }
        for (Wait& wait : w.frameWaits) wait.state->stopped = true;
        for (Wait& wait : w.endWaits) wait.state->stopped = true;
        // Generations keep counting, so a Ref from before the reset never
        // resolves to an object made after it.
        std::vector<Slot> slots = std::move(w.slots);
        w = WorldState{};
        w.slots = std::move(slots);
        w.freeSlots.clear();
        for (uint32_t i = static_cast<uint32_t>(w.slots.size()); i-- > 1;) {
            Slot& slot = w.slots[i];
            if (slot.target) {
                slot.target = nullptr;
                if (++slot.generation == 0) slot.generation = 1;
            }
            w.freeSlots.push_back(i);
        }
    }
};

// --- detail hooks used by the headers ------------------------------------------

namespace detail {

Object* ResolveObject(InstanceId id) {
    WorldState& w = W();
    if (id.slot == 0 || id.slot >= w.slots.size()) return nullptr;
    const Slot& s = w.slots[id.slot];
    if (s.generation != id.generation || !s.target || !s.isObject) return nullptr;
    return static_cast<Object*>(s.target);
}

Component* ResolveComponent(InstanceId id) {
    WorldState& w = W();
    if (id.slot == 0 || id.slot >= w.slots.size()) return nullptr;
    const Slot& s = w.slots[id.slot];
    if (s.generation != id.generation || !s.target || s.isObject) return nullptr;
    return static_cast<Component*>(s.target);
}

void BeginConstruct(Object* object) { W().constructing.push_back(object); }
void EndConstruct() {
    if (!W().constructing.empty()) W().constructing.pop_back();
}
Object* ConstructingObject() { return W().constructing.empty() ? nullptr : W().constructing.back(); }

void Adopt(Object* object, std::unique_ptr<Component> component, uint8_t passes, int order) {
    World::Adopt(object, std::move(component), passes, order);
}

void RefreshHierarchy(Object* object) { World::RefreshHierarchy(object); }
void RefreshComponent(Component* component) { World::Refresh(component); }
void WakeComponent(Component* component) { World::Wake(component); }

InstanceId RegisterObject(Object* object) { return Register(object, true); }

double ScaledNow() { return Time::TimeSinceStart(); }
double RealNow() { return Time::RealtimeSinceStartup(); }

void ScheduleWait(WaitKind kind, Routine::Handle h, double target, std::function<bool()> pred) {
    WorldState& w = W();
    Wait wait{kind, h, h.promise().state, Time::FrameCount(), target, std::move(pred)};
    if (!wait.state) {
        Log::Error("Routine: a wait outside a started routine is ignored");
        return;
    }
    (kind == WaitKind::EndOfFrame ? w.endWaits : w.frameWaits).push_back(std::move(wait));
}

uint64_t NextRoutineId() { return W().nextRoutineId++; }
void ResumeRoutine(Routine::Handle handle, const std::shared_ptr<RoutineState>& state);   // component.cpp

} // namespace detail

namespace {
bool RunsBefore(const Component* a, const Component* b) { return World::Before(a, b); }
} // namespace

// --- objects --------------------------------------------------------------------

Object* CreateObject(std::string name, Transform* parent) {
    WorldState& w = W();
    auto object = std::make_unique<Object>(std::move(name));
    Object* o = object.get();
    World::SetScene(o, w.buildingScene != 0 ? w.buildingScene : EnsureActiveScene());
    w.objects.push_back(std::move(object));
    if (parent) {
        o->GetTransform().SetParent(parent, false);
        World::SetScene(o, parent->GetObject().SceneHandle());
    }
    return o;
}

void Destroy(Object* object, float delay) {
    if (!object) return;
    if (delay > 0.0f) {
        W().delayedDestroys.push_back({object, Time::TimeSinceStart() + delay});
        return;
    }
    World::MarkDestroy(object);
}

void Destroy(Component* component) {
    if (component) World::MarkComponent(component);
}

void DontDestroyOnLoad(Object* object) {
    if (!object) return;
    World::SetKeep(&object->GetTransform().Root().GetObject());
}

std::vector<Object*> AllObjects(bool includeInactive) {
    std::vector<Object*> out;
    out.reserve(W().objects.size());
    for (auto& o : W().objects) {
        if (includeInactive || o->ActiveInHierarchy()) out.push_back(o.get());
    }
    return out;
}

Object* Find(std::string_view name) {
    for (auto& o : W().objects) {
        if (!o->IsDestroyed() && o->ActiveInHierarchy() && o->Name() == name) return o.get();
    }
    return nullptr;
}

Object* FindWithTag(std::string_view tag) {
    for (auto& o : W().objects) {
        if (!o->IsDestroyed() && o->ActiveInHierarchy() && o->CompareTag(tag)) return o.get();
    }
    return nullptr;
}

std::vector<Object*> FindObjectsWithTag(std::string_view tag) {
    std::vector<Object*> out;
    for (auto& o : W().objects) {
        if (!o->IsDestroyed() && o->ActiveInHierarchy() && o->CompareTag(tag)) out.push_back(o.get());
    }
    return out;
}

// --- templates ------------------------------------------------------------------

void RegisterPrefab(std::string name, PrefabBuilder build) { W().prefabs[std::move(name)] = std::move(build); }

bool HasPrefab(std::string_view name) { return W().prefabs.find(name) != W().prefabs.end(); }

void ConstructBatch(const std::function<void()>& build) {
    WorldState& w = W();
    ++w.batchDepth;
    try {
        build();
    } catch (...) {
        if (--w.batchDepth == 0) World::FlushBatch();
        throw;
    }
    if (--w.batchDepth == 0) World::FlushBatch();
}

Object* Instantiate(std::string_view prefab, Transform* parent) {
    auto it = W().prefabs.find(prefab);
    if (it == W().prefabs.end()) {
        Log::Error("Instantiate: no template named '" + std::string(prefab) + "'");
        return nullptr;
    }
    PrefabBuilder build = it->second;   // a builder may register templates
    Object* root = nullptr;
    ConstructBatch([&] {
        root = build();
        if (root && parent) {
            root->GetTransform().SetParent(parent, false);
            World::SetScene(root, parent->GetObject().SceneHandle());
        }
    });
    return root;
}

Object* Instantiate(std::string_view prefab, const glm::vec3& position, const glm::quat& rotation,
                    Transform* parent) {
    auto it = W().prefabs.find(prefab);
    if (it == W().prefabs.end()) {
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
            World::SetScene(root, parent->GetObject().SceneHandle());
        }
        root->GetTransform().SetPosition(position);
        root->GetTransform().SetRotation(rotation);
    });
    return root;
}

// --- scenes ---------------------------------------------------------------------

void RegisterScene(int buildIndex, std::string name, SceneBuilder build) {
    auto& registry = W().registry;
    registry.erase(std::remove_if(registry.begin(), registry.end(),
                                  [&](const SceneEntry& e) { return e.buildIndex == buildIndex || e.name == name; }),
                   registry.end());
    registry.push_back({buildIndex, std::move(name), std::move(build)});
}

int SceneCountInBuildSettings() { return static_cast<int>(W().registry.size()); }
bool IsSceneRegistered(std::string_view name) { return FindEntry(name) != nullptr; }
std::string SceneNameByBuildIndex(int buildIndex) {
    const SceneEntry* e = FindEntry(buildIndex);
    return e ? e->name : std::string();
}

namespace {
std::shared_ptr<SceneLoad> Request(const SceneEntry* entry, LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoad>();
    W().loads.push_back({entry->buildIndex, mode, op, false});
    return op;
}
} // namespace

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
    auto op = std::make_shared<AsyncOperation>();
    W().unloads.push_back({std::string(name), op});
    return op;
}

Scene ActiveScene() {
    SceneRecord* r = FindLoaded(W().activeScene);
    return r ? ToScene(*r) : Scene{};
}

bool SetActiveScene(const Scene& scene) {
    if (!FindLoaded(scene.handle)) return false;
    W().activeScene = scene.handle;
    return true;
}

int LoadedSceneCount() { return static_cast<int>(W().loaded.size()); }

Scene LoadedSceneAt(int index) {
    auto& loaded = W().loaded;
    if (index < 0 || index >= static_cast<int>(loaded.size())) return Scene{};
    return ToScene(loaded[static_cast<size_t>(index)]);
}

Scene SceneByName(std::string_view name) {
    for (const SceneRecord& r : W().loaded) {
        if (r.name == name) return ToScene(r);
    }
    return Scene{};
}

std::vector<Object*> RootObjects(const Scene& scene) {
    std::vector<Object*> out;
    for (auto& o : W().objects) {
        if (o->SceneHandle() == scene.handle && !o->GetTransform().Parent()) out.push_back(o.get());
    }
    return out;
}

void OnSceneLoaded(std::function<void(const Scene&, LoadSceneMode)> listener) {
    W().sceneLoaded.push_back(std::move(listener));
}

void BeforeFirstSceneLoad(std::function<void()> hook) { BeforeFirstLoadHooks().push_back(std::move(hook)); }

namespace {

void UnloadNow(int handle) {
    WorldState& w = W();
    std::vector<Object*> roots;
    for (auto& o : w.objects) {
        if (o->SceneHandle() == handle && !o->GetTransform().Parent()) roots.push_back(o.get());
    }
    for (Object* root : roots) World::DestroyNow(root);
    w.loaded.erase(std::remove_if(w.loaded.begin(), w.loaded.end(),
                                  [handle](const SceneRecord& r) { return r.handle == handle; }),
                   w.loaded.end());
    if (w.activeScene == handle) w.activeScene = w.loaded.empty() ? 0 : w.loaded.front().handle;
}

void PerformLoad(const LoadRequest& request) {
    WorldState& w = W();
    const SceneEntry* entry = FindEntry(request.buildIndex);
    if (!entry) return;
    if (!w.firstLoadDone) {
        w.firstLoadDone = true;
        auto hooks = BeforeFirstLoadHooks();
        for (auto& hook : hooks) hook();
    }
    if (request.mode == LoadSceneMode::Single) {
        std::vector<int> handles;
        for (const SceneRecord& r : w.loaded) handles.push_back(r.handle);
        for (int h : handles) UnloadNow(h);
    }
    SceneRecord record{w.nextSceneHandle++, entry->buildIndex, entry->name};
    w.loaded.push_back(record);
    if (request.mode == LoadSceneMode::Single || w.activeScene == 0) w.activeScene = record.handle;
    SceneBuilder build = entry->build;
    w.buildingScene = record.handle;
    try {
        ConstructBatch([&] { build(); });
    } catch (const std::exception& e) {
        Log::Error("LoadScene: building '" + record.name + "' failed: " + e.what());
    }
    w.buildingScene = 0;
    auto listeners = w.sceneLoaded;
    for (auto& l : listeners) l(ToScene(record), request.mode);
}

void ProcessSceneRequests() {
    WorldState& w = W();
    auto unloads = std::exchange(w.unloads, {});
    for (UnloadRequest& u : unloads) {
        for (const SceneRecord& r : std::vector<SceneRecord>(w.loaded)) {
            if (r.name == u.name) {
                UnloadNow(r.handle);
                break;
            }
        }
        u.op->Complete();
    }
    // Requests made while loading wait for the next frame.
    auto loads = std::exchange(w.loads, {});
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
    for (LoadRequest& r : w.loads) waiting.push_back(r);
    w.loads = std::move(waiting);
}

void ResumeWaits(std::vector<Wait>& list, bool endOfFrame) {
    const int frame = Time::FrameCount();
    std::vector<Wait> pending = std::exchange(list, {});
    std::vector<Wait> kept;
    for (Wait& wait : pending) {
        if (wait.state->stopped || wait.state->done) continue;
        bool ready = true;
        switch (wait.kind) {
            case detail::WaitKind::NextFrame: ready = frame > wait.frame; break;
            case detail::WaitKind::Seconds: ready = Time::TimeSinceStart() >= wait.target; break;
            case detail::WaitKind::RealSeconds: ready = Time::RealtimeSinceStartup() >= wait.target; break;
            case detail::WaitKind::Until: ready = wait.predicate(); break;
            case detail::WaitKind::EndOfFrame: ready = endOfFrame; break;
        }
        if (!ready) {
            kept.push_back(std::move(wait));
            continue;
        }
        detail::ResumeRoutine(wait.handle, wait.state);
    }
    // Waits made while resuming come after the ones still waiting.
    for (Wait& w : list) kept.push_back(std::move(w));
    list = std::move(kept);
}

} // namespace

// --- the frame ------------------------------------------------------------------

void StepFrame(float deltaTime) {
    WorldState& w = W();
    // 1. input has been handed over by the host; time advances
    Time::Advance(deltaTime);
    RunHooks(FramePoint::BeginFrame);
    // 2. scene loads requested in the previous frame
    ProcessSceneRequests();
    // 3. Start
    World::RunStarts();
    // 4-5. Update (gesture recognisers first, by their execution order)
    World::RunPass(World::Pass::Update);
    // 6. routines waiting for the next frame, time or a condition
    ResumeWaits(w.frameWaits, false);
    // 7. LateUpdate
    World::RunPass(World::Pass::Late);
    // 8. the GUI pass
    RunHooks(FramePoint::BeforeGui);
    World::RunPass(World::Pass::Gui);
    RunHooks(FramePoint::AfterGui);
    // 9. the host draws
    RunHooks(FramePoint::Draw);
    // 10. end of frame
    ResumeWaits(w.endWaits, true);
    World::SweepDestroyed();
    RunHooks(FramePoint::EndFrame);
}

void AddFrameHook(FramePoint point, std::function<void()> hook) { Hooks()[point].push_back(std::move(hook)); }

void SetApplicationPaused(bool paused) {
    detail::SetApplicationPausedFlag(paused);
    World::Pause(paused);
}

void ResetWorld() {
    World::ResetAll();
    Time::Reset();
    Random::Seed(0);
    Log::Clear();
    RunResets();
}

} // namespace engine
