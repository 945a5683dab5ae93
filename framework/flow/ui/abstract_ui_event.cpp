/*
 * Funnels two event sources into OnEvent: screen messages bound in the constructor and trigger
 * callbacks bound in Awake. The handlers decide whether an input counts, and Raise then applies
 * the active-and-enabled test that everything passes. Hovering raises nothing directly; it changes
 * the event system's selection, and the reaction hears of that through the trigger's select and
 * deselect callbacks. The screen is looked up on demand and cached.
 */
#include "framework/flow/ui/abstract_ui_event.h"

#include "engine/core/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "framework/flow/ui/ui_event_method_names.h"
#include "framework/flow/ui/ui_screen.h"
#include "framework/foundation/core/zzz_component.h"

namespace Veskor::Framework {

AbstractUIEvent::AbstractUIEvent() {
    Receive(UIEventMethodNames::k_OnBeforeScreenEnter, [this] { Raise(UIEventType::BeforeScreenEnter); });
    Receive(UIEventMethodNames::k_OnScreenEnter, [this] { Raise(UIEventType::ScreenEnter); });
    Receive(UIEventMethodNames::k_OnBeforeScreenExit, [this] { Raise(UIEventType::BeforeScreenExit); });
    Receive(UIEventMethodNames::k_OnScreenExit, [this] { Raise(UIEventType::ScreenExit); });
}

// The trigger is read once here, so m_Trigger has to be set before Awake runs; one assigned later
// gets no listeners.
void AbstractUIEvent::Awake() {
    using Type = engine::ui::EventTriggerType;
    AddListener(Type::Select, &AbstractUIEvent::OnSelect);
    AddListener(Type::Deselect, &AbstractUIEvent::OnDeselect);
    AddListener(Type::PointerEnter, &AbstractUIEvent::OnPointerEnter);
    AddListener(Type::PointerExit, &AbstractUIEvent::OnPointerExit);
    AddListener(Type::PointerClick, &AbstractUIEvent::OnPointerClick);
    AddListener(Type::Submit, &AbstractUIEvent::OnSubmit);
}

void AbstractUIEvent::AddListener(engine::ui::EventTriggerType _type,
                                  void (AbstractUIEvent::*_handler)(engine::ui::BaseEventData&)) {
    engine::ui::EventTrigger* trigger = m_Trigger.Get();
    if (trigger == nullptr) return;
    // The trigger may outlive the reaction: reach it through a reference that knows.
    const engine::Ref<AbstractUIEvent> self = this;
    // The reference is resolved at each call, so a callback arriving after the reaction is gone
    // does nothing. The handler is a member pointer, which lets one lambda serve all six event
    // types.
    trigger->AddListener(_type, [self, _handler](engine::ui::BaseEventData& _data) {
        if (AbstractUIEvent* reaction = self.Get()) (reaction->*_handler)(_data);
    });
}

void AbstractUIEvent::Send(UIEventType _type, engine::ui::BaseEventData&) { Raise(_type); }

bool AbstractUIEvent::ContainsType(UIEventTypes _mask, UIEventType _type) {
    // The remainder keeps the shift within 0 to 31, since shifting a 32-bit value by 32 or more is
    // undefined. A type of value 34 therefore tests bit 2, the same bit as a type of value 2.
    const uint32_t bit = static_cast<uint32_t>(_type) % 32u;
    return (static_cast<uint32_t>(_mask) & (1u << bit)) != 0;
}

UIScreen* AbstractUIEvent::screen() {
    // A failed search is repeated on the next call, so a reaction placed under a screen later
    // still finds it. A screen once found is kept while its reference resolves, even if the
    // reaction moves under another one.
    if (m_Screen.Get() == nullptr) m_Screen = ZzzComponent::GetComponentInParent<UIScreen>(this, true);
    return m_Screen.Get();
}

UIScreenManager* AbstractUIEvent::screenManager() {
    const UIScreen* owner = screen();
    return owner != nullptr ? owner->screenManager() : nullptr;
}

bool AbstractUIEvent::IsInteractable(const engine::ui::BaseEventData& _data) {
    // The test looks at the object selected in the event data, which need not be the control that
    // carries the trigger. With nothing selected, only the screen decides.
    if (const engine::Object* selected = _data.SelectedObject()) {
        const auto* control = selected->GetComponent<engine::ui::Selectable>();
        if (control != nullptr && !control->IsInteractable()) return false;
    }
    const UIScreen* owner = screen();
    return owner == nullptr || owner->interactable();
}

void AbstractUIEvent::Raise(UIEventType _type) {
    if (IsActiveAndEnabled()) OnEvent(EventArgs{_type});
}

void AbstractUIEvent::OnSelect(engine::ui::BaseEventData& _data) {
    if (IsInteractable(_data)) Raise(UIEventType::Select);
}

// Has no IsInteractable test, so a reaction can still undo its selected look after the control was
// disabled or the screen began to fade.
void AbstractUIEvent::OnDeselect(engine::ui::BaseEventData&) { Raise(UIEventType::Deselect); }

void AbstractUIEvent::OnSubmit(engine::ui::BaseEventData& _data) {
    if (IsInteractable(_data)) Raise(UIEventType::Submit);
}

void AbstractUIEvent::OnPointerClick(engine::ui::BaseEventData& _data) {
    if (IsInteractable(_data)) Raise(UIEventType::Submit);
}

void AbstractUIEvent::OnPointerEnter(engine::ui::BaseEventData& _data) {
    engine::ui::EventSystem* system = engine::ui::EventSystem::Current();
    engine::ui::EventTrigger* trigger = m_Trigger.Get();
    // Changing the selection while the event system is already doing so would nest one change in
    // another, so such an event is dropped.
    if (!IsInteractable(_data) || system == nullptr || system->AlreadySelecting() || trigger == nullptr) return;
    system->SetSelectedGameObject(&trigger->GetObject(), _data);
    _data.Use();
}

void AbstractUIEvent::OnPointerExit(engine::ui::BaseEventData& _data) {
    engine::ui::EventSystem* system = engine::ui::EventSystem::Current();
    // Interactability is not asked for, so leaving a control that was disabled under the pointer
    // still clears the selection.
    if (system == nullptr || system->AlreadySelecting()) return;
    system->SetSelectedGameObject(nullptr, _data);
    _data.Use();
}

} // namespace Veskor::Framework
