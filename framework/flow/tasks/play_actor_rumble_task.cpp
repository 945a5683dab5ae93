/*
 * Starts one rumble at the position of the task's object on entry, keeping no handle.
 */
#include "framework/flow/tasks/play_actor_rumble_task.h"

#include "engine/core/transform.h"
#include "framework/foundation/feedback/rumble_manager.h"

namespace Veskor::Framework {

void PlayActorRumbleTask::OnEnter() { RumbleManager::PlayOneShot(m_Rumble, GetTransform().Position()); }

} // namespace Veskor::Framework
