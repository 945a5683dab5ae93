// shell/popups/dialog_popup_extended.h - a dialog that slides in and out.
//
// Opening starts the rectangle 800 units above its place and moves it down
// by 10 units a frame until it rests at 0; closing starts the slide out at
// -800, after which the dialog is closed as the base closes it (its object
// destroyed).
//
//   dialog->Open();    // slides in and stays
//   dialog->Close();   // slides out and goes
#pragma once

#include "shell/popups/dialog_popup.h"

class DialogPopupExtended : public RuntimePermissionDialog::DialogPopup {
public:
    static constexpr float kSlideStart = 800.0f;
    static constexpr float kSlideStep = 10.0f;   // units per frame

    bool m_AnimationMoveIn = true;
    bool m_AnimationRunning = false;
    float m_AnimationFinishValue = 0.0f;

    void Update() override;

protected:
    void OnInit() override {}
    void OnOpen() override;
    void OnClose() override;

private:
    void StartSlide();
    void FinishSlide();
};
