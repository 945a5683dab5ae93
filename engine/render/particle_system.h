// engine/render/particle_system.h - particle systems as data the host may draw.
//
// Nothing is simulated here: components switch emission, rate and playback,
// and tests read the switches back.
#pragma once

#include "engine/core/component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;        // particles per second (the rate's maximum)
    bool playOnAwake = true;
    bool loop = true;
    float duration = 1.0f;             // seconds of one cycle

    void Awake() override;
    void Update() override;

    void Play();
    void Stop();
    void Pause();
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    [[nodiscard]] bool IsEmitting() const { return playing_ && emissionEnabled; }

private:
    bool playing_ = false;
    float time_ = 0.0f;
};

} // namespace engine
