// tools/pictures/picture_table.h - the one table the placeholder pictures are made from.
//
// content/pictures/pictures.txt holds one picture a line: its texture name,
// its kind (how it is painted), its size in pixels, its colour and its words:
//
//   # name              kind     size     colour  words
//   hud/btn_play        button   280x120  43a047  @Pictures.PLAY
//   hud/btn_play_pressed pressed                  (the look of hud/btn_play, pressed)
//   hud/sun             glyph    48x48    ffc107  ☀
//
// Words are "-" for none, "@" and a language-table id for that text in each
// language (a picture per language), or a text as it stands (one picture
// for all); a long word may break at its soft hyphens (U+00AD, "&#173;" in
// a language table). The colour is six hex digits or "-" for the kind's own. A
// "pressed" row names only its picture: it is its button's row, pressed.
// Blank lines and lines from "#" on are comments.
//
//   std::vector<PictureRow> rows;
//   std::string error;
//   if (!ReadPictureTable(text, rows, error)) Fail(error);   // "line 12: ..."
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pictures {

struct PictureRow {
    int line = 0;                   // in the table, from 1
    std::string name;               // the texture name, also the file's path below its folder
    std::string kind;
    int width = 0;                  // pixels
    int height = 0;
    std::optional<uint32_t> colour; // 0xRRGGBB; none: the kind's own
    std::string words;              // "" none; a text id when `localised`
    bool localised = false;         // the words are a language-table id
};

// Reads the table; false with the first fault's line in `error`. Names are unique.
bool ReadPictureTable(std::string_view text, std::vector<PictureRow>& rows, std::string& error);

} // namespace pictures
