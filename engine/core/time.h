// engine/core/time.h - frame time.
//
// The host steps the frame with an unscaled delta; scaled time advances by
// delta * timeScale. The headless host uses a fixed step, so runs repeat.
#pragma once

namespace engine {

class Time {
public:
    [[nodiscard]] static float DeltaTime();             // scaled, seconds
    [[nodiscard]] static float UnscaledDeltaTime();     // seconds
    [[nodiscard]] static double TimeSinceStart();       // scaled time since the world began
    [[nodiscard]] static double UnscaledTime();         // unscaled time since the world began
    [[nodiscard]] static double RealtimeSinceStartup(); // the host's real clock (headless: unscaled time)
    [[nodiscard]] static int FrameCount();              // frames begun so far
    [[nodiscard]] static float TimeScale();             // default 1; 0 freezes scaled time
    static void SetTimeScale(float scale);              // negative values clamp to 0
    // The physics step: the engine runs no physics pass of its own, so whatever
    // steps with physics runs as many of these steps as scaled time has made.
    [[nodiscard]] static float FixedDeltaTime();        // seconds; default 0.02
    static void SetFixedDeltaTime(float seconds);       // values below 0.0001 clamp to it

    // for the frame loop and hosts
    static void Advance(float unscaledDelta);
    static void SetRealtimeSource(double (*now)());     // null: follow unscaled time
    static void Reset();
};

} // namespace engine
