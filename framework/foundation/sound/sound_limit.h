// framework/foundation/sound/sound_limit.h - a limit group shared by several sound configurations.
//
// Caps how many voices of its configurations play at once (maxCount), how
// soon after one voice the next may start (delay, real time), and how much a
// new voice turns down the older ones of its configuration (volumeScale).
// Each part works only while enabled. The counters live in the shared asset.
//
//   auto limit = std::make_shared<SoundLimit>();
//   limit->m_MaxCountEnabled = true;  limit->m_MaxCount = 2;
//   config->m_InstanceLimitGroup = limit;
#pragma once

#include <cstdint>

#include "framework/foundation/core/float_range.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

class SoundLimit : public IVerify {
public:
    enum class MaxCountResolution : int32_t { None = 0, StopOldest = 1, StopFarthest = 2 };

    // May a new voice start now; when yes, counts it and sets the next allowed start.
    bool TryAlloc();
    // One voice fewer (the configurations decrement the group themselves).
    void Release() { --m_AllocCount; }

    [[nodiscard]] bool maxCountEnabled() const { return m_MaxCountEnabled; }
    [[nodiscard]] int32_t maxCount() const { return m_MaxCount; }
    [[nodiscard]] MaxCountResolution maxCountResolution() const { return m_MaxCountResolution; }
    [[nodiscard]] const FloatRange& delay() const { return m_Delay; }
    [[nodiscard]] bool volumeScaleEnabled() const { return m_VolumeScaleEnabled; }
    [[nodiscard]] float volumeScale() const { return m_VolumeScale; }

    void Verify(VerifyArgs&) override {}

    // authored
    bool m_VolumeScaleEnabled = false;
    float m_VolumeScale = 0.8f;
    bool m_DelayEnabled = false;
    FloatRange m_Delay{0.25f, 0.0f};     // min >= max: always 0.25 s
    bool m_MaxCountEnabled = false;
    int32_t m_MaxCount = 1;
    MaxCountResolution m_MaxCountResolution = MaxCountResolution::StopOldest;

    // run time
    int32_t m_AllocCount = 0;
    float m_AllocTime = 0.0f;            // real time since start-up before which no voice starts
};

} // namespace Veskor::Framework
