#include "engine/core/object.h"

#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world_internal.h"

namespace engine {
namespace {

// kinds[kind][class]: 0 not known yet, 1 the class is a kind of `kind`, -1 not.
// Facts about classes, not about the world: they stay across ResetWorld.
struct ClassTable {
    uint32_t count = 0;
    std::vector<std::vector<int8_t>> kinds;
};

// Never freed, as objects may outlive a plain static at exit.
ClassTable& Classes() {
    static auto* table = new ClassTable();
    return *table;
}

// Every tag given so far, each kept once: the few tags of a game are shared by
// thousands of objects. Never freed, as objects may outlive a plain static at exit.
const std::string& SharedTag(std::string_view tag) {
    static auto* tags = new std::set<std::string, std::less<>>();
    auto it = tags->find(tag);
    if (it == tags->end()) it = tags->emplace(tag).first;
    return *it;
}

} // namespace

namespace detail {

uint32_t NewClassId() { return Classes().count++; }

bool IsKind(const Component& component, uint32_t kind, KindTest test) {
    std::vector<std::vector<int8_t>>& kinds = Classes().kinds;
    if (kind >= kinds.size()) kinds.resize(kind + 1);
    std::vector<int8_t>& row = kinds[kind];
    const uint32_t cls = ClassOf(component);
    if (cls >= row.size()) row.resize(cls + 1, 0);
    if (row[cls] == 0) row[cls] = test(&component) ? 1 : -1;
    return row[cls] > 0;
}

} // namespace detail

Object::Object(std::string name)
    : name_(std::move(name)), tag_(&SharedTag("Untagged")), id_(detail::RegisterObject(this)) {}

void Object::SetTag(std::string_view tag) { tag_ = &SharedTag(tag); }

// Defined here because the header only declares Component, and destroying the component list needs
// the full type.
Object::~Object() = default;

void Object::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    detail::RefreshHierarchy(this);
}

bool Object::Deliver(std::string_view name, const std::any& argument, bool down) {
    // An inactive target counts as no receiver, so a Required message to it logs an error.
    if (destroyPending_ || !ActiveInHierarchy()) return false;
    bool received = false;
    // Index loop: a handler may add components to this object.
    const size_t count = components_.size();
    for (size_t i = 0; i < count && i < components_.size(); ++i) {
        // The call stands left of ||, so later components get the message even after one has
        // received it.
        received = components_[i]->Deliver(name, argument) || received;
    }
    if (down) {
        // A copy, because a handler may change the list of children.
        const std::vector<Transform*> children = transform_.Children();
        for (Transform* child : children) received = child->GetObject().Deliver(name, argument, true) || received;
    }
    return received;
}

void Object::SendMessage(std::string_view name, Receiver receiver) { SendMessage(name, std::any{}, receiver); }

void Object::SendMessage(std::string_view name, const std::any& argument, Receiver receiver) {
    if (!Deliver(name, argument, false) && receiver == Receiver::Required) {
        Log::Error("SendMessage " + std::string(name) + " has no receiver! (object '" + name_ + "')");
    }
}

void Object::BroadcastMessage(std::string_view name, Receiver receiver) {
    BroadcastMessage(name, std::any{}, receiver);
}

void Object::BroadcastMessage(std::string_view name, const std::any& argument, Receiver receiver) {
    if (!Deliver(name, argument, true) && receiver == Receiver::Required) {
        Log::Error("BroadcastMessage " + std::string(name) + " has no receiver! (object '" + name_ + "')");
    }
}

} // namespace engine
