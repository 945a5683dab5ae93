/*
 * Fires one camera shake at the position of the task's object on entry, keeping no handle.
 */
#include "framework/flow/tasks/play_actor_camera_shake_task.h"

#include "engine/core/transform.h"
#include "framework/foundation/feedback/camera_shake_manager.h"

namespace Veskor::Framework {

void PlayActorCameraShakeTask::OnEnter() { CameraShakeManager::PlayOneShot(m_Shake, GetTransform().Position(), 1.0f); }

} // namespace Veskor::Framework
