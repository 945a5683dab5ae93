// framework/flow/tasks/play_actor_sound_task.h - plays a sound cue on a bone of the task's actor.
//
// The bone comes from the nearest IBoneProvider on the task's object or its
// parents, inactive ones included (found once, then kept); the sound sits at
// the bone's origin and follows it. Without a provider or bone the sound
// plays at the world origin. Entering again first stops the previous sound.
//
//   auto* growl = AddChild<PlayActorSoundTask>(bearSequence, "growl");
//   growl->m_Cue = growlCue;
//   growl->m_BoneName = "head";
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "framework/flow/tasks/abstract_task.h"
#include "framework/foundation/sound/sound_cue.h"
#include "framework/foundation/sound/sound_handle.h"

namespace Veskor::Framework {

class PlayActorSoundTask : public AbstractTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Sound/Play Actor Sound";

    void Stop() { m_Handle.Stop(SoundStopMode::AsAuthored); }
    [[nodiscard]] const SoundHandle& handle() const { return m_Handle; }

    // scene settings
    std::shared_ptr<SoundCue> m_Cue;
    std::string m_BoneName;

protected:
    void OnEnter() override;
    TaskResult OnUpdate() override { return TaskResult::Success; }

private:
    SoundHandle m_Handle;
    engine::Ref<engine::Component> m_BoneProvider;   // the provider found, as its component
};

} // namespace Veskor::Framework
