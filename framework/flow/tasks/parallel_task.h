// framework/flow/tasks/parallel_task.h - runs all its child tasks together.
//
// Entering and leaving reach every child in order. Every update updates
// every child, also those that have already succeeded; the task reports
// Running while at least one child reported Running in this update, else
// Success (also with no children). A child reporting None does not keep it
// running.
#pragma once

#include <string_view>
#include <vector>

#include "framework/flow/tasks/abstract_task.h"

namespace Veskor::Framework {

class ParallelTask : public AbstractTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Flow/Parallel";

protected:
    void OnInitialize() override;
    void OnEnter() override;
    TaskResult OnUpdate() override;
    void OnLeave() override;

private:
    std::vector<TaskRef> m_Items;
};

} // namespace Veskor::Framework
