// framework/foundation/input/nintendo_switch_input_module.h - the retained UI's input module driven by the game pad.
//
// Placed beside the event system, it processes touches and the mouse in the
// UI layer's usual way and takes navigation, submit and cancel from the
// merged game pad as well as from the named input buttons. It asks to become
// the active module as soon as the pad reports any input, a named button or
// axis is pressed, the mouse moves or clicks, or a finger is down; so menus
// work with keyboard, joystick, touch pad or pad controllers alike. On the
// Nintendo Switch the named submit and cancel buttons are switched off and
// only the pad's clicks submit and cancel.
//
//   auto* es = engine::CreateObject("EventSystem");
//   es->AddComponent<engine::ui::EventSystem>();
//   es->AddComponent<NintendoSwitchInputModule>();
//
// Navigation repeats: a held direction moves once, again after repeatDelay,
// then inputActionsPerSecond times a second. While the window has no focus on
// a desktop, the module does nothing.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/handle.h"
#include "engine/ui/pointer_input_module.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

class NintendoSwitchInputModule : public engine::ui::PointerInputModule, public IVerify {
public:
    enum class InputMode : int32_t { Mouse = 0, Buttons = 1 };

    // A named button that never reports a press.
    static constexpr const char* k_NoFunctionality = "no functionality";

    // --- settings ------------------------------------------------------------------
    [[nodiscard]] InputMode inputMode() const { return InputMode::Mouse; }
    [[nodiscard]] bool forceModuleActive() const { return m_ForceModuleActive; }
    void setForceModuleActive(bool _value) { m_ForceModuleActive = _value; }
    [[nodiscard]] bool allowActivationOnMobileDevice() const { return m_ForceModuleActive; }
    void setAllowActivationOnMobileDevice(bool _value) { m_ForceModuleActive = _value; }
    [[nodiscard]] float inputActionsPerSecond() const { return m_InputActionsPerSecond; }
    void setInputActionsPerSecond(float _value) { m_InputActionsPerSecond = _value; }
    [[nodiscard]] float repeatDelay() const { return m_RepeatDelay; }
    void setRepeatDelay(float _value) { m_RepeatDelay = _value; }
    [[nodiscard]] const std::string& horizontalAxis() const { return m_HorizontalAxis; }
    void setHorizontalAxis(std::string _value) { m_HorizontalAxis = std::move(_value); }
    [[nodiscard]] const std::string& verticalAxis() const { return m_VerticalAxis; }
    void setVerticalAxis(std::string _value) { m_VerticalAxis = std::move(_value); }
    [[nodiscard]] const std::string& submitButton() const { return m_SubmitButton; }
    void setSubmitButton(std::string _value) { m_SubmitButton = std::move(_value); }
    [[nodiscard]] const std::string& cancelButton() const { return m_CancelButton; }
    void setCancelButton(std::string _value) { m_CancelButton = std::move(_value); }

    // The object under the left mouse button's latest ray cast.
    [[nodiscard]] engine::Object* GetCurrentFocusedObject() const { return m_CurrentFocusedObject.Get(); }
    // The pad's menu stick.
    static void GetMoveVector(glm::vec2& _move);
    // Nothing calls it.
    [[nodiscard]] virtual bool ForceAutoSelect() const { return false; }

    // --- called by the event system ----------------------------------------------------
    void Awake() override;
    void Process() override;
    [[nodiscard]] bool ShouldActivateModule() const override;
    void DeactivateModule() override;
    void ActivateModule() override;
    void UpdateModule() override;
    [[nodiscard]] bool IsModuleSupported() const override;

    void Verify(VerifyArgs&) override {}

private:
    [[nodiscard]] bool SkipWhenUnfocused() const;
    [[nodiscard]] glm::vec2 MoveVector() const;
    void ProcessMouseEvent();

    MoveRepeat m_MoveRepeat;                // time and vector of the last move event, moves in a row
    glm::vec2 m_LastMousePosition{0.0f};
    glm::vec2 m_MousePosition{0.0f};
    engine::Ref<engine::Object> m_CurrentFocusedObject;
    std::string m_HorizontalAxis = "Horizontal";
    std::string m_VerticalAxis = "Vertical";
    std::string m_SubmitButton = "Submit";
    std::string m_CancelButton = "Cancel";
    float m_InputActionsPerSecond = 10.0f;
    float m_RepeatDelay = 0.5f;
    bool m_ForceModuleActive = false;
};

} // namespace Veskor::Framework
