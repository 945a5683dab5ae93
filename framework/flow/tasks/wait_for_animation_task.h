// framework/flow/tasks/wait_for_animation_task.h - waits until a play-animation task's state is done.
//
//   auto* wait = AddChild<WaitForAnimationTask>(sequence, "wait for jump");
//   wait->m_PlayAnimationTask = jump;
#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "framework/flow/tasks/base_play_animation_task.h"

namespace Veskor::Framework {

class WaitForAnimationTask : public AbstractTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Wait/Wait For Animation";

    engine::Ref<BasePlayAnimationTask> m_PlayAnimationTask;   // scene setting

protected:
    TaskResult OnUpdate() override {
        BasePlayAnimationTask* play = m_PlayAnimationTask.Get();
        return play == nullptr || play->isDone() ? TaskResult::Success : TaskResult::Running;
    }
};

} // namespace Veskor::Framework
