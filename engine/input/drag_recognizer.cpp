/*
 * Turns this frame's touches into drag events, keeping one Tracked entry per finger from its Began
 * to its end. Input::BeginFrame must have built the touch list before Update runs.
 */
#include "engine/input/drag_recognizer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/input/input.h"

namespace engine {

int DragRecognizer::ActiveCount() const {
    return static_cast<int>(std::count_if(fingers_.begin(), fingers_.end(), [](const Tracked& t) { return t.started; }));
}

void DragRecognizer::Update() {
    for (const Touch& t : Input::Touches()) {
        if (t.phase == TouchPhase::Began) {
            fingers_.push_back({t.fingerId, t.position, t.position, false});
            continue;
        }
        auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Tracked& f) { return f.finger == t.fingerId; });
        // A finger that went down before tracking began, or whose entry OnDisable cleared, is
        // ignored until its next Began.
        if (it == fingers_.end()) continue;

        DragGesture g;
        g.fingers = {t.fingerId};
        g.position = t.position;
        g.startPosition = it->start;
        g.totalMove = t.position - it->start;
        g.delta = t.position - it->last;
        it->last = t.position;

        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) {
            const bool started = it->started;
            // The entry goes before the event is raised, so started is copied first. A finger
            // lifting before its drag started raises nothing.
            fingers_.erase(it);
            if (started) {
                g.phase = GesturePhase::Ended;
                onDrag.Raise(g);
            }
            continue;
        }
        if (!it->started) {
            if (glm::distance(t.position, it->start) < minMovement) continue;
            it->started = true;
            g.phase = GesturePhase::Started;
            // Down at x 100, then 103, then 106: with minMovement 5 the drag starts at 106 with
            // delta 6, not 3.
            g.delta = g.totalMove;
        } else {
            g.phase = GesturePhase::Updated;
        }
        onDrag.Raise(g);
    }
}

} // namespace engine
