// framework/flow/tasks/unpause_free_look_task.h - gives the orbit camera control back to the player.
//
//   auto* release = AddChild<UnpauseFreeLookTask>(cutscene, "release camera");
//   release->m_FreeLook = rig->GetComponent<FreeLookCameraInput>();
#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "framework/flow/tasks/abstract_task.h"
#include "framework/foundation/feedback/free_look_camera_input.h"

namespace Veskor::Framework {

class UnpauseFreeLookTask : public AbstractTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Camera/Unpause Free Look";

    engine::Ref<FreeLookCameraInput> m_FreeLook;   // scene setting

protected:
    void OnEnter() override {
        if (FreeLookCameraInput* input = m_FreeLook.Get()) input->setPause(false);
    }
    TaskResult OnUpdate() override { return TaskResult::Success; }
};

} // namespace Veskor::Framework
