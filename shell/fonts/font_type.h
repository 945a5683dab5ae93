// shell/fonts/font_type.h - the font roles that text asks the font manager for.
//
// Only bold and counter have fonts of their own; every other value gives the
// standard font. undef tells a text component to keep its element's font.
//
//   engine::FontRef font = FontManager::GetFont(FontType::counter);
#pragma once

#include <cstdint>

enum class FontType : int32_t {
    normal = 0,      // standard text
    bold = 1,        // bold text
    universal = 2,   // standard font as well
    counter = 3,     // the digits of counters
    undef = 4,       // keep the element's own font
    numFonts = 5,
};
