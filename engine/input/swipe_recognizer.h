// engine/input/swipe_recognizer.h - a quick stroke in one direction, reported
// when the finger lifts.
//
//   auto* swipe = object->AddComponent<engine::SwipeRecognizer>();
//   swipe->onSwipe.Subscribe([](const engine::SwipeGesture& g) {
//       if (g.direction == engine::SwipeDirection::Left) ...
//   });
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/input/gesture.h"

namespace engine {

class SwipeRecognizer : public Component {
public:
    static constexpr int kExecutionOrder = kGestureExecutionOrder;

    float minDistance = 50.0f;     // pixels between down and up
    float minVelocity = 150.0f;    // pixels per second, on average
    float maxDuration = 1.0f;      // seconds

    GestureEvent<SwipeGesture> onSwipe;    // the direction is the move's longer axis

    void Update() override;
    void OnDisable() override { fingers_.clear(); }

private:
    struct Tracked {
        int finger;
        glm::vec2 start;
        double time;
    };
    std::vector<Tracked> fingers_;
};

} // namespace engine
