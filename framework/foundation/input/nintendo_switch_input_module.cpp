/*
 * Feeds the UI's event system from two sides: the merged pad and named buttons drive navigation,
 * submit and cancel, while touch and mouse go through the inherited pointer handling. UpdateModule
 * records mouse positions, ShouldActivateModule compares them to detect movement, and Process
 * sends the events. Updating, activating and processing share one focus test, so all three stop
 * together.
 */
#include "framework/foundation/input/nintendo_switch_input_module.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"
#include "framework/foundation/input/game_pad.h"
#include "framework/foundation/platform/platform_utility.h"

namespace Veskor::Framework {
namespace {

using engine::ui::EventSystem;

bool Approximately0(float _v) { return std::fabs(_v) < 1.0e-5f; }

bool IsEditor(HostPlatform _platform) {
    return _platform == HostPlatform::MacEditor || _platform == HostPlatform::WindowsEditor ||
           _platform == HostPlatform::LinuxEditor;
}

float SnapSign(float _v) { return _v < 0.0f ? -1.0f : (_v > 0.0f ? 1.0f : 0.0f); }

} // namespace

void NintendoSwitchInputModule::GetMoveVector(glm::vec2& _move) { _move = GamePad::menuAnalogStick; }

// A missing event system counts as focused, so callers go on and must do their own null check.
bool NintendoSwitchInputModule::SkipWhenUnfocused() const {
    const EventSystem* system = GetEventSystem();
    return system != nullptr && !system->IsFocused() && PlatformUtility::IsDesktop(PlatformUtility::GetPlatform());
}

void NintendoSwitchInputModule::Awake() {
    if (!IsEditor(PlatformUtility::GetPlatform()) && PlatformUtility::platform() == HostPlatform::Switch) {
        // Replaces names set before Awake. A later setter call puts a named button back in use.
        m_SubmitButton = k_NoFunctionality;
        m_CancelButton = k_NoFunctionality;
    }
}

void NintendoSwitchInputModule::UpdateModule() {
    if (SkipWhenUnfocused()) return;
    // The old position must be saved before the new one is read, as ShouldActivateModule takes
    // their difference for mouse movement. Neither changes while unfocused, so movement made
    // meanwhile shows up as one step in the first update afterwards.
    m_LastMousePosition = m_MousePosition;
    m_MousePosition = engine::Input::MousePosition();
}

bool NintendoSwitchInputModule::IsModuleSupported() const {
    return m_ForceModuleActive || engine::Input::MousePresent() || engine::Input::TouchSupported();
}

bool NintendoSwitchInputModule::ShouldActivateModule() const {
    // The base class has the first say; even m_ForceModuleActive does not override its refusal.
    if (!PointerInputModule::ShouldActivateModule()) return false;
    const glm::vec2 mouseMove = m_MousePosition - m_LastMousePosition;
    return m_ForceModuleActive || GetButtonDown(m_SubmitButton) || GetButtonDown(m_CancelButton) ||
           !Approximately0(GetAxisRaw(m_HorizontalAxis)) || !Approximately0(GetAxisRaw(m_VerticalAxis)) ||
           glm::dot(mouseMove, mouseMove) > 0.0f || engine::Input::GetMouseButtonDown(0) || GamePad::anyInput ||
           engine::Input::TouchCount() > 0;
}

void NintendoSwitchInputModule::ActivateModule() {
    if (SkipWhenUnfocused()) return;
    PointerInputModule::ActivateModule();
    // Equal positions make the movement zero until the next UpdateModule.
    m_MousePosition = m_LastMousePosition = engine::Input::MousePosition();
    EventSystem* system = GetEventSystem();
    if (system == nullptr) return;
    // An existing selection is kept; firstSelectedGameObject is only the fallback.
    engine::Object* toSelect = system->CurrentSelectedGameObject();
    if (toSelect == nullptr) toSelect = system->firstSelectedGameObject.Get();
    system->SetSelectedGameObject(toSelect, GetBaseEventData());
}

void NintendoSwitchInputModule::DeactivateModule() {
    // There is no focus test here, so the selection is cleared even when the window is unfocused.
    PointerInputModule::DeactivateModule();
    ClearSelection();
}

void NintendoSwitchInputModule::Process() {
    if (SkipWhenUnfocused()) return;
    const EventSystem* system = GetEventSystem();
    // Each stage runs only if the one before left the input unused: the selected object's update
    // event, then a move, then submit or cancel. A frame whose move is used therefore sends no
    // submit.
    bool used = SendUpdateEventToSelectedObject();
    if (system != nullptr && system->sendNavigationEvents && !used) {
        used = SendMoveEventToSelectedObject(MoveVector(), GetButtonDown(m_HorizontalAxis) || GetButtonDown(m_VerticalAxis),
                                             m_MoveRepeat, m_RepeatDelay, m_InputActionsPerSecond);
        if (!used) {
            SendSubmitEventToSelectedObject(GetButtonDown(m_SubmitButton) || GamePad::menuSubmit.click,
                                            GetButtonDown(m_CancelButton) || GamePad::menuCancel.click);
        }
    }
    // Touch goes first; the mouse is read only in a frame where no touch was processed.
    if (!ProcessTouchEvents() && engine::Input::MousePresent()) ProcessMouseEvent();
}

glm::vec2 NintendoSwitchInputModule::MoveVector() const {
    glm::vec2 move = GamePad::menuAnalogStick;
    // On the press frame of a named axis the pad's partial deflection counts in full: 0.3 becomes
    // 1, -0.3 becomes -1 and 0 stays 0.
    if (GetButtonDown(m_HorizontalAxis)) move.x = SnapSign(move.x);
    if (GetButtonDown(m_VerticalAxis)) move.y = SnapSign(move.y);
    return move;
}

void NintendoSwitchInputModule::ProcessMouseEvent() {
    const MouseState& mouse = GetMousePointerEventData();
    engine::ui::PointerEventData& left = *mouse.left.buttonData;
    // Refreshed only in this method, so frames handled by touch leave the previous mouse result in
    // place.
    m_CurrentFocusedObject = left.pointerCurrentRaycast.object.Get();

    ProcessMousePress(mouse.left);
    ProcessMove(left);
    ProcessDrag(left);
    ProcessMousePress(mouse.right);
    ProcessDrag(*mouse.right.buttonData);
    ProcessMousePress(mouse.middle);
    ProcessDrag(*mouse.middle.buttonData);

    // The test is on the squared length, so scrolling shorter than about 0.0032 (the root of
    // 0.00001) is ignored.
    if (!Approximately0(glm::dot(left.scrollDelta, left.scrollDelta))) {
        engine::Object* handler =
            engine::ui::GetEventHandler<engine::ui::IScrollHandler>(left.pointerCurrentRaycast.object.Get());
        engine::ui::ExecuteHierarchy<engine::ui::IScrollHandler>(handler, left);
    }
}

} // namespace Veskor::Framework
