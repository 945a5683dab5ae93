// shell/popups/event_listener.h - forwards a UI event as a named message.
//
// HandleEvent sends the message named `callback` to `target` (found once by
// name when unset) with an EventInfo of this listener and its user data, when
// the event is the listener's type; otherwise it logs "cannot handle event".
//
//   listener->targetByUniqueName = "Shop";
//   listener->callback = "OnBuy";
//   listener->eventType = CustomEvent::ButtonClick;
//   button->onClick.AddListener([listener] { listener->HandleEvent(CustomEvent::ButtonClick); });
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

enum class CustomEvent : int32_t {
    ButtonClick = 0,
    ButtonDown = 1,
    ButtonUp = 2,
};

struct EventData {
    std::string stringData;
};

class EventListener;

// The message's argument.
struct EventInfo {
    engine::Ref<EventListener> caller;
    EventData userData;
};

class EventListener : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    std::string targetByUniqueName;
    CustomEvent eventType = CustomEvent::ButtonClick;
    std::string callback;        // the message to send
    EventData userData;

    void HandleEvent(CustomEvent _event);
};
