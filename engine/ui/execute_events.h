// engine/ui/execute_events.h - delivering an event to the handlers of an object.
//
// Execute calls every active and enabled component of the target that
// implements the handler interface H; ExecuteHierarchy does so on the first
// object at or above the target that has one; GetEventHandler only finds
// that object. Input modules, selectables and game code use them alike.
//
//   engine::ui::Execute<engine::ui::ISubmitHandler>(selected, data);
//   engine::Object* clicked = engine::ui::ExecuteHierarchy<engine::ui::IPointerClickHandler>(hit, pointer);
//   engine::Object* dragTarget = engine::ui::GetEventHandler<engine::ui::IDragHandler>(hit);
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {

// Whether the object has an active and enabled component implementing H.
template <class H>
[[nodiscard]] bool CanHandle(const Object* object) {
    if (object == nullptr || object->IsDestroyed()) return false;
    for (const auto& c : object->Components()) {
        if (c->IsActiveAndEnabled() && !c->IsDestroyed() && ComponentCast<H>(c.get()) != nullptr) return true;
    }
    return false;
}

// True when at least one handler got the event.
template <class H>
bool Execute(Object* target, BaseEventData& data) {
    if (target == nullptr || target->IsDestroyed()) return false;
    // A handler may add components to the target: call the ones there now.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->Components()) {
        if (c->IsActiveAndEnabled() && !c->IsDestroyed() && ComponentCast<H>(c.get()) != nullptr) handlers.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : handlers) {
        if (Component* c = ref.Get()) H::Dispatch(*ComponentCast<H>(c), data);
    }
    return !handlers.empty();
}

// The first object at or above `root` with a handler for H, or null.
template <class H>
[[nodiscard]] Object* GetEventHandler(Object* root) {
    for (Transform* t = root != nullptr ? &root->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
        if (CanHandle<H>(&t->GetObject())) return &t->GetObject();
    }
    return nullptr;
}

// Executes on GetEventHandler<H>(root); returns that object, or null.
template <class H>
Object* ExecuteHierarchy(Object* root, BaseEventData& data) {
    Object* handler = GetEventHandler<H>(root);
    if (handler != nullptr) Execute<H>(handler, data);
    return handler;
}

} // namespace engine::ui
