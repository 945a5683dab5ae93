// The instance table: one slot per live object or component. A slot is reused
// after its target goes; its generation is not, so stale ids resolve to null.
#include <vector>

#include "engine/core/world_internal.h"

namespace engine {
namespace {

struct Slot {
    // Null while the slot is free.
    void* target = nullptr;
    bool isObject = false;
    // Must match the generation in the id. It starts at 1 and skips 0 when it wraps, so an id with
    // generation 0 never resolves.
    uint32_t generation = 1;
};

struct InstanceTable {
    std::vector<Slot> slots{Slot{}};        // slot 0 is never used
    std::vector<uint32_t> freeSlots;
};

InstanceTable& T() {
    static InstanceTable table;
    return table;
}

// The kind is checked along with the generation because target is a void*, which the resolvers
// cast back with no check of their own.
const Slot* Live(InstanceId id, bool isObject) {
    const InstanceTable& t = T();
    if (id.slot == 0 || id.slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.slot];
    if (s.generation != id.generation || !s.target || s.isObject != isObject) return nullptr;
    return &s;
}

void Retire(Slot& slot) {
    slot.target = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
}

} // namespace

namespace detail {

InstanceId RegisterInstance(void* target, bool isObject) {
    InstanceTable& t = T();
    uint32_t index;
    if (!t.freeSlots.empty()) {
        index = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    // Taken only after push_back, which may move the slots.
    Slot& slot = t.slots[index];
    slot.target = target;
    slot.isObject = isObject;
    return InstanceId{index, slot.generation};
}

void UnregisterInstance(InstanceId id) {
    InstanceTable& t = T();
    if (id.slot == 0 || id.slot >= t.slots.size()) return;
    Slot& slot = t.slots[id.slot];
    // A second call with the same id stops here, since Retire has moved the generation on.
    // Otherwise the slot would be listed as free twice and go to two targets.
    if (slot.generation != id.generation) return;
    Retire(slot);
    t.freeSlots.push_back(id.slot);
}

InstanceId RegisterObject(Object* object) { return RegisterInstance(object, true); }

void ForgetInstances() {
    InstanceTable& t = T();
    t.freeSlots.clear();
    // Counts down and leaves out slot 0: with four slots it pushes 3, 2, 1, so the next
    // registration takes slot 1 from the back.
    for (uint32_t i = static_cast<uint32_t>(t.slots.size()); i-- > 1;) {
        if (t.slots[i].target) Retire(t.slots[i]);
        t.freeSlots.push_back(i);
    }
}

Object* ResolveObject(InstanceId id) {
    const Slot* s = Live(id, true);
    return s ? static_cast<Object*>(s->target) : nullptr;
}

Component* ResolveComponent(InstanceId id) {
    const Slot* s = Live(id, false);
    return s ? static_cast<Component*>(s->target) : nullptr;
}

} // namespace detail
} // namespace engine
