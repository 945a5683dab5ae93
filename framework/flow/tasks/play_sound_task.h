// framework/flow/tasks/play_sound_task.h - plays a sound cue at the world origin.
//
// The handle is kept after the task succeeds, so a StopSoundTask can end the
// sound later. Entering again first stops the sound of the previous entry,
// so a task never leaves a voice behind that nothing can reach.
//
//   auto* music = AddChild<PlaySoundTask>(intro, "music");
//   music->m_Cue = introMusic;
#pragma once

#include <memory>
#include <string_view>

#include "framework/flow/tasks/abstract_task.h"
#include "framework/foundation/sound/sound_cue.h"
#include "framework/foundation/sound/sound_handle.h"

namespace Veskor::Framework {

class PlaySoundTask : public AbstractTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Sound/Play Sound";

    // Stops the sound as its configuration asks (AsAuthored).
    void Stop() { m_Handle.Stop(SoundStopMode::AsAuthored); }
    [[nodiscard]] const SoundHandle& handle() const { return m_Handle; }

    std::shared_ptr<SoundCue> m_Cue;   // scene setting

protected:
    void OnEnter() override;
    TaskResult OnUpdate() override { return TaskResult::Success; }

private:
    SoundHandle m_Handle;
};

} // namespace Veskor::Framework
