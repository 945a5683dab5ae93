// framework/flow/debug/performance_tracker.h - frames per second, published once per second.
//
// Counts the frames of each window of at least one second of real time and
// publishes the count and the milliseconds per frame class-wide, for
// overlays to show. Until the first window ends (and without a tracker) the
// figures are 60 and 16.667; several trackers overwrite each other.
//
//   engine::CreateObject("perf")->AddComponent<PerformanceTracker>();
//   text = std::to_string(PerformanceTracker::fps);
#pragma once

#include "engine/core/component.h"
#include "engine/core/reset.h"

namespace Veskor::Framework {

class PerformanceTracker : public engine::Component {
public:
    static inline engine::ClassStatic<int> fps{60};
    static inline engine::ClassStatic<float> cpuMs{16.667f};

    void Update() override;

private:
    int m_Frames = 0;             // frame count at the last sample
    float m_ElapsedTime = 0.0f;   // real seconds since then
};

} // namespace Veskor::Framework
