/*
 * Turns named axes, buttons and touches into events for the selected object. Process offers each
 * frame's input in a fixed order, update, move, then submit or cancel, and stops at the first one
 * that is used; touches are processed regardless.
 */
#include "engine/ui/standalone_input_module.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace engine::ui {

namespace {

bool NearZero(float v) { return std::abs(v) < 1.0e-5f; }

} // namespace

bool StandaloneInputModule::ShouldActivateModule() const {
    // The base check is a veto that even forceModuleActive cannot override.
    if (!BaseInputModule::ShouldActivateModule()) return false;
    return forceModuleActive || GetButtonDown(submitButton) || GetButtonDown(cancelButton) ||
           !NearZero(GetAxisRaw(horizontalAxis)) || !NearZero(GetAxisRaw(verticalAxis)) || Input::TouchCount() > 0;
}

void StandaloneInputModule::ActivateModule() {
    EventSystem* system = GetEventSystem();
    if (system == nullptr) return;
    Object* toSelect = system->CurrentSelectedGameObject();
    // An existing selection is kept; the configured first object is only the fallback.
    if (toSelect == nullptr) toSelect = system->firstSelectedGameObject.Get();
    system->SetSelectedGameObject(toSelect, GetBaseEventData());
}

void StandaloneInputModule::DeactivateModule() { ClearSelection(); }

void StandaloneInputModule::Process() {
    const EventSystem* system = GetEventSystem();
    // Without focus nothing is sent, touches included.
    if (system == nullptr || !system->IsFocused()) return;
    bool used = SendUpdateEventToSelectedObject();
    if (system->sendNavigationEvents) {
        if (!used) {
            used = SendMoveEventToSelectedObject(GetRawMoveVector(),
                                                 GetButtonDown(horizontalAxis) || GetButtonDown(verticalAxis),
                                                 moveRepeat_, repeatDelay, inputActionsPerSecond);
        }
        if (!used) SendSubmitEventToSelectedObject(GetButtonDown(submitButton), GetButtonDown(cancelButton));
    }
    ProcessTouchEvents();
}

glm::vec2 StandaloneInputModule::GetRawMoveVector() const {
    glm::vec2 move{GetAxisRaw(horizontalAxis), GetAxisRaw(verticalAxis)};
    // On the frame of the press a partial axis value snaps to full strength, so 0.05 becomes 1 and
    // a short tap still counts as a move. Exactly 0 stays 0.
    if (GetButtonDown(horizontalAxis)) move.x = move.x < 0.0f ? -1.0f : (move.x > 0.0f ? 1.0f : 0.0f);
    if (GetButtonDown(verticalAxis)) move.y = move.y < 0.0f ? -1.0f : (move.y > 0.0f ? 1.0f : 0.0f);
    return move;
}

} // namespace engine::ui
