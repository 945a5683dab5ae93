/*
 * Enters one task anew on each update while another's last result is Running, updating neither of
 * them.
 */
#include "framework/flow/tasks/repeat_while_task.h"

namespace Veskor::Framework {

TaskResult RepeatWhileTask::OnUpdate() {
    const AbstractTask* watched = m_While;
    if (watched == nullptr || watched->lastResult() != TaskResult::Running) return TaskResult::Success;
    EnterChild(m_Repeat);
    return TaskResult::Running;
}

} // namespace Veskor::Framework
