/*
 * Follows fingers in the order they went down and reports the first two as a pinch. Each Update
 * adds new fingers, raises at most one event for the leading pair, then removes lifted ones. That
 * removal comes last so the frame of a lift can still report Ended for the same pair.
 */
#include "engine/input/pinch_recognizer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/input/input.h"

namespace engine {
namespace {

const Touch* FindTouch(int finger) {
    for (const Touch& t : Input::Touches()) {
        if (t.fingerId == finger) return &t;
    }
    return nullptr;
}

// A finger with no touch in the list counts as lifted.
bool IsUp(const Touch* t) {
    return !t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Cancelled;
}

} // namespace

void PinchRecognizer::OnDisable() {
    down_.clear();
    active_ = false;
    gap_ = 0.0f;
}

void PinchRecognizer::Update() {
    for (const Touch& t : Input::Touches()) {
        if (t.phase == TouchPhase::Began) down_.push_back(t.fingerId);
    }
    if (down_.size() >= 2) {
        const Touch* a = FindTouch(down_[0]);
        const Touch* b = FindTouch(down_[1]);
        PinchGesture g;
        g.fingers = {down_[0], down_[1]};
        if (a && b) {
            g.position = (a->position + b->position) * 0.5f;
            g.gap = glm::distance(a->position, b->position);
        }
        if (!active_) {
            if (!IsUp(a) && !IsUp(b)) {
                active_ = true;
                // The starting gap is the baseline, so the Started event leaves `delta` untouched.
                gap_ = g.gap;
                g.phase = GesturePhase::Started;
                onPinch.Raise(g);
            }
        } else {
            g.phase = IsUp(a) || IsUp(b) ? GesturePhase::Ended : GesturePhase::Updated;
            // With one touch missing there is no distance to measure; the last gap is reused and
            // `delta` becomes 0.
            if (!a || !b) g.gap = gap_;
            g.delta = g.gap - gap_;
            gap_ = g.gap;
            // Cleared before the event, so a handler of Ended already sees IsActive() as false.
            if (g.phase == GesturePhase::Ended) active_ = false;
            onPinch.Raise(g);
        }
    }
    // Lifted fingers leave; the next two down may pinch again.
    std::erase_if(down_, [](int finger) { return IsUp(FindTouch(finger)); });
}

} // namespace engine
