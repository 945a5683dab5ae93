/*
 * Sends left clicks and submits through one gate, Press, so both obey the same state check before
 * onClick runs.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData& /*eventData*/) { Press(); }

} // namespace engine::ui
