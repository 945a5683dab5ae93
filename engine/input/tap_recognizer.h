// engine/input/tap_recognizer.h - a finger that goes down and lifts again
// soon, without moving far.
//
//   auto* tap = object->AddComponent<engine::TapRecognizer>();
//   tap->onTap.Subscribe([](const engine::TapGesture& g) { ... g.position ... });
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/input/gesture.h"

namespace engine {

class TapRecognizer : public Component {
public:
    static constexpr int kExecutionOrder = kGestureExecutionOrder;

    float maxMovement = 20.0f;     // pixels from the down position; beyond that it is no tap
    float maxDuration = 0.5f;      // seconds between down and up

    GestureEvent<TapGesture> onTap;    // in the frame the finger lifts

    void Update() override;
    void OnDisable() override { fingers_.clear(); }

private:
    struct Candidate {
        int finger;
        glm::vec2 start;
        double time;
        bool failed;
    };
    std::vector<Candidate> fingers_;
};

} // namespace engine
