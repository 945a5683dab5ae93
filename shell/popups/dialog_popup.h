// shell/popups/dialog_popup.h - the base of the shell's dialog views.
//
// A dialog is a retained-UI rectangle with a header, a body text, up to three
// buttons with labels, a button covering the background and an animator. A
// derived view overrides the four hooks; the plain operations call them.
// By default opening shows the dialog's object and closing destroys it.
//
//   class RateMeController : public RuntimePermissionDialog::DialogPopup {
//       void ButtonListener(engine::ui::Button* _button) override;
//   };
//   dialog->Open();
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace RuntimePermissionDialog {

class DialogPopup : public engine::Component {
public:
    // scene settings
    engine::Ref<engine::ui::RectTransform> m_PopupRect;
    engine::Ref<engine::ui::Text> m_LabelHeader;
    engine::Ref<engine::ui::Text> m_LabelField;
    engine::Ref<engine::ui::Button> m_ButtonConfig;        // confirm
    engine::Ref<engine::ui::Text> m_ButtonConfigLabel;
    engine::Ref<engine::ui::Button> m_ButtonDenied;        // refuse
    engine::Ref<engine::ui::Text> m_ButtonDeniedLabel;
    engine::Ref<engine::ui::Button> m_ButtonLater;         // a third button
    engine::Ref<engine::ui::Text> m_ButtonLaterLabel;
    engine::Ref<engine::ui::Button> m_ButtonBlend;         // covers the background
    engine::Ref<engine::Animator> m_Animator;

    // the plain operations call the hooks
    void Init() { OnInit(); }
    void Open() { OnOpen(); }
    void Close() { OnClose(); }
    void OnButtonPress(engine::ui::Button* _button) { ButtonListener(_button); }

protected:
    virtual void OnInit() {}
    virtual void OnOpen();                                  // activates the dialog's object
    virtual void OnClose();                                 // destroys the dialog's object
    virtual void ButtonListener(engine::ui::Button* /*_button*/) {}
};

} // namespace RuntimePermissionDialog
