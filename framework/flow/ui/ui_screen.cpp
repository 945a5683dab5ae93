/*
 * Keeps the alpha and the interactable flag twice: the setters write both the canvas group and the
 * screen's own fields, while the getters prefer the group. A change made directly on the group is
 * therefore what the getters report.
 */
#include "framework/flow/ui/ui_screen.h"

#include "engine/core/object.h"
#include "framework/flow/ui/ui_screen_manager.h"

namespace Veskor::Framework {

void UIScreen::Initialize(UIScreenManager* _screenManager) {
    m_ScreenManager = _screenManager;
    setVisibility(0.0f);
    setInteractable(false);
    // The owner is stored and the screen hidden before this brief activation, so components waking
    // in it can already reach the manager.
    GetObject().SetActive(true);
    GetObject().SetActive(false);
}

UIScreenManager* UIScreen::screenManager() const { return m_ScreenManager.Get(); }

float UIScreen::visibility() const {
    if (const engine::ui::CanvasGroup* group = m_CanvasGroup.Get()) return group->alpha;
    return m_Visibility;
}

void UIScreen::setVisibility(float _value) {
    if (engine::ui::CanvasGroup* group = m_CanvasGroup.Get()) group->alpha = _value;
    m_Visibility = _value;
}

bool UIScreen::interactable() const {
    if (const engine::ui::CanvasGroup* group = m_CanvasGroup.Get()) return group->interactable;
    return m_Interactable;
}

void UIScreen::setInteractable(bool _value) {
    if (engine::ui::CanvasGroup* group = m_CanvasGroup.Get()) group->interactable = _value;
    m_Interactable = _value;
}

} // namespace Veskor::Framework
