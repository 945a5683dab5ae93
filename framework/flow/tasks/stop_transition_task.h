// framework/flow/tasks/stop_transition_task.h - uncovers the screen a PlayTransitionTask covered.
//
// Each update lowers the overlay's alpha by the game frame time; at 0 the
// overlay is destroyed and the task succeeds. With no overlay, or one
// already at 0 (which then stays), it succeeds at once.
//
//   uncover->m_PlayTransition = cover;
#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "framework/flow/tasks/play_transition_task.h"

namespace Veskor::Framework {

class StopTransitionTask : public AbstractTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Flow/Stop Transition";

    engine::Ref<PlayTransitionTask> m_PlayTransition;   // scene setting

protected:
    TaskResult OnUpdate() override;
};

} // namespace Veskor::Framework
