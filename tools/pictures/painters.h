// tools/pictures/painters.h - how each kind of placeholder picture is painted.
//
// A picture stands for the art it replaces and is shaped like it: where the
// game draws content inside a picture it is transparent, where the art
// would carry words it carries them. The kinds:
//
//   button    a raised rounded button with its word (or none, where the game writes one on it)
//   pressed   the look of the picture named without "_pressed", pressed: darker (a button's
//             word lower); its row names only the picture
//   icon      an item or decoration: a tile, an emblem and its short name
//   portrait  an animal's face on its colour, with the animal's name
//   house     a house on the map, with the animal's name
//   frame     a border round a transparent inside (content is drawn before it)
//   tabframe  a frame open in the middle of its bottom edge, where a bar of tabs lies
//   card      a frame light inside but for a transparent window above, where its picture
//             shows (the game writes a price or a level below it)
//   panel     a rounded panel in its colour (content is drawn on it, white words read on it)
//   window    a panel with its words on a ribbon along the top
//   message   a panel carrying its message (a picture-only popup), its bottom fifth kept for a caption
//   caption   transparent but for its words along the bottom
//   title     a ribbon with its words
//   scene     an intro picture: sky, ground and its words
//   bar       a rounded bar in its colour, with its words if any (in its middle, clear of a knob's pointers)
//   disc      a disc with a rim, and its words or symbol if any
//   glyph     one symbol of the font, large, outlined; transparent round it
//   ring      a circle's outline, transparent inside
//   knob      a slider's knob: pointers at its top and bottom edges, open between them, where
//             the bar's words show through
//   lock      a padlock
//   solid     one colour all over
//
//   Lettering lettering(fontFolder);
//   std::optional<engine::Image> image = PaintPicture(row, "Spielen", lettering, error);
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/image/image.h"
#include "tools/pictures/lettering.h"
#include "tools/pictures/picture_table.h"

namespace pictures {

// Whether the kind is one this painter knows (a "pressed" row included).
[[nodiscard]] bool IsKnownKind(std::string_view kind);

// The picture of a row with its words in one language ("" none); for a
// "pressed" row, `row` is its button's row. Nothing, with the reason in
// `error`, when the words do not fit or a symbol is not in the font.
[[nodiscard]] std::optional<engine::Image> PaintPicture(const PictureRow& row, bool pressed, std::string_view words,
                                                        Lettering& lettering, std::string& error);

} // namespace pictures
