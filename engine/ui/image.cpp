/*
 * Fills in the image part of a draw command: a set override sprite replaces the plain one, and
 * unfilled types pass 1.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace engine::ui {

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::FillCommand(gui::DrawCommand& command) const {
    command.kind = gui::CommandKind::UiImage;
    command.texture = overrideSprite.empty() ? sprite : overrideSprite;
    command.value = type == Type::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
}

} // namespace engine::ui
