// framework/flow/tasks/play_actor_camera_shake_task.h - shakes the camera from the task's object.
//
//   auto* thud = AddChild<PlayActorCameraShakeTask>(landing, "thud");
//   thud->m_Shake = landingShake;
#pragma once

#include <memory>

#include "framework/flow/tasks/abstract_task.h"
#include "framework/foundation/core/runtime_gui_hook.h"
#include "framework/foundation/feedback/camera_shake_config.h"

namespace Veskor::Framework {

class PlayActorCameraShakeTask : public AbstractTask, public IRuntimeInspector {
public:
    // A shake ends by itself.
    void Stop() {}
    void OnRuntimeInspectorGUI() override {}

    std::shared_ptr<const CameraShakeConfig> m_Shake;   // scene setting

protected:
    void OnEnter() override;
    TaskResult OnUpdate() override { return TaskResult::Success; }
};

} // namespace Veskor::Framework
