/*
 * Implements the fixed drivers through which a parent task runs its children, wrapping each hook
 * with the timers and flags it relies on. GetChildTasks gathers the children, and the static child
 * drivers forward to them while tolerating null.
 */
#include "framework/flow/tasks/abstract_task.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Veskor::Framework {

void AbstractTask::TryInitialize() {
    if (m_Initialized) return;
    // Set before the hook, so a nested call returns at once instead of initialising twice.
    m_Initialized = true;
    OnInitialize();
}

void AbstractTask::EnterState() {
    m_IsInState = true;
    // A parent may enter this task before the engine calls Start, and OnEnter needs the
    // initialised task. The last result is not reset here, so it carries over from an earlier run.
    TryInitialize();
    m_ElapsedStateTime = 0.0f;
    m_EnterStateTime = static_cast<float>(engine::Time::TimeSinceStart());
    m_ElapsedStateUnscaledTime = 0.0f;
    m_EnterStateUnscaledTime = static_cast<float>(engine::Time::UnscaledTime());
    OnEnter();
}

TaskResult AbstractTask::UpdateState() {
    const TaskResult result = OnUpdate();
    m_LastResult = result;
    m_ElapsedStateTime += engine::Time::DeltaTime();
    m_ElapsedStateUnscaledTime += engine::Time::UnscaledDeltaTime();
    return result;
}

void AbstractTask::LeaveState() {
    OnLeave();
    m_IsInState = false;
}

void AbstractTask::GetChildTasks(std::vector<TaskRef>& _list) const {
    for (const engine::Transform* child : GetTransform().Children()) {
        const engine::Object& object = child->GetObject();
        if (!object.ActiveSelf()) continue;
        AbstractTask* task = object.GetComponent<AbstractTask>();
        if (task != nullptr && task->Enabled()) _list.emplace_back(task);
    }
}

void AbstractTask::EnterChild(AbstractTask* _task) {
    if (_task != nullptr) _task->EnterState();
}

TaskResult AbstractTask::UpdateChild(AbstractTask* _task) {
    // Null yields Success, since Running would keep a composite waiting forever on a destroyed
    // child.
    return _task != nullptr ? _task->UpdateState() : TaskResult::Success;
}

void AbstractTask::LeaveChild(AbstractTask* _task) {
    if (_task != nullptr) _task->LeaveState();
}

} // namespace Veskor::Framework
