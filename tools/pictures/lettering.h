// tools/pictures/lettering.h - the words on a picture, in the DejaVu fonts.
//
// Renders a text as a coverage mask (SDL_ttf, bold DejaVu Sans), wrapped at
// spaces and centred line by line, at the largest size that fits a box; an
// outline mask of the same text lies under it where the words sit on busy
// ground.
//
//   Lettering lettering("/usr/share/fonts/truetype/dejavu");
//   if (!lettering.Ok()) return 1;                      // with an error line
//   std::optional<Fitted> words = lettering.Fit("Spielen", {16, 12, 248, 96}, 48, 2);
//   canvas.Blit(words->outline, words->x, words->y, dark);
//   canvas.Blit(words->fill, words->x + words->outlineWidth, words->y + words->outlineWidth, white);
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tools/pictures/canvas.h"

using TTF_Font = struct _TTF_Font;

namespace pictures {

// A text laid out in a box: its masks and where the outline's top left goes.
struct Fitted {
    Mask fill;
    Mask outline;          // the fill grown by outlineWidth on every side (empty without one)
    int x = 0;
    int y = 0;
    int outlineWidth = 0;
    int pixels = 0;        // the font size chosen
};

class Lettering {
public:
    explicit Lettering(std::string fontFolder);
    ~Lettering();
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;

    // False (after an error line) when the font library or the font is missing.
    [[nodiscard]] bool Ok() const { return ok_; }
    // Whether the font draws this character (a symbol used as a picture).
    [[nodiscard]] bool HasGlyph(char32_t character);

    // The text at the largest size up to `maxPixels` whose lines fit the box,
    // centred in it; an outline of `outline` pixels around it when above 0.
    // Nothing when even the smallest size does not fit.
    [[nodiscard]] std::optional<Fitted> Fit(std::string_view text, const Rect& box, int maxPixels, int outline);

private:
    TTF_Font* Font(int pixels);
    [[nodiscard]] std::optional<Mask> Render(std::string_view text, int pixels, int outline);
    // The text with line feeds where it wraps at `room` pixels; nothing when a word is wider.
    [[nodiscard]] std::optional<std::string> BreakLines(std::string_view text, int pixels, int room);

    std::string path_;
    bool ok_ = false;
    std::map<int, TTF_Font*> fonts_;
};

} // namespace pictures
