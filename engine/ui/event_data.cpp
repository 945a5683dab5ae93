/*
 * Links event records to their event system, which holds the selection and the active module.
 * Lookups give null once that system is gone, and setting the selection then does nothing.
 */
#include "engine/ui/event_data.h"

#include "engine/ui/base_input_module.h"
#include "engine/ui/event_system.h"

namespace engine::ui {

BaseEventData::BaseEventData(EventSystem* eventSystem) : eventSystem_(eventSystem) {}

EventSystem* BaseEventData::GetEventSystem() const { return eventSystem_.Get(); }

BaseInputModule* BaseEventData::CurrentInputModule() const {
    const EventSystem* system = GetEventSystem();
    return system != nullptr ? system->CurrentInputModule() : nullptr;
}

Object* BaseEventData::SelectedObject() const {
    const EventSystem* system = GetEventSystem();
    return system != nullptr ? system->CurrentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(Object* object) {
    if (EventSystem* system = GetEventSystem()) system->SetSelectedGameObject(object, *this);
}

void PointerEventData::SetPointerPress(Object* object) {
    // Pressing A, then B leaves A as the last press; without this return, setting B again would
    // overwrite it with B.
    if (pointerPress_.Get() == object) return;
    lastPress_ = pointerPress_;
    pointerPress_ = object;
}

} // namespace engine::ui
