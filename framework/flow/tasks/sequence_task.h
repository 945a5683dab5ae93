// framework/flow/tasks/sequence_task.h - runs its child tasks one after another.
//
// The children are the tasks on the direct child objects, fixed when the
// task initialises. Entering enters the first child; each update updates
// the current child, and when that succeeds the sequence leaves it and
// enters the next one in the same update. The sequence itself reports
// Running until the update after the one in which its last child succeeded:
//
//   children A, B each succeeding at once:  update 1 Running (A done),
//   update 2 Running (B done), update 3 Success.
//
// With no children it succeeds at its first update.
#pragma once

#include <string_view>
#include <vector>

#include "framework/flow/tasks/abstract_task.h"

namespace Veskor::Framework {

class SequenceTask : public AbstractTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Flow/Sequence";

protected:
    void OnInitialize() override;
    void OnEnter() override;
    TaskResult OnUpdate() override;
    void OnLeave() override;

private:
    size_t m_Index = 0;            // the current child
    std::vector<TaskRef> m_Items;
};

} // namespace Veskor::Framework
