// framework/flow/tasks/stop_actor_sound.h - stops the sound a PlayActorSoundTask started.
//
//   auto* hush = AddChild<StopActorSound>(bearSequence, "hush");
//   hush->m_PlaySound = growl;
#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "framework/flow/tasks/play_actor_sound_task.h"

namespace Veskor::Framework {

class StopActorSound : public AbstractTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Sound/Stop Actor Sound";

    engine::Ref<PlayActorSoundTask> m_PlaySound;   // scene setting

protected:
    void OnEnter() override {
        if (PlayActorSoundTask* play = m_PlaySound.Get()) play->Stop();
    }
    TaskResult OnUpdate() override { return TaskResult::Success; }
};

} // namespace Veskor::Framework
