/*
 * Runs the dialog's vertical slide: opening and closing only set it up, Update moves the
 * rectangle, and the base's destruction waits until a closing slide has finished.
 */
#include "shell/popups/dialog_popup_extended.h"

void DialogPopupExtended::OnOpen() {
    m_AnimationMoveIn = true;
    StartSlide();
}

void DialogPopupExtended::OnClose() {
    m_AnimationMoveIn = false;
    StartSlide();
}

void DialogPopupExtended::StartSlide() {
    if (engine::ui::RectTransform* rect = m_PopupRect.Get()) {
        rect->anchoredPosition = {0.0f, m_AnimationMoveIn ? kSlideStart : -kSlideStart};
    }
    m_AnimationRunning = true;
    m_AnimationFinishValue = m_AnimationMoveIn ? 0.0f : -kSlideStart;
}

void DialogPopupExtended::Update() {
    if (!m_AnimationRunning) return;
    engine::ui::RectTransform* rect = m_PopupRect.Get();
    // Without a rectangle there is nothing to move, so the slide ends here and a pending close
    // still destroys the object.
    if (rect == nullptr) {
        FinishSlide();
        return;
    }
    // Reaching or passing the end counts, so the slide always ends at rest.
    if (rect->anchoredPosition.y <= m_AnimationFinishValue) {
        rect->anchoredPosition = {0.0f, m_AnimationFinishValue};
        FinishSlide();
        return;
    }
    // Opening goes 800, 790 and so on; the 80th step reaches 0 and the next Update stops the
    // slide.
    rect->anchoredPosition = {0.0f, rect->anchoredPosition.y - kSlideStep};
}

void DialogPopupExtended::FinishSlide() {
    m_AnimationRunning = false;
    if (!m_AnimationMoveIn) DialogPopup::OnClose();
}
