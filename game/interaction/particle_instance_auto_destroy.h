// game/interaction/particle_instance_auto_destroy.h - removes a particle
// effect's object once its particles are done.
//
// Put on an effect template next to its particle system. Without a particle
// system the object goes at once. By default it goes once the system is no
// longer alive; in strokeMode (effects that are stopped by hand, such as the
// sparkles while stroking) once it has stopped and holds no particles.
//
//   effect->AddComponent<ParticleInstanceAutoDestroy>();
#pragma once

#include "engine/core/component.h"

class ParticleInstanceAutoDestroy : public engine::Component {
public:
    // settings
    bool strokeMode = false;

    void Update() override;
};
