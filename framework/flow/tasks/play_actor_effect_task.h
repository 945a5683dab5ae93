// framework/flow/tasks/play_actor_effect_task.h - plays a pooled effect on a bone.
//
// The effect starts at the bone's world pose and follows the bone. The
// handle is kept for a StopEffectTask; entering again first stops the
// previous effect, so a looping one is never left running out of reach.
//
//   auto* sparks = AddChild<PlayActorEffectTask>(wandSequence, "sparks");
//   sparks->m_Effect = engine::LoadTemplate("fx/sparks");
//   sparks->m_Bone = wandTip;
#pragma once

#include "engine/core/handle.h"
#include "framework/flow/tasks/abstract_task.h"
#include "framework/foundation/effects/effect_handle.h"

namespace Veskor::Framework {

class PlayActorEffectTask : public AbstractTask {
public:
    void Stop() { m_Handle.Stop(); }
    [[nodiscard]] const EffectHandle& handle() const { return m_Handle; }

    // scene settings
    engine::Ref<engine::Object> m_Effect;   // the effect's template object
    engine::Ref<engine::Object> m_Bone;     // its transform is the bone

protected:
    void OnEnter() override;
    TaskResult OnUpdate() override { return TaskResult::Success; }

private:
    EffectHandle m_Handle;
};

} // namespace Veskor::Framework
