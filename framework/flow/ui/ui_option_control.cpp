/*
 * Sends pad and pointer input down one path: Update submits to a button, the button's click
 * listener calls Step, and Step clamps the index and hands it to setValueIndex. A changed index
 * goes on to OnValueChange, which notifies first and redraws last. Awake has to run before this
 * works, since it binds the clicks and finds the manager. Select and Deselect events only switch
 * the pad input on and off.
 */
#include "framework/flow/ui/ui_option_control.h"

#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"
#include "framework/flow/ui/ui_screen_manager.h"
#include "framework/foundation/core/zzz_component.h"
#include "framework/foundation/core/zzz_text_graphic.h"
#include "framework/foundation/input/game_pad.h"

namespace Veskor::Framework {
namespace {

// The low bound is tested first, so with no values (a high bound of -1)
// an index below 0 gives 0 and any other gives -1.
int ClampIndex(int _value, int _min, int _max) {
    if (_value < _min) return _min;
    if (_value > _max) return _max;
    return _value;
}

void SubmitTo(engine::ui::Button* _button) {
    if (_button == nullptr) return;
    engine::ui::PointerEventData data(engine::ui::EventSystem::Current());
    engine::ui::Execute<engine::ui::ISubmitHandler>(&_button->GetObject(), data);
}

} // namespace

void UIOptionControl::setValueIndex(int _value) {
    // Stops a step at either end from notifying or playing the sound: with two entries, index 1
    // plus 1 clamps back to 1 and returns here.
    if (_value == m_ValueIndex) return;
    m_ValueIndex = _value;
    OnValueChange();
}

void UIOptionControl::Awake() {
    AbstractUIEvent::Awake();
    m_ScreenManager = ZzzComponent::GetComponentInParent<UIScreenManager>(this, true);
    // The click listeners capture this handle instead of a raw pointer, so a click that comes
    // after the control is gone finds null and does nothing.
    const engine::Ref<UIOptionControl> self = this;
    if (engine::ui::Button* minus = m_MinusButton.Get()) {
        minus->onClick.AddListener([self] {
            if (UIOptionControl* control = self.Get()) control->OnMinusButton();
        });
    }
    if (engine::ui::Button* plus = m_PlusButton.Get()) {
        plus->onClick.AddListener([self] {
            if (UIOptionControl* control = self.Get()) control->OnPlusButton();
        });
    }
    OnValueChange();
}

void UIOptionControl::Step(int _delta) {
    const int last = static_cast<int>(stringValues.size()) - 1;
    setValueIndex(ClampIndex(m_ValueIndex + _delta, 0, last));
}

void UIOptionControl::OnValueChange() {
    // A control that is inactive or disabled still takes the new value and redraws, but without
    // notice, sound or focus change.
    if (IsActiveAndEnabled()) {
        if (onChanged) onChanged->Invoke(this);
        if (UIScreenManager* manager = m_ScreenManager.Get()) {
            manager->PlayChangeSound();
            UIScreenManager::FocusControl(&GetObject());
        }
    }
    UpdateUI();
}

void UIOptionControl::UpdateUI() {
    const int count = static_cast<int>(stringValues.size());
    // The index can lie outside the list, as setValueIndex does not check it; the previous text
    // then stays.
    if (m_ValueIndex >= 0 && m_ValueIndex < count) {
        ZzzTextGraphic::SetText(m_ValueText.Get(), stringValues[static_cast<size_t>(m_ValueIndex)]);
    }
    if (engine::ui::Button* minus = m_MinusButton.Get()) minus->SetInteractable(m_ValueIndex > 0);
    // With three entries, index 0 enables plus only, 1 both and 2 minus only; an empty list at
    // index 0 disables both.
    if (engine::ui::Button* plus = m_PlusButton.Get()) plus->SetInteractable(m_ValueIndex >= 0 && m_ValueIndex < count - 1);
}

void UIOptionControl::OnEvent(const EventArgs& _args) {
    switch (_args.type) {
    case UIEventType::BeforeScreenEnter: UpdateUI(); break;
    case UIEventType::Select:
    case UIEventType::Submit: m_IsSelected = true; break;
    case UIEventType::Deselect: m_IsSelected = false; break;
    default: break;
    }
}

void UIOptionControl::Update() {
    if (!m_IsSelected) return;
    if (GamePad::menuLeft.clickRepeat) SubmitTo(m_MinusButton.Get());
    if (GamePad::menuRight.clickRepeat) SubmitTo(m_PlusButton.Get());
}

void UIOptionControl::OnDestroy() {
    if (onChanged) onChanged->RemoveAllListeners();
    // The pointer is null from here on, which is why OnValueChange tests it before invoking.
    onChanged.reset();
    m_ScreenManager = nullptr;
    AbstractUIEvent::OnDestroy();
}

} // namespace Veskor::Framework
