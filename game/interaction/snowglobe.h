// game/interaction/snowglobe.h - the snow of the globe scene: it follows the
// shaking of the device.
//
// Needs a ParticleSystem on its object (the snow). At first a burst of
// startEmissionRateStart particles per second holds for startEmissionDuration
// seconds and fades to nothing over startEmissionFade. A shake is the largest
// change of one acceleration axis per second between two steps; at or above
// minShakeDiff it raises the rate (by up to maxEmissionRate - minEmissionRate
// per second at maxShakeDiff, kept within minEmissionRate..maxEmissionRate),
// below it the rate falls by a third of maxEmissionRate per second. Holding
// Space shakes at maxShakeDiff. The emission is on exactly while the rate,
// or the burst, is above 0.
//
//   auto* snow = globe->AddComponent<Snowglobe>();      // next to its ParticleSystem
//   snow->minEmissionRate = 5.0f;
//   snow->maxEmissionRate = 200.0f;
//   snow->maxShakeDiff = 3.0f;                          // above minShakeDiff
//
// It steps with physics: as many steps of Time::FixedDeltaTime as scaled
// time has made, run from its Update (none while time stands still).
// With maxShakeDiff not above minShakeDiff, every shake at the threshold
// counts as the strongest.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/particle_system.h"

class Snowglobe : public engine::Component {
public:
    // settings (particles per second, shakes in g per second)
    float minEmissionRate = 0.0f;
    float maxEmissionRate = 0.0f;
    float minShakeDiff = 0.6f;
    float maxShakeDiff = 0.6f;
    float startEmissionRateStart = 20.0f;
    float startEmissionDuration = 5.0f;     // seconds at the full burst
    float startEmissionFade = 10.0f;        // seconds of its fade

    void Awake() override;
    void Update() override;

    // One physics step of `_seconds`.
    void Step(float _seconds);

    [[nodiscard]] float shakeDiff() const { return shakeDiff_; }
    [[nodiscard]] float emissionRate() const { return emissionRate_; }
    [[nodiscard]] float startEmissionRate() const { return startEmissionRate_; }

private:
    engine::Ref<engine::ParticleSystem> pSystem_;
    glm::vec3 accOld_{0.0f};
    glm::vec3 acc_{0.0f};
    float shakeDiff_ = 0.0f;
    float emissionRate_ = 0.0f;
    float startEmissionCounter_ = 0.0f;
    float startEmissionRate_ = 0.0f;
    float stepTime_ = 0.0f;                 // scaled time not yet stepped
};
