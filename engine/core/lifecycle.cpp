// Objects and components from creation to destruction: construction batches,
// Awake, OnEnable and OnDisable as components start and stop running,
// deferred destruction and the end-of-frame sweep.
#include <algorithm>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/core/world_internal.h"

namespace engine {
namespace {

// The Ref lets the object go earlier by another route; the sweep then finds it empty and drops the
// entry. A delay of 2.5 asked for at time 10.0 stores 12.5, and the first sweep at or after that
// time marks the object.
struct DelayedDestroy {
    Ref<Object> object;
    double at = 0.0;
};

struct LifecycleState {
    std::vector<std::unique_ptr<Object>> objects;   // creation order
    // Objects and components draw from this one counter, so a number is not given twice until
    // Forget starts it again at 1.
    uint64_t nextSequence = 1;

    // construction batches
    int batchDepth = 0;
    // Components adopted while batchDepth is above zero; they wait here for Wake.
    std::vector<Component*> batch;
    // Used as a stack, since a component's constructor may add components to another object; the
    // innermost one is at the back.
    std::vector<Object*> constructing;

    // Raw pointers, which is sound only because DestroyNow erases the object from here before
    // freeing it.
    std::vector<Object*> destroyQueue;
    std::vector<Ref<Component>> destroyedComponents;   // marked on their own, object kept
    std::vector<DelayedDestroy> delayedDestroys;

    uint64_t worldSearches = 0;
};

// Built on the first call, so code that runs during static initialization can use it too.
LifecycleState& L() {
    static LifecycleState state;
    return state;
}

template <class T>
void EraseFrom(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

// --- running state ----------------------------------------------------------------

bool Lifecycle::Runs(const Component* c) {
    // Requiring awoken_ here is what keeps OnEnable from coming before Awake.
    return !c->destroyPending_ && c->enabled_ && c->awoken_ && c->object_->ActiveInHierarchy();
}

void Lifecycle::Wake(Component* c) {
    if (c->awoken_ || c->destroyPending_) return;
    if (!c->object_->ActiveInHierarchy()) return;    // Awake waits for the first activation
    // Set before the hook: if Awake switches its own object off and on, RefreshHierarchy then
    // takes the Refresh path instead of running Awake again.
    c->awoken_ = true;
    c->Awake();
    // OnEnable follows Awake directly, unless Awake disabled or destroyed the component or
    // deactivated its object.
    Refresh(c);
}

// Calls OnEnable / OnDisable when the component's running state changed.
void Lifecycle::Refresh(Component* c) {
    FramePasses::Track(c);
    const bool shouldRun = Runs(c);
    if (shouldRun && !c->enableCalled_) {
        // The flag changes before the hook runs, so a nested Refresh does not call it twice. It
        // also pairs the hooks: OnDisable comes only after an OnEnable.
        c->enableCalled_ = true;
        c->OnEnable();
    } else if (!shouldRun && c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
}

// Works from the top down and calls no OnEnable or OnDisable. It trusts the parent's cached flag,
// so that must be settled first: a child with active_ true under a parent just switched off
// becomes false, and its own children follow.
void Lifecycle::UpdateActivity(Object* o) {
    const Transform* parent = o->transform_.parent_;
    const bool active = o->active_ && (parent == nullptr || parent->GetObject().activeInHierarchy_);
    if (active == o->activeInHierarchy_) return;    // nor can any child's change
    o->activeInHierarchy_ = active;
    for (auto& c : o->components_) FramePasses::Track(c.get());
    for (Transform* child : o->transform_.children_) UpdateActivity(&child->GetObject());
}

// Runs the hooks that UpdateActivity left out, so it must come after it. Components that have not
// had Awake yet get it here when their object is first active.
void Lifecycle::RefreshHierarchy(Object* o) {
    const bool active = o->ActiveInHierarchy();
    // The size is read again on each step because a hook may add components, which would
    // invalidate iterators.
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

// --- creation -----------------------------------------------------------------------

void Lifecycle::Adopt(Object* o, std::unique_ptr<Component> component, uint8_t passes, int order,
                      uint32_t classId) {
    LifecycleState& l = L();
    Component* c = component.get();
    c->id_ = detail::RegisterInstance(c, false);
    c->sequence_ = l.nextSequence++;
    c->order_ = order;
    c->classId_ = classId;
    c->passes_ = passes;
    // The object owns the component before Wake runs, so Awake can already find it with
    // GetComponent.
    o->components_.push_back(std::move(component));
    // Outside a batch, Awake and OnEnable have run by the time AddComponent returns, provided the
    // object is active and the component enabled.
    if (l.batchDepth > 0) {
        l.batch.push_back(c);
    } else {
        Wake(c);
    }
}

void Lifecycle::FlushBatch() {
    // Taking the list out first keeps it stable: components that an Awake adds now wake at once,
    // or go into a fresh list if the hook opens its own batch.
    std::vector<Component*> batch = std::exchange(L().batch, {});
    for (Component* c : batch) Wake(c);
}

// --- destruction ----------------------------------------------------------------------

void Lifecycle::MarkDestroy(Object* o) {
    // A repeated Destroy stops here, so an object is queued once.
    if (o->destroyPending_) return;
    o->destroyPending_ = true;
    for (auto& c : o->components_) {
        c->destroyPending_ = true;
        FramePasses::Track(c.get());
    }
    L().destroyQueue.push_back(o);
    for (Transform* child : o->transform_.children_) MarkDestroy(&child->GetObject());
}

// OnDisable runs at once, while OnDestroy and the freeing wait for SweepDestroyed.
void Lifecycle::MarkComponent(Component* c) {
    if (c->destroyPending_) return;
    c->destroyPending_ = true;
    FramePasses::Track(c);
    L().destroyedComponents.push_back(c);
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
}

// Runs the last hooks of one component and takes it off every list.
void Lifecycle::Retire(Component* c) {
    // DestroyAll gets here without marking first; with the flag set, Runs is false and no Refresh
    // during the last hooks can enable the component again.
    c->destroyPending_ = true;
    FramePasses::Unlist(c);
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    // A component whose object was never active had no Awake, and so gets no OnDestroy.
    if (c->awoken_) c->OnDestroy();
    c->StopAllRoutines();
    // A component still waiting for Awake must leave the batch, or FlushBatch would follow a
    // pointer to freed memory.
    EraseFrom(L().batch, c);
    detail::UnregisterInstance(c->id_);
}

void Lifecycle::DestroyNow(Object* o) {
    LifecycleState& l = L();
    o->destroyPending_ = true;
    // Children first, so that a parent's OnDestroy still finds its transform whole.
    while (!o->transform_.children_.empty()) {
        // The loop ends because each child detaches itself from this object in its own DestroyNow.
        DestroyNow(&o->transform_.children_.back()->GetObject());
    }
    for (size_t i = 0; i < o->components_.size(); ++i) Retire(o->components_[i].get());
    o->transform_.DetachFromParent();
    detail::UnregisterInstance(o->id_);
    EraseFrom(l.destroyQueue, o);
    EraseFrom(l.constructing, o);
    auto it = std::find_if(l.objects.begin(), l.objects.end(), [o](const auto& p) { return p.get() == o; });
    if (it != l.objects.end()) {
        // Moved out before the erase, so the destructor runs when the list is already whole again.
        // The pointer o is invalid once this block ends.
        std::unique_ptr<Object> doomed = std::move(*it);
        l.objects.erase(it);
    }
}

void Lifecycle::DestroyComponentNow(Component* c) {
    Object* o = c->object_;
    // The component is still in its object's list during its last hooks, so they can look up its
    // siblings.
    Retire(c);
    auto& list = o->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
    }
}

// Due delayed objects are marked first, so they go in this same sweep; whole objects come next,
// then single components.
void Lifecycle::SweepDestroyed() {
    LifecycleState& l = L();
    const double now = Time::TimeSinceStart();
    std::vector<DelayedDestroy> later;
    for (DelayedDestroy& d : l.delayedDestroys) {
        if (!d.object) continue;
        if (d.at <= now) {
            MarkDestroy(d.object.Get());
        } else {
            later.push_back(d);
        }
    }
    l.delayedDestroys = std::move(later);
    // OnDestroy may destroy more; keep going until the queue is empty.
    while (!l.destroyQueue.empty()) {
        Object* o = l.destroyQueue.front();
        // Destroy from the top of a marked subtree.
        while (o->transform_.parent_ && o->transform_.parent_->GetObject().destroyPending_) {
            // If a child was destroyed before its parent, the queue holds child, parent. The climb
            // starts at the child and reaches the parent, whose DestroyNow takes both entries out.
            o = &o->transform_.parent_->GetObject();
        }
        DestroyNow(o);
    }
    // Components destroyed on their own, in the order of their objects'
    // creation and then their own; OnDestroy may mark more.
    while (!l.destroyedComponents.empty()) {
        std::vector<Component*> marked;
        // The exchange empties the list, so marks made by an OnDestroy form the next round.
        // References to components already freed with their object give null and are skipped.
        for (const Ref<Component>& ref : std::exchange(l.destroyedComponents, {})) {
            if (Component* c = ref.Get(); c != nullptr && !c->object_->destroyPending_) marked.push_back(c);
        }
        std::sort(marked.begin(), marked.end(),
                  [](const Component* a, const Component* b) { return InCreationOrder(*a, *b); });
        for (Component* c : marked) DestroyComponentNow(c);
    }
}

void Lifecycle::Pause(bool paused) {
    // AllObjects returns a copy, so a hook may create objects without disturbing this walk; those
    // get no call. It also counts as a world search.
    for (Object* o : AllObjects(true)) {
        if (o->destroyPending_ || !o->ActiveInHierarchy()) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (Runs(c)) c->OnApplicationPause(paused);
        }
    }
}

void Lifecycle::DestroyAll() {
    LifecycleState& l = L();
    // Roots in creation order, each with its children.
    while (!l.objects.empty()) {
        Object* o = l.objects.front().get();
        // Starting from the root keeps the children-first order of DestroyNow even when the oldest
        // object is a child. Objects that a last hook creates are taken by a later pass.
        DestroyNow(&o->transform_.Root().GetObject());
    }
}

// Drops the queues and restarts the numbering; an object still listed is freed without OnDisable
// or OnDestroy being called here.
void Lifecycle::Forget() { L() = LifecycleState{}; }

// --- hierarchy order ----------------------------------------------------------------------

namespace {
// The object's root, and the sibling indices from the root down to the object.
const Object& RootAndPath(const Object& o, std::vector<int>& path) {
    const Transform* t = &o.GetTransform();
    for (; t->Parent() != nullptr; t = t->Parent()) path.push_back(t->SiblingIndex());
    // For the object at index 1 under the root's child at index 2, the walk collects 1, 2 and this
    // turns it into 2, 1. A root has an empty path.
    std::reverse(path.begin(), path.end());
    return t->GetObject();
}
} // namespace

bool Lifecycle::InHierarchyOrder(const Object& a, const Object& b) {
    std::vector<int> pathA;
    std::vector<int> pathB;
    const Object& rootA = RootAndPath(a, pathA);
    const Object& rootB = RootAndPath(b, pathB);
    // Separate trees are ordered by the age of their roots. Within one tree the paths decide: 0
    // comes before 0, 2, which comes before 1.
    if (&rootA != &rootB) return rootA.sequence_ < rootB.sequence_;
    // A parent (a shorter path) comes before its children.
    return std::lexicographical_compare(pathA.begin(), pathA.end(), pathB.begin(), pathB.end());
}

bool InHierarchyOrder(const Object& a, const Object& b) { return Lifecycle::InHierarchyOrder(a, b); }

bool Lifecycle::InCreationOrder(const Component& a, const Component& b) {
    // The object's age counts first: a component added late to an old object still comes before
    // every component of a newer one.
    if (a.object_ != b.object_) return a.object_->sequence_ < b.object_->sequence_;
    // An object's components keep the order they were added in.
    return a.sequence_ < b.sequence_;
}

bool InCreationOrder(const Component& a, const Component& b) { return Lifecycle::InCreationOrder(a, b); }

uint64_t WorldSearchCount() { return L().worldSearches; }

// --- detail hooks used by the headers ------------------------------------------------

namespace detail {

void BeginConstruct(Object* object) { L().constructing.push_back(object); }
void EndConstruct() {
    // The stack may already be empty, as DestroyNow also removes entries from it.
    if (!L().constructing.empty()) L().constructing.pop_back();
}
Object* ConstructingObject() { return L().constructing.empty() ? nullptr : L().constructing.back(); }

void Adopt(Object* object, std::unique_ptr<Component> component, uint8_t passes, int order, uint32_t classId) {
    Lifecycle::Adopt(object, std::move(component), passes, order, classId);
}

void RefreshHierarchy(Object* object) {
    // Every flag first: hooks that run meanwhile see the hierarchy as it is.
    Lifecycle::UpdateActivity(object);
    Lifecycle::RefreshHierarchy(object);
}
// Updates the flags only; OnEnable and OnDisable are not called from here.
void HierarchyMoved(Object* object) { Lifecycle::UpdateActivity(object); }
// Reads the number the next object or component will get, without using it up.
uint64_t NextSequence() { return L().nextSequence; }
void RefreshComponent(Component* component) { Lifecycle::Refresh(component); }

} // namespace detail

// --- objects ----------------------------------------------------------------------------

Object* Lifecycle::Create(std::string name) {
    auto object = std::make_unique<Object>(std::move(name));
    Object* o = object.get();
    o->sequence_ = L().nextSequence++;
    L().objects.push_back(std::move(object));
    return o;
}

Object* CreateObject(std::string name, Transform* parent) {
    Object* o = Lifecycle::Create(std::move(name));
    SceneMembership::Set(o, detail::SceneForNewObject());
    if (parent) {
        o->GetTransform().SetParent(parent, false);
        // The parent's scene replaces the one set above.
        SceneMembership::Set(o, parent->GetObject().SceneHandle());
    }
    return o;
}

void Destroy(Object* object, float delay) {
    if (!object) return;
    if (delay > 0.0f) {
        // The object is not marked yet, so it keeps running and can be found until the time comes.
        L().delayedDestroys.push_back({object, Time::TimeSinceStart() + delay});
        return;
    }
    Lifecycle::MarkDestroy(object);
}

void Destroy(Component* component) {
    if (component) Lifecycle::MarkComponent(component);
}

// Objects marked for destruction are included, unlike in the searches below; callers must check
// IsDestroyed.
std::vector<Object*> AllObjects(bool includeInactive) {
    ++L().worldSearches;
    std::vector<Object*> out;
    out.reserve(L().objects.size());
    for (auto& o : L().objects) {
        if (includeInactive || o->ActiveInHierarchy()) out.push_back(o.get());
    }
    return out;
}

// With several matches the oldest object wins, as the list is in creation order.
Object* Find(std::string_view name) {
    ++L().worldSearches;
    for (auto& o : L().objects) {
        if (!o->IsDestroyed() && o->ActiveInHierarchy() && o->Name() == name) return o.get();
    }
    return nullptr;
}

Object* FindWithTag(std::string_view tag) {
    ++L().worldSearches;
    for (auto& o : L().objects) {
        if (!o->IsDestroyed() && o->ActiveInHierarchy() && o->CompareTag(tag)) return o.get();
    }
    return nullptr;
}

std::vector<Object*> FindObjectsWithTag(std::string_view tag) {
    ++L().worldSearches;
    std::vector<Object*> out;
    for (auto& o : L().objects) {
        if (!o->IsDestroyed() && o->ActiveInHierarchy() && o->CompareTag(tag)) out.push_back(o.get());
    }
    return out;
}

// Holds back Awake until everything in the batch is built. Batches nest: an inner one takes the
// depth from 2 to 1 and wakes nothing, and the outer one reaches 0 and flushes.
void ConstructBatch(const std::function<void()>& build) {
    LifecycleState& l = L();
    ++l.batchDepth;
    try {
        build();
    } catch (...) {
        // Components built before the exception are still woken, since nothing else would empty
        // the batch.
        if (--l.batchDepth == 0) Lifecycle::FlushBatch();
        throw;
    }
    if (--l.batchDepth == 0) Lifecycle::FlushBatch();
}

void SetApplicationPaused(bool paused) {
    detail::SetApplicationPausedFlag(paused);
    Lifecycle::Pause(paused);
}

} // namespace engine
