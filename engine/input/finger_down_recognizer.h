// engine/input/finger_down_recognizer.h - reports every finger that goes down.
//
//   auto* down = object->AddComponent<engine::FingerDownRecognizer>();
//   down->onFingerDown.Subscribe([](const engine::FingerEvent& e) { ... e.finger ... });
#pragma once

#include "engine/core/component.h"
#include "engine/input/gesture.h"

namespace engine {

class FingerDownRecognizer : public Component {
public:
    static constexpr int kExecutionOrder = kGestureExecutionOrder;

    GestureEvent<FingerEvent> onFingerDown;    // in the frame the touch begins

    void Update() override;
};

} // namespace engine
