// engine/input/drag_recognizer.h - a finger moving while it is down.
//
// Each finger is its own drag: it starts once the finger has moved
// minMovement pixels from where it went down, is updated in every frame
// after that while the finger stays down (delta is zero when it held still),
// and ends in the frame the finger lifts or is cancelled.
//
//   auto* drag = object->AddComponent<engine::DragRecognizer>();
//   drag->onDrag.Subscribe([](const engine::DragGesture& g) {
//       if (g.phase == engine::GesturePhase::Updated) scroll += g.delta.y;
//   });
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/input/gesture.h"

namespace engine {

class DragRecognizer : public Component {
public:
    static constexpr int kExecutionOrder = kGestureExecutionOrder;

    float minMovement = 5.0f;      // pixels from the down position before a drag starts

    GestureEvent<DragGesture> onDrag;

    [[nodiscard]] int ActiveCount() const;     // drags in progress

    void Update() override;
    void OnDisable() override { fingers_.clear(); }

private:
    struct Tracked {
        int finger;
        glm::vec2 start;
        glm::vec2 last;
        bool started;
    };
    std::vector<Tracked> fingers_;
};

} // namespace engine
