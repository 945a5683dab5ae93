// engine/input/finger_up_recognizer.h - reports every finger that lifts (or
// is cancelled), with how long it was down.
//
//   auto* up = object->AddComponent<engine::FingerUpRecognizer>();
//   up->onFingerUp.Subscribe([](const engine::FingerEvent& e) { ... e.timeHeldDown ... });
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/input/gesture.h"

namespace engine {

class FingerUpRecognizer : public Component {
public:
    static constexpr int kExecutionOrder = kGestureExecutionOrder;

    GestureEvent<FingerEvent> onFingerUp;      // in the frame the touch ends; only fingers seen going down

    void Update() override;
    void OnDisable() override { downs_.clear(); }

private:
    struct Down {
        int finger;
        double time;
    };
    std::vector<Down> downs_;
};

} // namespace engine
