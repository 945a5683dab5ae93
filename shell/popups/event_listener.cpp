/*
 * Checks a UI event against the listener's settings and sends it on as a named message.
 */
#include "shell/popups/event_listener.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

void EventListener::HandleEvent(CustomEvent _event) {
    // An unsuccessful search leaves the target unset, so the next event searches again.
    if (!target) {
        target = engine::Find(targetByUniqueName);
        engine::Log::Info("targetByUniqueName is: " + (target ? target->Name() : std::string("null")));
    }
    engine::Object* receiver = target.Get();
    if (receiver != nullptr && !callback.empty() && _event == eventType) {
        receiver->SendMessage(callback, EventInfo{this, userData}, engine::Receiver::Required);
        return;
    }
    engine::Log::Warning("cannot handle event");
}
