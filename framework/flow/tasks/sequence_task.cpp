/*
 * Moves an index through the children, with one child entered at a time; an index equal to the
 * count means all are done.
 */
#include "framework/flow/tasks/sequence_task.h"

namespace Veskor::Framework {

void SequenceTask::OnInitialize() { GetChildTasks(m_Items); }

void SequenceTask::OnEnter() {
    m_Index = 0;
    if (!m_Items.empty()) EnterChild(m_Items[0]);
}

TaskResult SequenceTask::OnUpdate() {
    if (m_Index >= m_Items.size()) return TaskResult::Success;
    // None counts as unfinished too, so the same child is updated again next time.
    if (UpdateChild(m_Items[m_Index]) != TaskResult::Success) return TaskResult::Running;
    LeaveChild(m_Items[m_Index]);
    ++m_Index;
    if (m_Index < m_Items.size()) EnterChild(m_Items[m_Index]);
    return TaskResult::Running;
}

void SequenceTask::OnLeave() {
    // After the last child the index equals the count, so a child already left by OnUpdate is not
    // left twice.
    if (m_Index < m_Items.size()) LeaveChild(m_Items[m_Index]);
}

} // namespace Veskor::Framework
