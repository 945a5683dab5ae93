/*
 * Holds one process-wide clock state that Advance moves on by a frame. The delta and time getters
 * read what the last Advance left, so game code sees the same values throughout a frame. Scaled
 * and unscaled time are summed side by side.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/reset.h"

namespace engine {
namespace {

struct TimeState {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    int frameCount = 0;
    float timeScale = 1.0f;
    float fixedDelta = 0.02f;
    double (*realtime)() = nullptr;
};

TimeState& State() {
    static TimeState state;
    return state;
}

} // namespace

float Time::DeltaTime() { return State().delta; }
float Time::UnscaledDeltaTime() { return State().unscaledDelta; }
double Time::TimeSinceStart() { return State().time; }
double Time::UnscaledTime() { return State().unscaledTime; }
double Time::RealtimeSinceStartup() {
    const TimeState& s = State();
    return s.realtime ? s.realtime() : s.unscaledTime;
}
int Time::FrameCount() { return State().frameCount; }
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
float Time::FixedDeltaTime() { return State().fixedDelta; }
// A zero step would never use up any time.
void Time::SetFixedDeltaTime(float seconds) { State().fixedDelta = std::max(0.0001f, seconds); }

void Time::Advance(float unscaledDelta) {
    TimeState& s = State();
    s.unscaledDelta = std::max(0.0f, unscaledDelta);
    // The scale in force now covers the whole step: at 0.5, a step of 0.02 adds 0.01 to scaled
    // time and 0.02 to unscaled time.
    s.delta = s.unscaledDelta * s.timeScale;
    s.unscaledTime += s.unscaledDelta;
    s.time += s.delta;
    ++s.frameCount;
}

void Time::SetRealtimeSource(double (*now)()) { State().realtime = now; }

// The clock source belongs to the host, so it is carried over the wipe.
void Time::Reset() {
    double (*realtime)() = State().realtime;
    State() = TimeState{};
    State().realtime = realtime;
}

} // namespace engine
