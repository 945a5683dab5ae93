// framework/flow/tasks/play_transition_task.h - covers the screen with a transition overlay.
//
// Entering makes an overlay (TransitionEffectManager::Create) that does not
// fade by itself; each update raises its alpha by the game frame time and
// the task succeeds once the overlay covers the screen, about 1 s later (so
// at a time scale of 0 it never does). The overlay stays for a
// StopTransitionTask to uncover. Entering again while the overlay still
// exists goes on with it instead of stacking a second one over it. Without a
// manager or template there is no overlay and the task succeeds at once.
//
//   auto* cover = AddChild<PlayTransitionTask>(sceneChange, "cover");
//   auto* uncover = AddChild<StopTransitionTask>(sceneChange, "uncover");
//   uncover->m_PlayTransition = cover;
#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "framework/flow/tasks/abstract_task.h"
#include "framework/flow/ui/transition_effect.h"

namespace Veskor::Framework {

class PlayTransitionTask : public AbstractTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Flow/Play Transition";

    // Destroys the overlay and forgets it.
    void Stop();
    [[nodiscard]] TransitionEffect* transition() const { return m_Transition.Get(); }

protected:
    void OnEnter() override;
    TaskResult OnUpdate() override;

private:
    engine::Ref<TransitionEffect> m_Transition;
};

} // namespace Veskor::Framework
