/*
 * Raises onFingerDown for each touch whose phase is Began, with zero held time.
 */
#include "engine/input/finger_down_recognizer.h"

#include "engine/input/input.h"

namespace engine {

void FingerDownRecognizer::Update() {
    for (const Touch& t : Input::Touches()) {
        if (t.phase == TouchPhase::Began) onFingerDown.Raise({t.fingerId, t.position, 0.0f, false});
    }
}

} // namespace engine
