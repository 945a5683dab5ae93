#include "framework/foundation/sound/sound_limit.h"

#include "engine/core/time.h"

namespace Veskor::Framework {

bool SoundLimit::TryAlloc() {
    if (m_MaxCountEnabled && m_AllocCount >= m_MaxCount) return false;
    const float now = static_cast<float>(engine::Time::RealtimeSinceStartup());
    if (m_DelayEnabled && m_AllocTime > now) return false;
    ++m_AllocCount;
    // Drawn even while the delay is off, so enabling it changes no other draw.
    m_AllocTime = now + m_Delay.Random();
    return true;
}

} // namespace Veskor::Framework
