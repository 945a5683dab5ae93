/*
 * Registers each object for an id, passes changes of the active flag on to the lifecycle code and
 * delivers named messages. Both message functions go through Deliver, whose result decides whether
 * a Required message logs an error.
 */
#include "engine/core/object.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world_internal.h"

namespace engine {


Object::Object(std::string name) : name_(std::move(name)), id_(detail::RegisterObject(this)) {}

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
