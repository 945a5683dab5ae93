/*
 * Turns device movement into a particle rate. Update cuts the frame time into fixed steps; each
 * Step measures the shake, advances the opening burst, adjusts the rate and hands it to the
 * particle system. The rate carries over between steps, so snow builds up and dies down gradually.
 */
#include "game/interaction/snowglobe.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"

void Snowglobe::Awake() {
    pSystem_ = GetComponent<engine::ParticleSystem>();
    if (pSystem_) pSystem_->emissionEnabled = false;
    acc_ = engine::Input::Acceleration();
    startEmissionCounter_ = startEmissionDuration + startEmissionFade;
}

void Snowglobe::Update() {
    const float step = engine::Time::FixedDeltaTime();
    stepTime_ += engine::Time::DeltaTime();
    while (stepTime_ >= step) {
        // The remainder waits for the next frame: with steps of 0.02 s, a 0.05 s frame runs two
        // and keeps 0.01 s.
        stepTime_ -= step;
        Step(step);
    }
}

void Snowglobe::Step(float _seconds) {
    if (engine::Input::GetKey(engine::KeyCode::Space)) {
        shakeDiff_ = maxShakeDiff;
    } else {
        const glm::vec3 a = engine::Input::Acceleration();
        const glm::vec3 change = glm::abs(a - accOld_);
        shakeDiff_ = std::max({change.x, change.y, change.z}) / _seconds;
        accOld_ = acc_ = a;
    }

    float burst = 0.0f;
    if (startEmissionCounter_ > 0.0f) {
        startEmissionCounter_ -= _seconds;
        burst = startEmissionRateStart;
        if (startEmissionCounter_ <= startEmissionFade) {
            burst *= startEmissionFade > 0.0f ? startEmissionCounter_ / startEmissionFade : 0.0f;
        }
    }
    startEmissionRate_ = burst;

    if (shakeDiff_ >= minShakeDiff) {
        const float span = maxShakeDiff - minShakeDiff;
        // With thresholds 0.6 and 3.0, a shake of 1.8 gives strength 0.5.
        const float strength = span > 0.0f ? (shakeDiff_ - minShakeDiff) / span : 1.0f;
        emissionRate_ += _seconds * (maxEmissionRate - minEmissionRate) * strength;
        emissionRate_ = std::min(std::max(emissionRate_, minEmissionRate), maxEmissionRate);
    } else {
        emissionRate_ -= maxEmissionRate * 0.33f * _seconds;
    }

    // Once the burst has run out its rate is 0, which stops the falling rate from going negative.
    emissionRate_ = std::max(startEmissionRate_, emissionRate_);
    engine::ParticleSystem* snow = pSystem_.Get();
    if (!snow) return;
    if (emissionRate_ > 0.0f) snow->rateOverTime = emissionRate_;
    snow->emissionEnabled = emissionRate_ > 0.0f;
}
