// framework/flow/tasks/pause_free_look_task.h - holds the player's orbit camera control.
//
//   auto* hold = AddChild<PauseFreeLookTask>(cutscene, "hold camera");
//   hold->m_FreeLook = rig->GetComponent<FreeLookCameraInput>();
#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "framework/flow/tasks/abstract_task.h"
#include "framework/foundation/feedback/free_look_camera_input.h"

namespace Veskor::Framework {

class PauseFreeLookTask : public AbstractTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Camera/Pause Free Look";

    engine::Ref<FreeLookCameraInput> m_FreeLook;   // scene setting

protected:
    void OnEnter() override {
        if (FreeLookCameraInput* input = m_FreeLook.Get()) input->setPause(true);
    }
    TaskResult OnUpdate() override { return TaskResult::Success; }
};

} // namespace Veskor::Framework
