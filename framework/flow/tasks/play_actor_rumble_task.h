// framework/flow/tasks/play_actor_rumble_task.h - vibrates the pad from the task's object.
//
//   auto* buzz = AddChild<PlayActorRumbleTask>(landing, "buzz");
//   buzz->m_Rumble = landingRumble;
#pragma once

#include <memory>

#include "framework/flow/tasks/abstract_task.h"
#include "framework/foundation/feedback/rumble_config.h"

namespace Veskor::Framework {

class PlayActorRumbleTask : public AbstractTask {
public:
    // A vibration ends by itself.
    void Stop() {}

    std::shared_ptr<const RumbleConfig> m_Rumble;   // scene setting

protected:
    void OnEnter() override;
    TaskResult OnUpdate() override { return TaskResult::Success; }
};

} // namespace Veskor::Framework
