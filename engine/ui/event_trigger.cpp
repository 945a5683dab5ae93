#include "engine/ui/event_trigger.h"

#include <utility>

namespace engine::ui {

void EventTrigger::AddListener(EventTriggerType eventID, std::function<void(BaseEventData&)> callback) {
    Entry entry;
    entry.eventID = eventID;
    entry.callback.AddListener(std::move(callback));
    triggers.push_back(std::move(entry));
}

void EventTrigger::Run(EventTriggerType id, BaseEventData& data) {
    // By index and on a copy: a callback may add entries.
    for (size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i].eventID != id) continue;
        const Listeners<BaseEventData&> callback = triggers[i].callback;
        callback.Invoke(data);
    }
}

} // namespace engine::ui
