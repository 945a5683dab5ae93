// framework/flow/tasks/stop_animation_task.h - ends a play-animation task's loop and waits for the state to end.
//
// Entering sets the play task's loop parameter false; the task succeeds once
// that task's state is done (see BasePlayAnimationTask::isDone).
//
//   auto* stop = AddChild<StopAnimationTask>(sequence, "stop idle");
//   stop->m_PlayAnimationTask = idleLoop;
#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "framework/flow/tasks/base_play_animation_task.h"

namespace Veskor::Framework {

class StopAnimationTask : public AbstractTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Animation/Stop Animation";

    engine::Ref<BasePlayAnimationTask> m_PlayAnimationTask;   // scene setting

protected:
    void OnEnter() override {
        if (BasePlayAnimationTask* play = m_PlayAnimationTask.Get()) play->Stop();
    }
    TaskResult OnUpdate() override {
        BasePlayAnimationTask* play = m_PlayAnimationTask.Get();
        return play == nullptr || play->isDone() ? TaskResult::Success : TaskResult::Running;
    }
};

} // namespace Veskor::Framework
