/*
 * Lists the trails once at setup and clears those that still exist on play and on reset.
 */
#include "framework/foundation/effects/effect_module_trail.h"

#include "engine/core/object.h"

namespace Veskor::Framework {

void EffectModuleTrail::InitializeEffect(InitializeArgs& _args) {
    _args.playOrder = CallOrder::VeryLate;
    // Emptied first so that a repeated setup does not list a trail twice.
    m_Trails.clear();
    for (engine::TrailRenderer* trail : GetObject().GetComponentsInChildren<engine::TrailRenderer>()) {
        trail->autodestruct = false;
        m_Trails.emplace_back(trail);
    }
}

void EffectModuleTrail::Clear() {
    for (const auto& ref : m_Trails) {
        if (engine::TrailRenderer* trail = ref.Get()) trail->Clear();
    }
}

} // namespace Veskor::Framework
