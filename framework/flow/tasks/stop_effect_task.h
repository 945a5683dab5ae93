// framework/flow/tasks/stop_effect_task.h - stops the effect a PlayActorEffectTask started.
//
//   auto* stop = AddChild<StopEffectTask>(wandSequence, "sparks off");
//   stop->m_PlayEffectTask = sparks;
#pragma once

#include "engine/core/handle.h"
#include "framework/flow/tasks/play_actor_effect_task.h"

namespace Veskor::Framework {

class StopEffectTask : public AbstractTask {
public:
    engine::Ref<PlayActorEffectTask> m_PlayEffectTask;   // scene setting

protected:
    void OnEnter() override {
        if (PlayActorEffectTask* play = m_PlayEffectTask.Get()) play->Stop();
    }
    TaskResult OnUpdate() override { return TaskResult::Success; }
};

} // namespace Veskor::Framework
