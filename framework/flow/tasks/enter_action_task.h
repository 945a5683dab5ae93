// framework/flow/tasks/enter_action_task.h - sequencing tasks whose work is one call on entering.
//
// The stop tasks stop what a play task started; the free-look tasks hold and
// give back the player's orbit camera control. Each is an EnterActionTask
// over a small action record, which holds the task's scene setting under the
// name the scenes give it and makes the call. The task succeeds at its first
// update, unless its action says when it is done (the animation's stop waits
// for the state to end, see BasePlayAnimationTask::isDone). The tasks share
// this header as instances of one template.
//
//   auto* quiet = AddChild<StopSoundTask>(outro, "music off");
//   quiet->m_PlaySoundTask = music;
//   auto* hold = AddChild<PauseFreeLookTask>(cutscene, "hold camera");
//   hold->m_FreeLook = rig->GetComponent<FreeLookCameraInput>();
#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "framework/flow/tasks/abstract_task.h"
#include "framework/flow/tasks/base_play_animation_task.h"
#include "framework/flow/tasks/play_actor_effect_task.h"
#include "framework/flow/tasks/play_actor_sound_task.h"
#include "framework/flow/tasks/play_sound_task.h"
#include "framework/foundation/feedback/free_look_camera_input.h"

namespace Veskor::Framework {

template <class Action>
class EnterActionTask : public AbstractTask, public Action {
protected:
    void OnEnter() override { Action::Act(); }
    TaskResult OnUpdate() override {
        if constexpr (requires(Action& _action) { _action.Done(); }) {
            return Action::Done() ? TaskResult::Success : TaskResult::Running;
        } else {
            return TaskResult::Success;
        }
    }
};

// --- the actions --------------------------------------------------------------------------

// Ends the play task's loop; done once that task's state is done (or without a play task).
struct StopAnimationAction {
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Animation/Stop Animation";
    engine::Ref<BasePlayAnimationTask> m_PlayAnimationTask;   // scene setting

    void Act() const {
        if (BasePlayAnimationTask* play = m_PlayAnimationTask.Get()) play->Stop();
    }
    bool Done() const {
        BasePlayAnimationTask* play = m_PlayAnimationTask.Get();
        return play == nullptr || play->isDone();
    }
};

// Stops the sound a PlaySoundTask started, as authored.
struct StopSoundAction {
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Sound/Stop Sound";
    engine::Ref<PlaySoundTask> m_PlaySoundTask;   // scene setting

    void Act() const {
        if (PlaySoundTask* play = m_PlaySoundTask.Get()) play->Stop();
    }
};

// Stops the sound a PlayActorSoundTask started, as authored.
struct StopActorSoundAction {
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Sound/Stop Actor Sound";
    engine::Ref<PlayActorSoundTask> m_PlaySound;   // scene setting

    void Act() const {
        if (PlayActorSoundTask* play = m_PlaySound.Get()) play->Stop();
    }
};

// Stops the effect a PlayActorEffectTask started (no menu entry).
struct StopEffectAction {
    engine::Ref<PlayActorEffectTask> m_PlayEffectTask;   // scene setting

    void Act() const {
        if (PlayActorEffectTask* play = m_PlayEffectTask.Get()) play->Stop();
    }
};

// Holds (`Pause`) or gives back the orbit camera's input.
template <bool Pause>
struct FreeLookPauseAction {
    static constexpr std::string_view k_MenuPath =
        Pause ? "Veskor/Sequencing/Camera/Pause Free Look" : "Veskor/Sequencing/Camera/Unpause Free Look";
    engine::Ref<FreeLookCameraInput> m_FreeLook;   // scene setting

    void Act() const {
        if (FreeLookCameraInput* input = m_FreeLook.Get()) input->setPause(Pause);
    }
};

// --- the tasks ----------------------------------------------------------------------------

using StopAnimationTask = EnterActionTask<StopAnimationAction>;
using StopSoundTask = EnterActionTask<StopSoundAction>;
using StopActorSound = EnterActionTask<StopActorSoundAction>;
using StopEffectTask = EnterActionTask<StopEffectAction>;
using PauseFreeLookTask = EnterActionTask<FreeLookPauseAction<true>>;
using UnpauseFreeLookTask = EnterActionTask<FreeLookPauseAction<false>>;

} // namespace Veskor::Framework
