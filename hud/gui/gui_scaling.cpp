/*
 * Derives one uniform scale factor from the screen's size and publishes it class-wide, with the
 * sizes, rectangles and matrix that follow from it. Awake claims the instance and derives at once,
 * and Update derives again when the size differs from the one last used. The static helpers only
 * read these results, so they depend on an earlier derivation.
 */
#include "hud/gui/gui_scaling.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"

void GuiScaling::Awake() {
    // The first live component wins; a later one leaves before deriving, so its margins do not
    // replace those in the matrix.
    if (GuiScaling* live = instance.get().Get(); live && live != this) {
        engine::Destroy(this);
        return;
    }
    instance = this;
    Derive();
}

void GuiScaling::Update() {
    if (engine::Screen::Width() == derivedWidth && engine::Screen::Height() == derivedHeight) return;
    // Only the live component follows the screen; a duplicate is on its way out.
    if (instance.get().Get() != this) return;
    Derive();
}

void GuiScaling::Derive() {
    derivedWidth = engine::Screen::Width();
    derivedHeight = engine::Screen::Height();
    const auto width = static_cast<float>(derivedWidth);
    const auto height = static_cast<float>(derivedHeight);
    // The longer side counts as the width, so 768 x 1024 gives the same values as 1024 x 768.
    if (height < width) {
        realWidth = width;
        realHeight = height;
    } else {
        realWidth = height;
        realHeight = width;
    }

    // The smaller ratio keeps both virtual sides at or above their minimum: 1920 x 1080 gives
    // min(1.406, 1.875) = 1.406, a virtual screen of about 1365 x 768.
    float f = std::min(realHeight / kVirtualHeight, realWidth / kVirtualWidth);
    // A screen without size would make every later division by the factor blow up.
    if (!(f > 0.0f) || !std::isfinite(f)) {
        engine::Log::Warning("GuiScaling: screen of " + std::to_string(derivedWidth) + " x " +
                             std::to_string(derivedHeight) + " pixels, factor 1 used");
        f = 1.0f;
    }
    factor = f;
    scaledWidth = realWidth / f;
    scaledHeight = realHeight / f;

    // The translation stays outside the scale, so a virtual point p lands at margin + f * p and
    // the margins remain real pixels.
    matrix = glm::scale(glm::translate(glm::mat4(1.0f), {m_xMargin, m_yMargin, 0.0f}), {f, f, 1.0f});
    scaledScreenRect = engine::Rect{0.0f, 0.0f, scaledWidth, scaledHeight};
    scaledScreenSquare = engine::Rect{(scaledWidth - scaledHeight) / 2.0f, 0.0f, scaledHeight, scaledHeight};
    scaledDiagonal = std::sqrt(scaledWidth * scaledWidth + scaledHeight * scaledHeight);
    realDiagonal = std::sqrt(realWidth * realWidth + realHeight * realHeight);
    realScreenRect = engine::Rect{0.0f, 0.0f, realWidth, realHeight};
}

void GuiScaling::SetScaling(bool _set) { engine::gui::matrix = _set ? matrix.get() : glm::mat4(1.0f); }

engine::Rect GuiScaling::CreateRectScaled(float _x, float _y, float _width, float _height) {
    if (_width <= 0.0f) _width = scaledWidth;
    if (_height <= 0.0f) _height = scaledHeight;
    // Centring uses the size settled above: on a 1024 x 768 virtual screen, (0, 0, 400, 300)
    // becomes (312, 234, 400, 300).
    if (_x <= 0.0f) _x = (scaledWidth - _width) / 2.0f;
    if (_y <= 0.0f) _y = (scaledHeight - _height) / 2.0f;
    return {_x, _y, _width, _height};
}

bool GuiScaling::IsFingerInScaledRect(glm::vec2 _pos, const engine::Rect& _rect) {
    const float x = _pos.x / factor - _rect.x;
    const float y = (realHeight - _pos.y) / factor - _rect.y;
    return x >= 0.0f && x <= _rect.width && y >= 0.0f && y <= _rect.height;
}
