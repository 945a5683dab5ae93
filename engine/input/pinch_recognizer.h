// engine/input/pinch_recognizer.h - two fingers moving apart or together.
//
// The first two fingers down make the pinch: it starts when the second one
// lands, is updated in every frame while both stay down (delta: the change
// of their distance, 0 when it did not change) and ends when either lifts.
//
//   auto* pinch = object->AddComponent<engine::PinchRecognizer>();
//   pinch->onPinch.Subscribe([](const engine::PinchGesture& g) { zoom += g.delta; });
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/input/gesture.h"

namespace engine {

class PinchRecognizer : public Component {
public:
    static constexpr int kExecutionOrder = kGestureExecutionOrder;

    GestureEvent<PinchGesture> onPinch;

    [[nodiscard]] bool IsActive() const { return active_; }

    void Update() override;
    void OnDisable() override;

private:
    std::vector<int> down_;        // fingers seen going down, in order
    bool active_ = false;
    float gap_ = 0.0f;
};

} // namespace engine
