/*
 * Draws one child index on entry and sends enter, update and leave to that same child.
 */
#include "framework/flow/tasks/random_task.h"

#include "engine/core/random.h"

namespace Veskor::Framework {

void RandomTask::OnInitialize() { GetChildTasks(m_Items); }

void RandomTask::OnEnter() {
    m_Index = engine::Random::Range(0, static_cast<int>(m_Items.size()));   // 0 with no children
    EnterChild(Chosen());
}

TaskResult RandomTask::OnUpdate() { return UpdateChild(Chosen()); }   // Success without a child

void RandomTask::OnLeave() { LeaveChild(Chosen()); }

AbstractTask* RandomTask::Chosen() const {
    // Catches index 0 on an empty list; the sign is tested first because the cast would turn -1
    // into a huge index.
    if (m_Index < 0 || static_cast<size_t>(m_Index) >= m_Items.size()) return nullptr;
    return m_Items[static_cast<size_t>(m_Index)];
}

} // namespace Veskor::Framework
