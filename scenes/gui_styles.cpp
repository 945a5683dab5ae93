/*
 * Fills a fresh style with a fixed size, a margin and one picture, whose name also names the
 * style.
 */
#include "scenes/gui_styles.h"

#include <string>

engine::gui::GuiStyle FixedStyle(std::string_view _background, float _width, float _height,
                                 engine::gui::RectOffset _margin) {
    engine::gui::GuiStyle style;
    style.name = std::string(_background);
    style.normal.background = std::string(_background);
    style.fixedWidth = _width;
    style.fixedHeight = _height;
    style.margin = _margin;
    return style;
}
