// engine/ui/rect_mask_2d.h - clips the graphics below it to its rect.
//
// Descendants are drawn only inside the mask's rect (the command's clip) and
// are hit by ray casts only there; scroll views put one on their viewport.
//
//   viewport->AddComponent<engine::ui::RectMask2D>();
#pragma once

#include "engine/core/component.h"

namespace engine::ui {

class RectMask2D : public Component {};

} // namespace engine::ui
