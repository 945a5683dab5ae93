/*
 * Gathers the particle systems at and below its object during initialization, then starts them or
 * ends their emission when the effect plays or stops.
 */
#include "framework/foundation/effects/effect_module_particle.h"

namespace Veskor::Framework {

void EffectModuleParticle::InitializeEffect(InitializeArgs& _args) {
    _args.playOrder = CallOrder::VeryLate;
    _args.stopOrder = CallOrder::Early;
    // Clearing first keeps a repeated initialization from listing a system twice.
    m_ParticleSystems.clear();
    for (engine::ParticleSystem* system : GetObject().GetComponentsInChildren<engine::ParticleSystem>()) m_ParticleSystems.emplace_back(system);
}

void EffectModuleParticle::PlayEffect() {
    for (const auto& ref : m_ParticleSystems) {
        // Descendants have their own entries in the list, so each system is played alone; a Ref
        // that no longer resolves is skipped.
        if (engine::ParticleSystem* system = ref.Get()) system->Play(false);
    }
}

void EffectModuleParticle::StopEffect() {
    for (const auto& ref : m_ParticleSystems) {
        if (engine::ParticleSystem* system = ref.Get()) system->Stop(false, engine::ParticleSystem::StopBehavior::StopEmitting);
    }
}

} // namespace Veskor::Framework
