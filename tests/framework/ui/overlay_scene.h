// An overlay template (a canvas with a canvas group and a TransitionEffect)
// and a transition manager that makes overlays from it.
#pragma once

#include "engine/core/template_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/flow/ui/transition_effect_manager.h"

namespace Veskor::Framework::overlay_test {

inline TransitionEffectManager* MakeTransitionManager() {
    engine::RegisterPrefab("ui/cover", [] {
        engine::Object* root = engine::CreateObject("Cover");
        root->AddComponent<engine::ui::Canvas>();
        auto* effect = root->AddComponent<TransitionEffect>();
        effect->m_CanvasGroup = root->AddComponent<engine::ui::CanvasGroup>();
        return root;
    });
    auto* manager = engine::CreateObject("Transitions")->AddComponent<TransitionEffectManager>();
    manager->m_Template = engine::LoadTemplate("ui/cover")->GetComponent<TransitionEffect>();
    return manager;
}

} // namespace Veskor::Framework::overlay_test
