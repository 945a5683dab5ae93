/*
 * Checks its particle system on every update and destroys the whole object, this component
 * included, once the effect has finished.
 */
#include "game/interaction/particle_instance_auto_destroy.h"

#include "engine/core/world.h"
#include "engine/render/particle_system.h"

void ParticleInstanceAutoDestroy::Update() {
    const auto* particles = GetComponent<engine::ParticleSystem>();
    const bool done = !particles || (strokeMode ? !particles->IsPlaying() && particles->ParticleCount() == 0
                                                : !particles->IsAlive());
    if (done) engine::Destroy(&GetObject());
}
