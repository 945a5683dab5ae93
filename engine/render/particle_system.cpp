/*
 * Simulates particles as batches, each a birth time on the system's own clock plus a count, with
 * no per-particle state. Update feeds frame time into Advance, which ages the clock, drops expired
 * batches and then emits new ones. Play, Stop and Pause only switch the flags that Advance reads,
 * on this system or on its whole subtree.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    // Itself first, then its descendants, inactive ones included (as a host would).
    for (ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>(true)) f(*system);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    // Leftover batches keep the clock running after a stop, so they can still expire.
    if (playing_ || !births_.empty()) Advance(Time::DeltaTime());
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        // Resuming keeps time_ and carry_, so the cycle continues where it was paused; only a
        // fresh start resets them.
        if (s.paused_) {
            s.paused_ = false;
            s.playing_ = true;
            return;
        }
        if (s.playing_) return;
        s.playing_ = true;
        s.cycleDone_ = false;
        s.time_ = 0.0f;
        s.carry_ = 0.0;
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& s) {
        s.playing_ = false;
        s.paused_ = false;
        s.time_ = 0.0f;
        if (behavior == StopBehavior::StopEmittingAndClear) s.births_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        if (!s.playing_) return;
        s.playing_ = false;
        s.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.births_.clear(); });
}

void ParticleSystem::Emit(int count) {
    // Works without playing: the batch itself makes Update advance the clock.
    if (count > 0) births_.emplace_back(age_, count);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) return playing_ || paused_ || ParticleCount() > 0;
    for (const ParticleSystem* s : GetObject().GetComponentsInChildren<ParticleSystem>(true)) {
        if (s->playing_ || s->paused_ || s->ParticleCount() > 0) return true;
    }
    return false;
}

int ParticleSystem::ParticleCount() const {
    int count = 0;
    for (const auto& birth : births_) count += birth.second;
    return count;
}

// Batches are appended with a clock that never runs backwards, so the first live one ends the
// expired prefix.
void ParticleSystem::DropDead() {
    const double lifetime = std::max(0.0f, startLifetime);
    const auto firstAlive = std::find_if(births_.begin(), births_.end(), [&](const std::pair<double, int>& birth) {
        return !(age_ - birth.first >= lifetime);
    });
    births_.erase(births_.begin(), firstAlive);
}

void ParticleSystem::Advance(float dt) {
    if (paused_ || !(dt > 0.0f)) return;
    age_ += dt;
    DropDead();
    if (!playing_) return;

    float emitTime = dt;
    if (!loop) {
        // A one-shot emits only up to its end: duration 1, time_ 0.75 and dt 0.5 give 0.25 seconds
        // of emission.
        const float left = std::max(0.0f, duration - time_);
        emitTime = std::min(dt, left);
    }
    time_ += dt;
    if (loop && duration > 0.0f) time_ = std::fmod(time_, duration);

    if (emissionEnabled && !cycleDone_ && rateOverTime > 0.0f && emitTime > 0.0f) {
        // The fraction carries over between frames: rate 10 with dt 0.25 gives 2.5, so 2 are born,
        // then 3 in the next frame.
        carry_ += static_cast<double>(rateOverTime) * emitTime;
        const double whole = std::floor(carry_);
        carry_ -= whole;
        // A finite cap keeps an absurd rate from overflowing the count.
        if (whole >= 1.0) births_.emplace_back(age_, static_cast<int>(std::min(whole, 1.0e6)));
    }
    if (!loop && time_ >= duration) {
        cycleDone_ = true;
        // Emission is over, but the system counts as playing until its last batch has expired.
        if (births_.empty()) {
            playing_ = false;
            time_ = 0.0f;
        }
    }
}

} // namespace engine
