// engine/ui/image.h - a picture in a canvas: a named sprite, tinted.
//
// Sprites are named assets (as the GUI's textures are); without a sprite an
// image draws a plain rectangle of its colour. A filled image shows only
// fillAmount of itself (radial clocks, progress bars); the host reads it
// from the command's value.
//
//   auto* bar = go->AddComponent<engine::ui::Image>();
//   bar->sprite = "progress";
//   bar->type = engine::ui::Image::Type::Filled;
//   bar->fillAmount = 0.25f;
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine::ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };

    std::string sprite;                // a named sprite, "" for a plain rectangle
    std::string overrideSprite;        // drawn instead of sprite when set (selectable sprite swaps)
    Type type = Type::Simple;
    float fillAmount = 1.0f;           // 0..1, for Type::Filled

    // Sets fillAmount, clamped to 0..1.
    void SetFillAmount(float amount);

protected:
    void FillCommand(gui::DrawCommand& command) const override;
};

} // namespace engine::ui
