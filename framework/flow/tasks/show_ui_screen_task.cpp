/*
 * Passes the screen to its manager on entry, as a show or a push, then can wait until it is fully
 * visible.
 */
#include "framework/flow/tasks/show_ui_screen_task.h"

#include "framework/flow/ui/ui_screen_manager.h"

namespace Veskor::Framework {

void ShowUIScreenTask::OnEnter() {
    UIScreen* screen = m_Screen.Get();
    UIScreenManager* manager = screen != nullptr ? screen->screenManager() : nullptr;
    if (manager == nullptr) return;
    switch (m_ShowType) {
    case ShowType::Show: manager->ShowScreenWithCallback(screen, nullptr); break;
    case ShowType::Push: manager->PushScreen(screen); break;
    case ShowType::None: break;
    }
}

TaskResult ShowUIScreenTask::OnUpdate() {
    const UIScreen* screen = m_Screen.Get();
    // Visibility is tested whatever m_ShowType is: with None and waiting on, the task runs until
    // something else brings the screen to 1.
    const bool showing = m_WaitForFinish && screen != nullptr && screen->visibility() < 1.0f;
    return showing ? TaskResult::Running : TaskResult::Success;
}

} // namespace Veskor::Framework
