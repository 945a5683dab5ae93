// framework/flow/tasks/stop_sound_task.h - stops the sound a PlaySoundTask started.
//
//   auto* quiet = AddChild<StopSoundTask>(outro, "music off");
//   quiet->m_PlaySoundTask = music;
#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "framework/flow/tasks/play_sound_task.h"

namespace Veskor::Framework {

class StopSoundTask : public AbstractTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Sound/Stop Sound";

    engine::Ref<PlaySoundTask> m_PlaySoundTask;   // scene setting

protected:
    void OnEnter() override {
        if (PlaySoundTask* play = m_PlaySoundTask.Get()) play->Stop();
    }
    TaskResult OnUpdate() override { return TaskResult::Success; }
};

} // namespace Veskor::Framework
