// framework/flow/ui/transition_effect_manager.h - makes transition overlays from a scene's template.
//
// A scene places one manager with an overlay template (a template object,
// engine::LoadTemplate, whose root carries a TransitionEffect). The
// class-wide operations use the manager found last in the loaded scenes;
// none is made on demand. Without a manager or a template they log a warning
// and return null.
//
//   manager->m_Template = engine::LoadTemplate("ui/fade_black")->GetComponent<TransitionEffect>();
//   TransitionEffect* cover = TransitionEffectManager::Create();   // alpha 0, fades only when told
//   TransitionEffectManager::Play([] { ShowResults(); });           // covers, calls back, uncovers
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "framework/flow/ui/transition_effect.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

class TransitionEffectManager : public engine::Component, public IVerify {
public:
    // The manager kept, or else the first one in the loaded scenes (null when there is none).
    [[nodiscard]] static TransitionEffectManager* instance();
    // A new active overlay at alpha 0 in state None.
    [[nodiscard]] static TransitionEffect* Create();
    // A new overlay that fades in, calls back and fades out by itself.
    static TransitionEffect* Play(std::function<void()> _completedCB);

    void Verify(VerifyArgs&) override {}

    engine::Ref<TransitionEffect> m_Template;   // scene setting: on a template object

private:
    static inline engine::ClassStatic<engine::Ref<TransitionEffectManager>> s_Instance{};
};

} // namespace Veskor::Framework
