/*
 * Runs its child tasks side by side and finishes when none is running. The child list is gathered
 * once, at initialisation; with no children the first update succeeds.
 */
#include "framework/flow/tasks/parallel_task.h"

namespace Veskor::Framework {

void ParallelTask::OnInitialize() { GetChildTasks(m_Items); }

void ParallelTask::OnEnter() {
    for (const TaskRef& item : m_Items) EnterChild(item);
}

TaskResult ParallelTask::OnUpdate() {
    bool running = false;
    for (const TaskRef& item : m_Items) {
        // No early exit: every child is updated each frame, including those that have already
        // succeeded.
        if (UpdateChild(item) == TaskResult::Running) running = true;
    }
    return running ? TaskResult::Running : TaskResult::Success;
}

void ParallelTask::OnLeave() {
    for (const TaskRef& item : m_Items) LeaveChild(item);
}

} // namespace Veskor::Framework
