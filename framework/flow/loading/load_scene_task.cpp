/*
 * Passes the task's scene to the static loader on entering.
 */
#include "framework/flow/loading/load_scene_task.h"

#include "framework/flow/loading/loading.h"

namespace Veskor::Framework {

void LoadSceneTask::OnEnter() { Loading::LoadScene(m_Scene); }

} // namespace Veskor::Framework
