// game/interaction/head_tracker.h - moves the camera rig with the player's
// head on phones that track it.
//
// Each frame, while the device's head-tracking receiver reports a tracked
// head with offsets (x, y), the look-at object moves to (-0.1 x, -0.1 y) in
// its parent, the rig to (scalingStd.x x, scalingStd.y y, 0), and the rig
// turns to the look-at object. On a device without a receiver (this machine)
// the component switches itself off when it starts and the rig stays put.
//
//   auto* tracker = rig->AddComponent<HeadTracker>();
//   tracker->lookat = lookAtObject;
//   glm::vec3 aim = HeadTracker::GetLookatPosition();    // where the tutorial marker points
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset.h"

class HeadTracker : public engine::Component {
public:
    // settings
    glm::vec2 scalingStd{1.0f, 1.0f};            // rig offset per unit of head offset
    engine::Ref<engine::Object> lookat;          // what the rig looks at

    static inline engine::ClassStatic<HeadTracker*> instance{nullptr};

    ~HeadTracker() override;

    // The look-at object's world position; the origin without a tracker.
    [[nodiscard]] static glm::vec3 GetLookatPosition();

    void Start() override;
    void Update() override;

    engine::Ref<engine::Object> lookatTrans;     // the look-at object, taken when it starts
};
