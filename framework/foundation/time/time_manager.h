// framework/foundation/time/time_manager.h - the single owner of the engine's time scale.
//
// Framework code never writes engine::Time's scale itself: it pauses and
// resumes here, and code that wants slow or fast motion for one frame sets a
// per-frame multiplier that falls back to 1 at the start of the next frame.
// Two companion objects, made before the first scene loads and kept for the
// whole run, bracket every frame: "Zzz_TimeManagerPre" runs before every other
// Update and resets the multiplier, "Zzz_TimeManagerPost" runs after every
// other LateUpdate and hands the scale to the engine.
//
//   TimeManager::setPause(true);                        // engine scale 0 at once
//   TimeManager::setPerFrameTimeScaleMultiplier(0.5f);  // shapes the next frame's step only
//
// The engine computes a frame's game-time step with the scale it holds, so a
// multiplier set in frame N slows frame N + 1, and frame N + 2 runs at the base
// scale again unless it is set again in frame N + 1.
#pragma once

#include <climits>

#include "engine/core/component.h"
#include "engine/core/reset.h"

namespace Veskor::Framework {

class TimeManager {
public:
    TimeManager() = delete;

    // pausing: applied to the engine at once
    [[nodiscard]] static bool pause() { return s_Pause; }
    static void setPause(bool _value);

    // 0 while paused, else the base scale (without the per-frame multiplier)
    [[nodiscard]] static float timeScale() { return s_Pause ? 0.0f : s_TimeScale; }

    // factor for the current frame; takes effect when the frame's late pass ends
    [[nodiscard]] static float perFrameTimeScaleMultiplier() { return s_PerFrameTimeScaleMultiplier; }
    static void setPerFrameTimeScaleMultiplier(float _value) { s_PerFrameTimeScaleMultiplier = _value; }

    // Unpaused, scale 1, multiplier 1, applied at once.
    static void Reset();

    // Runs first in every frame's update pass: the multiplier returns to 1.
    class TimeManagerPreInternal : public engine::Component {
    public:
        static constexpr int kExecutionOrder = INT_MIN;
        TimeManagerPreInternal();
        void Update() override;
    };

    // Runs last in every frame's late pass: the engine receives the scale.
    class TimeManagerPostInternal : public engine::Component {
    public:
        static constexpr int kExecutionOrder = INT_MAX;
        TimeManagerPostInternal();
        void LateUpdate() override;
    };

private:
    friend struct TimeManagerStartup;
    static void ApplyTimeScale();
    // The start-up hook: before the first scene of a world loads.
    static void Initialize();

    static inline engine::ClassStatic<bool> s_Pause{false};
    static inline engine::ClassStatic<float> s_TimeScale{1.0f};
    static inline engine::ClassStatic<float> s_PerFrameTimeScaleMultiplier{1.0f};
    static inline engine::ClassStatic<bool> s_Initialized{false};
};

} // namespace Veskor::Framework
