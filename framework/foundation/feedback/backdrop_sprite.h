// framework/foundation/feedback/backdrop_sprite.h - a sprite that fills the main camera's view.
//
// Late in each frame it moves to the main camera's x and y (keeping its own
// z) and scales to the screen in pixels x 0.01 x the camera's orthographic
// size x 0.5, so a 100-pixels-per-unit sprite covers an orthographic view.
#pragma once

#include "engine/core/component.h"

namespace Veskor::Framework {

class BackdropSprite : public engine::Component {
public:
    void LateUpdate() override;
};

} // namespace Veskor::Framework
