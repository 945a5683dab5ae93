// framework/flow/tasks/repeat_while_task.h - restarts one task while another still runs.
//
// Each update looks at the last result of m_While: while it is Running, the
// task enters m_Repeat again (enter only: its timers restart and its OnEnter
// runs) and reports Running; otherwise it reports Success. It never enters,
// updates or leaves m_While itself: another part of the tree drives it,
// typically a parallel task holding both. Before m_While has been updated
// once its last result is None, so the task succeeds at once.
//
//   parallel
//   ├── music        (m_While: runs until the track ends)
//   └── repeat while (m_Repeat: a blink animation, m_While: music)
#pragma once

#include <string_view>

#include "framework/flow/tasks/abstract_task.h"

namespace Veskor::Framework {

class RepeatWhileTask : public AbstractTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Flow/Repeat While";

    TaskRef m_Repeat;   // scene setting: the task restarted
    TaskRef m_While;    // scene setting: the task watched

protected:
    TaskResult OnUpdate() override;
};

} // namespace Veskor::Framework
