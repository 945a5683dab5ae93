// framework/flow/ui/ui_screen.h - one screen of a menu: a canvas group and its first control.
//
// Screens sit under a UIScreenManager, which owns them: it initialises every
// screen it finds (hidden: alpha 0, not interactable, inactive), shows one
// at a time and fades between them. A screen remembers the selection it had
// when it was left, so coming back to it restores that selection.
//
//   auto* options = optionsObject->AddComponent<UIScreen>();
//   options->m_CanvasGroup = optionsObject->AddComponent<engine::ui::CanvasGroup>();
//   options->m_FirstSelectedElement = musicSlider;
//   manager->PushScreen(options);
//
// Every screen is expected to carry a canvas group; without one the screen
// keeps its visibility and interactable flag by itself, so fades still run
// their course, only nothing is drawn faded.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "framework/flow/ui/keyhelp_button_mask.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

class UIScreenManager;

class UIScreen : public engine::Component, public IVerify {
public:
    // Records the owner and hides the screen; activating it once on the way
    // wakes every component under it that has not woken yet.
    void Initialize(UIScreenManager* _screenManager);

    // owner and settings
    [[nodiscard]] UIScreenManager* screenManager() const;
    [[nodiscard]] KeyhelpButtonMask keyhelpMask() const { return m_KeyhelpMask; }
    void setKeyhelpMask(KeyhelpButtonMask _value) { m_KeyhelpMask = _value; }
    [[nodiscard]] engine::Object* firstSelectedElement() const { return m_FirstSelectedElement.Get(); }
    void setFirstSelectedElement(engine::Object* _value) { m_FirstSelectedElement = _value; }
    [[nodiscard]] engine::Object* focusRestoreElement() const { return m_FocusRestoreElement.Get(); }
    void setFocusRestoreElement(engine::Object* _value) { m_FocusRestoreElement = _value; }

    // the canvas group's alpha and interactable flag
    [[nodiscard]] float visibility() const;
    void setVisibility(float _value);
    [[nodiscard]] bool interactable() const;
    void setInteractable(bool _value);

    void Verify(VerifyArgs&) override {}

    // scene settings
    engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::Object> m_FirstSelectedElement;
    KeyhelpButtonMask m_KeyhelpMask = KeyhelpButtonMask::Move | KeyhelpButtonMask::Back | KeyhelpButtonMask::OK;

private:
    engine::Ref<UIScreenManager> m_ScreenManager;
    engine::Ref<engine::Object> m_FocusRestoreElement;   // the selection when the screen was left
    float m_Visibility = 0.0f;                           // stands in for a missing canvas group
    bool m_Interactable = false;
};

} // namespace Veskor::Framework
