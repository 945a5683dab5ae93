/*
 * Pops the screen on entry if its manager has it active, then can wait on its visibility.
 */
#include "framework/flow/tasks/pop_ui_screen_task.h"

#include "framework/flow/ui/ui_screen_manager.h"

namespace Veskor::Framework {

bool PopUIScreenTask::isActive() const {
    const UIScreen* screen = m_Screen.Get();
    const UIScreenManager* manager = screen != nullptr ? screen->screenManager() : nullptr;
    return manager != nullptr && manager->activeScreen() == screen;
}

void PopUIScreenTask::OnEnter() {
    if (isActive()) m_Screen->screenManager()->PopScreen();
}

TaskResult PopUIScreenTask::OnUpdate() {
    // The wait also needs the screen to be active still: once the manager names another one, the
    // task succeeds whatever visibility is left.
    const bool leaving = isActive() && m_WaitForFinish && m_Screen->visibility() > 0.0f;
    return leaving ? TaskResult::Running : TaskResult::Success;
}

} // namespace Veskor::Framework
