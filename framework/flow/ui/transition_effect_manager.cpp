/*
 * Finds the scene's manager, clones its template and hands the copy to the caller. Play is Create
 * plus the start of the fade, so both fail in the same ways and return null. After that the
 * manager keeps no hold on the overlay.
 */
#include "framework/flow/ui/transition_effect_manager.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/template_object.h"
#include "engine/core/world.h"

namespace Veskor::Framework {

TransitionEffectManager* TransitionEffectManager::instance() {
    TransitionEffectManager* kept = s_Instance.get().Get();
    // A reference may still resolve to a manager already marked destroyed, so both are tested. If
    // the search finds none, null is stored and the next call searches again.
    if (kept == nullptr || kept->IsDestroyed()) {
        kept = engine::FindObjectOfType<TransitionEffectManager>();
        s_Instance = kept;
    }
    return kept;
}

TransitionEffect* TransitionEffectManager::Create() {
    const TransitionEffectManager* manager = instance();
    if (manager == nullptr) {
        engine::Log::Warning("TransitionEffectManager: no manager in the loaded scenes");
        return nullptr;
    }
    const TransitionEffect* prototype = manager->m_Template.Get();
    if (prototype == nullptr) {
        engine::Log::Warning("TransitionEffectManager: no template");
        return nullptr;
    }
    engine::Object* copy = engine::Clone(prototype->GetObject());
    TransitionEffect* effect = copy != nullptr ? copy->GetComponent<TransitionEffect>() : nullptr;
    if (effect == nullptr) {
        // A copy without the component is of no use to the caller and would otherwise stay in the
        // world.
        if (copy != nullptr) engine::Destroy(copy);
        engine::Log::Warning("TransitionEffectManager: the template makes no overlay");
        return nullptr;
    }
    copy->SetActive(true);
    return effect;
}

TransitionEffect* TransitionEffectManager::Play(std::function<void()> _completedCB) {
    TransitionEffect* effect = Create();
    // Without an overlay the callback is dropped and never runs, so a caller that depends on it
    // must check for null.
    if (effect != nullptr) effect->Play(std::move(_completedCB));
    return effect;
}

} // namespace Veskor::Framework
