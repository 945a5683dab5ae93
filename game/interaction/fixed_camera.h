// game/interaction/fixed_camera.h - marks a camera of a scene as a fixed
// view. Kept for the scenes that carry it; it does nothing.
#pragma once

#include "engine/core/component.h"

class FixedCamera : public engine::Component {
public:
    void Activate() {}
    void Deactivate(bool /*_fade*/) {}
};
