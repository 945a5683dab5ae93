// engine/gui/style.h - the look of an immediate-mode control.
//
// A style is plain data: the controls copy what the host needs to draw into
// each display-list command. Sizes are GUI units (before engine::gui::matrix).
//
//   engine::gui::GuiStyle big = engine::gui::Skin().label;
//   big.fontSize = 32;
//   big.alignment = engine::gui::TextAnchor::MiddleCenter;
//   engine::gui::Label({0, 0, 200, 40}, "Day 2", big);
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/gui/font.h"

namespace engine::gui {

// Where text sits inside its rectangle.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// What happens to text that does not fit.
enum class TextClipping { Overflow, Clip };

// Distances from a rectangle's edges, in whole GUI units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    [[nodiscard]] int Horizontal() const { return left + right; }
    [[nodiscard]] int Vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

// One interaction state: its background picture (a named texture, "" none)
// and its text colour.
struct GuiStyleState {
    std::string background;
    Color textColor = Color::White();
};

// Which state a control was drawn in.
enum class StyleStateKind {
    Normal,     // not touched
    Hover,      // the pointer is on it but the press began elsewhere
    Active,     // pressed: the press began on it and the pointer is still on it
    On,         // switched on (drawn with GuiStyle::on)
};

struct GuiStyle {
    std::string name;

    // states
    GuiStyleState normal;
    GuiStyleState hover;
    GuiStyleState active;
    GuiStyleState on;
    GuiStyleState focused;             // no control draws it; code that shows a focused look reads it

    // spacing and size
    RectOffset margin;                 // space around the control, for code that lays out by hand
    RectOffset padding;                // space between the edge and the text
    float fixedWidth = 0.0f;           // 0: no fixed size
    float fixedHeight = 0.0f;

    // text
    FontRef font;                      // null: the host's default font
    int fontSize = 0;                  // 0: the font's own size
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    TextClipping clipping = TextClipping::Overflow;

    [[nodiscard]] const GuiStyleState& State(StyleStateKind kind) const;
};

// The styles controls use when none is given.
struct GuiSkin {
    GuiStyle label;
    GuiStyle button;
    GuiStyle box;
    GuiStyle horizontalSlider;
    GuiStyle horizontalSliderThumb;
};

// The current skin; ResetWorld restores the defaults.
[[nodiscard]] GuiSkin& Skin();

} // namespace engine::gui
