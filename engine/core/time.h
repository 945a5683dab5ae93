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

    // for the frame loop and hosts
    static void Advance(float unscaledDelta);
    static void SetRealtimeSource(double (*now)());     // null: follow unscaled time
    static void Reset();
};

} // namespace engine
