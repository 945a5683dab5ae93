// engine/render/particle_system.h - particle systems as data the host may draw.
//
// No particle is drawn or moved here: components switch emission, rate and
// playback, and tests read the switches back. The system does count its
// particles, so that "has it finished" questions have answers: while playing
// and emitting it emits `rateOverTime` particles per second of scaled time,
// and each particle lives `startLifetime` seconds. A system that does not
// loop stops emitting after `duration` seconds and stops playing once its
// last particle has died.
//
//   ps->emissionEnabled = false;      // living particles finish
//   ps->Play();                       // also its child systems
//   if (!ps->IsAlive()) engine::Destroy(&ps->GetObject());
#pragma once

#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    // What Stop leaves behind.
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    // settings
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;        // particles per second (the rate's maximum)
    bool playOnAwake = true;
    bool loop = true;
    float duration = 1.0f;             // seconds of one cycle
    float startLifetime = 1.0f;        // seconds each particle lives

    void Awake() override;
    void Update() override;

    // playback; withChildren also drives the systems on child objects
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);      // removes every living particle
    void Emit(int count);                      // emits at once, playing or not

    // state
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    [[nodiscard]] bool IsPaused() const { return paused_; }
    [[nodiscard]] bool IsStopped() const { return !playing_ && !paused_; }
    [[nodiscard]] bool IsEmitting() const { return playing_ && emissionEnabled && !cycleDone_; }
    // Playing, or particles still alive (withChildren: in a child system too).
    [[nodiscard]] bool IsAlive(bool withChildren = true) const;
    [[nodiscard]] int ParticleCount() const;
    [[nodiscard]] float Time() const { return time_; }   // seconds into the current cycle

private:
    template <class F> void ForEach(bool withChildren, F&& f);
    void Advance(float dt);
    void DropDead();

    bool playing_ = false;
    bool paused_ = false;
    bool cycleDone_ = false;           // a non-looping system has used its duration
    float time_ = 0.0f;
    double age_ = 0.0;                 // scaled seconds since the first Play
    double carry_ = 0.0;               // fraction of a particle owed to the next frame
    // (age at birth, count), oldest first; a vector, as most systems never
    // emit and an empty one costs no memory
    std::vector<std::pair<double, int>> births_;
};

} // namespace engine
