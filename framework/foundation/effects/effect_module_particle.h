// framework/foundation/effects/effect_module_particle.h - starts and stops particle systems with the effect.
//
// Finds the active particle systems of its object and its descendants when
// the effect is set up; plays them (each on its own) late in the play step
// and stops their emission early in the stop step, so living particles
// finish during the stop phase.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/render/particle_system.h"
#include "framework/foundation/effects/effect_module.h"

namespace Veskor::Framework {

class EffectModuleParticle : public EffectModule {
public:
    void InitializeEffect(InitializeArgs& _args) override;
    void PlayEffect() override;
    void StopEffect() override;

    std::vector<engine::Ref<engine::ParticleSystem>> m_ParticleSystems;
};

} // namespace Veskor::Framework
