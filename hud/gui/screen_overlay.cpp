/*
 * Moves an opacity towards 1 or 0 by frame time and draws one texture with it. Awake sets the
 * first opacity and Start turns the fade time into a speed, which Update then applies.
 */
#include "hud/gui/screen_overlay.h"

#include <algorithm>

#include "engine/core/color.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "hud/gui/gui_scaling.h"

void ScreenOverlay::Awake() { alpha = startAlpha; }

void ScreenOverlay::Start() {
    speed = fadeTime > 0.0f ? 1.0f / fadeTime : 1.0f;
    // Read once, so GuiScaling must have derived its sizes by now.
    size = std::max(GuiScaling::realWidth.get(), GuiScaling::realHeight.get());
}

void ScreenOverlay::Update() {
    const float step = engine::Time::DeltaTime() * speed;
    if (fadeOut) {
        if (alpha > 0.0f) alpha -= step;     // may end a little below 0
    } else if (alpha < 1.0f) {
        alpha = std::min(1.0f, alpha + step);
    }
}

void ScreenOverlay::OnGUI() {
    GuiScaling::SetScaling(false);
    if (alpha > 0.0f) {
        engine::gui::depth = guiDepth;
        engine::gui::color = engine::Color::White().WithAlpha(alpha);
        // A square of the longer side covers the screen in either orientation.
        engine::gui::DrawTexture({0.0f, 0.0f, size, size}, texture);
        engine::gui::color = engine::Color::White();
    }
    // Runs even when nothing was drawn, so whatever follows in the pass finds the virtual scaling
    // on.
    GuiScaling::SetScaling(true);
}
