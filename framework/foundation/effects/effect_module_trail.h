// framework/foundation/effects/effect_module_trail.h - clears trails when the effect plays and resets.
//
// Finds the active trail renderers of its object and its descendants when the
// effect is set up (and keeps them from destroying themselves), so a reused
// effect never drags a trail from its last place.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/render/trail_renderer.h"
#include "framework/foundation/effects/effect_module.h"

namespace Veskor::Framework {

class EffectModuleTrail : public EffectModule {
public:
    void InitializeEffect(InitializeArgs& _args) override;
    void PlayEffect() override { Clear(); }
    void ResetEffect() override { Clear(); }

    std::vector<engine::Ref<engine::TrailRenderer>> m_Trails;

private:
    void Clear();
};

} // namespace Veskor::Framework
