/*
 * Keeps one candidate per finger from its down and checks distance and time on each later touch. A
 * candidate leaves the list when its finger ends or is cancelled, and only an unfailed, ended one
 * raises onTap.
 */
#include "engine/input/tap_recognizer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace engine {

void TapRecognizer::Update() {
    const double now = Time::UnscaledTime();
    for (const Touch& t : Input::Touches()) {
        if (t.phase == TouchPhase::Began) {
            fingers_.push_back({t.fingerId, t.position, now, false});
            continue;
        }
        auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Candidate& c) { return c.finger == t.fingerId; });
        if (it == fingers_.end()) continue;
        const auto duration = static_cast<float>(now - it->time);
        // The failure sticks: a finger that strays too far and comes back is still no tap.
        if (glm::distance(t.position, it->start) > maxMovement || duration > maxDuration) it->failed = true;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) {
            const Candidate c = *it;
            fingers_.erase(it);
            if (!c.failed && t.phase == TouchPhase::Ended) onTap.Raise({t.fingerId, t.position, c.start, duration});
        }
    }
}

} // namespace engine
