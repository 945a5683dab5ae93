/*
 * Remembers where and when each finger went down and judges the stroke once, when that finger
 * ends. The path in between is ignored: distance and speed come from the straight line between
 * down and up. Time is unscaled, so the limits do not follow the game's time scale.
 */
#include "engine/input/swipe_recognizer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace engine {

void SwipeRecognizer::Update() {
    const double now = Time::UnscaledTime();
    for (const Touch& t : Input::Touches()) {
        if (t.phase == TouchPhase::Began) {
            fingers_.push_back({t.fingerId, t.position, now});
            continue;
        }
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled) continue;
        auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Tracked& f) { return f.finger == t.fingerId; });
        if (it == fingers_.end()) continue;
        // Copied because the erase invalidates the iterator. Erasing before the cancel check also
        // forgets cancelled fingers.
        const Tracked f = *it;
        fingers_.erase(it);
        if (t.phase == TouchPhase::Cancelled) continue;

        SwipeGesture g;
        g.finger = t.fingerId;
        g.startPosition = f.start;
        g.position = t.position;
        g.move = t.position - f.start;
        g.duration = static_cast<float>(now - f.time);
        const float distance = glm::length(g.move);
        // The down and up frames are at least one frame apart, so the duration is never 0.
        g.velocity = g.duration > 0.0f ? distance / g.duration : 0.0f;
        // With the default limits, a move of (80, -60) in 0.5 s has distance 100 and velocity 200,
        // so it passes; 80 >= 60 then makes it Right. An exact diagonal counts as horizontal.
        if (distance < minDistance || g.velocity < minVelocity || g.duration > maxDuration) continue;
        if (std::abs(g.move.x) >= std::abs(g.move.y)) {
            g.direction = g.move.x >= 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
        } else {
            g.direction = g.move.y >= 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
        }
        onSwipe.Raise(g);
    }
}

} // namespace engine
