// scenes/gui_styles.h - the immediate-mode GUI styles the scene builders set up.
//
// Every HUD, popup, shop and item-bar element is a box of fixed size placed by
// its margin, showing a named picture ("" for none); the builders add fonts,
// pressed looks and colours on top.
//
//   GuiStyle coin = FixedStyle("hud/coin", 48.0f, 48.0f, {10, 0, 10, 0});
//   GuiStyle label = FixedStyle("", 200.0f, 30.0f);   // no picture: a text's place
#pragma once

#include <string_view>

#include "engine/gui/style.h"

[[nodiscard]] engine::gui::GuiStyle FixedStyle(std::string_view _background, float _width, float _height,
                                               engine::gui::RectOffset _margin = {});
