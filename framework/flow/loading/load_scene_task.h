// framework/flow/loading/load_scene_task.h - a sequencing task that asks the loader for a scene.
//
// On enter it requests the scene (Loading::LoadScene, no extra scenes) and
// reports success at once; the load itself runs on in the loader.
//
//   auto* task = step->AddComponent<LoadSceneTask>();
//   task->m_Scene = parkScene;
#pragma once

#include "framework/flow/tasks/abstract_task.h"
#include "framework/foundation/core/scene_reference.h"

namespace Veskor::Framework {

class LoadSceneTask : public AbstractTask {
public:
    SceneReference m_Scene;   // scene setting

protected:
    void OnEnter() override;
    TaskResult OnUpdate() override { return TaskResult::Success; }
};

} // namespace Veskor::Framework
