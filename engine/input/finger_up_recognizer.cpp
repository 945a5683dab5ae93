/*
 * Pairs each finger's Began with its Ended or Cancelled and reports the unscaled seconds between
 * the two frames.
 */
#include "engine/input/finger_up_recognizer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace engine {

void FingerUpRecognizer::Update() {
    const double now = Time::UnscaledTime();
    for (const Touch& t : Input::Touches()) {
        if (t.phase == TouchPhase::Began) {
            downs_.push_back({t.fingerId, now});
            continue;
        }
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled) continue;
        auto it = std::find_if(downs_.begin(), downs_.end(), [&](const Down& d) { return d.finger == t.fingerId; });
        if (it == downs_.end()) continue;
        // Subtracted as doubles and narrowed afterwards, so a short hold stays precise late in a
        // long run. Down at 10.0 and up at 10.25 gives 0.25.
        const auto held = static_cast<float>(now - it->time);
        downs_.erase(it);
        onFingerUp.Raise({t.fingerId, t.position, held, t.phase == TouchPhase::Cancelled});
    }
}

} // namespace engine
