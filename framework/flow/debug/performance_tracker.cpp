/*
 * Turns the engine's running frame count into class-wide figures for frame rate and frame time.
 */
#include "framework/flow/debug/performance_tracker.h"

#include "engine/core/time.h"

namespace Veskor::Framework {

void PerformanceTracker::Update() {
    m_ElapsedTime += engine::Time::UnscaledDeltaTime();
    if (m_ElapsedTime < 1.0f) return;
    const int frame = engine::Time::FrameCount();
    fps = frame - m_Frames;
    // An average over the window: 50 frames give 20 ms.
    cpuMs = 1.0f / static_cast<float>(fps.get()) * 1000.0f;
    m_Frames = frame;
    m_ElapsedTime = 0.0f;
}

} // namespace Veskor::Framework
