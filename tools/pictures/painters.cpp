/*
 * Paints one picture of the table. PaintPicture looks the row's kind up in kKinds, checks that the
 * words suit the kind and the font, builds a Painter around a fresh canvas and hands it to that
 * kind's function. These functions lay shapes from back to front, since a later shape covers an
 * earlier one, and mostly derive their shades from the one ground colour. Measures are mostly
 * shares of the picture's size with a lower limit in pixels, so lines stay visible on small
 * pictures. A failure travels back as false, with its reason in the caller's `error`.
 */
#include "tools/pictures/painters.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/text/utf8.h"

namespace pictures {
namespace {

// Where a frame round tabs is open: its bottom edge between these shares of the width.
constexpr float kTabsFrom = 0.2f;
// A card's window for its picture, in shares of its size (the shop's items lie there).
constexpr engine::Rect kCardWindow{0.18f, 0.07f, 0.64f, 0.65f};

// The weights add up to 1, so black gives 0 and white 1; alpha plays no part.
float Luminance(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// The first character of a text (an emblem's letter).
std::string FirstCharacter(std::string_view text) {
    // Decodes one whole code point instead of taking a byte, so a letter of several bytes such as
    // "Ä" stays intact. An empty text gives an empty string, which Words accepts.
    std::string first;
    size_t pos = 0;
    if (!text.empty()) engine::utf8::Append(first, engine::utf8::Decode(text, pos));
    return first;
}

// What a kind's function works with: the canvas, its size as floats, the ground colour, and the
// words. It keeps references to the lettering and the error text, so both must outlive it.
class Painter {
public:
    Painter(const PictureRow& row, Color ground, Lettering& lettering, std::string& error)
        : canvas(row.width, row.height),
          w(static_cast<float>(row.width)),
          h(static_cast<float>(row.height)),
          all{0.0f, 0.0f, w, h},
          colour(ground),
          lettering_(lettering),
          error_(error) {}

    // The words at the largest size up to maxPixels that fits the box; false when none does.
    bool Words(std::string_view text, const Rect& box, float maxPixels, Color fill, int outline = 0,
               Color outlineColour = {0.0f, 0.0f, 0.0f, 0.8f}) {
        // No words is a success, so kinds can call this without asking whether the row has any.
        if (text.empty()) return true;
        const std::optional<Fitted> fitted =
            lettering_.Fit(text, box, std::max(7, static_cast<int>(maxPixels)), outline);
        if (!fitted) {
            error_ = "'" + std::string(text) + "' does not fit " + std::to_string(static_cast<int>(box.width)) + " x " +
                     std::to_string(static_cast<int>(box.height)) + " pixels";
            return false;
        }
        // The outline goes first, because the fill has to cover its middle. Its mask is larger by
        // `outline` on each side, hence the shift of the fill.
        if (outline > 0) canvas.Blit(fitted->outline, fitted->x, fitted->y, outlineColour);
        canvas.Blit(fitted->fill, fitted->x + outline, fitted->y + outline, fill);
        return true;
    }
    // Light words on dark ground, dark on light.
    bool WordsOn(std::string_view text, const Rect& box, float maxPixels, const Color& ground) {
        // The message's default colour 0x3f51b5 has a luminance of about 0.33, so it gets white
        // words with a dark outline. From 0.55 up the words are dark and have none.
        if (Luminance(ground) < 0.55f) return Words(text, box, maxPixels, Color::White(), Outline(maxPixels), Darker(ground, 0.6f));
        return Words(text, box, maxPixels, Darker(ground, 0.75f));
    }
    // One pixel of outline for each 14 of font size, rounded down but never 0: 48 gives 3, 20
    // gives 1.
    static int Outline(float pixels) { return std::max(1, static_cast<int>(pixels / 14.0f)); }

    Canvas canvas;
    const float w;
    const float h;
    // Members are initialised in the order they are declared here, and `all` is built from `w` and
    // `h`, so it has to stay after them.
    const Rect all;
    const Color colour;

private:
    Lettering& lettering_;
    std::string& error_;
};

bool Button(Painter& p, std::string_view words, bool pressed) {
    const float radius = std::min(p.w, p.h) * 0.28f;
    const float drop = std::max(2.0f, p.h * 0.05f);
    const Color base = p.colour;
    // The body leaves `drop` pixels free for the shadow below it. At 280 x 120 drop is 6 and the
    // body 112 high, from y 1 to 113. Pressed, it starts at 7 and ends at 119, just where the
    // shadow would lie, so the button seems to sink.
    const Rect body{1.0f, pressed ? 1.0f + drop : 1.0f, p.w - 2.0f, p.h - 2.0f - drop};
    if (!pressed) {
        const Rect shadow{1.0f, 1.0f + drop, p.w - 2.0f, p.h - 2.0f - drop};
        p.canvas.FillRoundRect(shadow, radius, Plain(Darker(base, 0.5f).WithAlpha(0.8f)));
    }
    p.canvas.FillRoundRect(body, radius, Vertical(body, Lighter(base, 0.3f), Darker(base, 0.1f)));
    const Rect gloss{body.x + body.width * 0.06f, body.y + body.height * 0.06f, body.width * 0.88f, body.height * 0.4f};
    p.canvas.FillRoundRect(gloss, radius * 0.8f,
                           Plain(Color::White().WithAlpha(0.16f)));
    p.canvas.StrokeRoundRect(body, radius, std::max(2.0f, p.h / 28.0f), Plain(Darker(base, 0.45f)));
    const Rect room{body.x + body.width * 0.08f, body.y + body.height * 0.12f, body.width * 0.84f, body.height * 0.76f};
    // Square buttons of one row carry words of one size, whatever their length; a symbol is large.
    const bool symbol = engine::utf8::ToCodePoints(words).size() <= 2;
    // A body of 278 x 112 allows min(61.6, 72.3) = 61.6 pixels for words. A square one of 118 x
    // 112 allows about 30.7, so there the width decides and a long word does not end up much
    // smaller than its neighbours'.
    const float most = symbol ? body.height * 0.55f : std::min(body.height * 0.55f, body.width * 0.26f);
    return p.Words(words, room, most, Color::White(), Painter::Outline(most), Darker(base, 0.6f));
}

// A tile with a disc that holds the first letter of the words, and the words in full below. The
// disc reaches down to 0.33 + 0.21 = 0.54 of the height at most, so it stays clear of the words,
// which start at 0.58.
bool Icon(Painter& p, std::string_view words, bool) {
    const Rect tile = Inset(p.all, 2.0f);
    const float radius = p.w * 0.16f;
    p.canvas.FillRoundRect(tile, radius, Vertical(tile, Lighter(p.colour, 0.8f), Lighter(p.colour, 0.55f)));
    p.canvas.StrokeRoundRect(tile, radius, std::max(2.0f, p.w / 32.0f), Plain(Darker(p.colour, 0.25f)));
    const glm::vec2 centre{p.w * 0.5f, p.h * 0.33f};
    const float r = std::min(p.w, p.h) * 0.21f;
    p.canvas.FillDisc(centre, r, Vertical({0, centre.y - r, p.w, 2 * r}, Lighter(p.colour, 0.2f), Darker(p.colour, 0.15f)));
    const std::string letter = FirstCharacter(words);
    // Returning at once keeps the error that names the letter; the second call could replace it.
    if (!p.Words(letter, {centre.x - r, centre.y - r, 2 * r, 2 * r}, r * 1.3f, Color::White())) return false;
    return p.Words(words, {p.w * 0.07f, p.h * 0.58f, p.w * 0.86f, p.h * 0.36f}, p.h * 0.19f, Darker(p.colour, 0.7f));
}

bool Portrait(Painter& p, std::string_view words, bool) {
    const float radius = p.w * 0.1f;
    p.canvas.FillRoundRect(p.all, radius, Vertical(p.all, Lighter(p.colour, 0.35f), Darker(p.colour, 0.15f)));
    const Color fur = Lighter(p.colour, 0.55f);
    const glm::vec2 face{p.w * 0.5f, p.h * 0.42f};
    const float r = std::min(p.w, p.h) * 0.25f;
    // The ears come before the face. Their centres lie about 1.1 r from its centre and their
    // radius is 0.38 r, so the face covers their inner edge and they seem to grow out of it.
    p.canvas.FillDisc({face.x - r * 0.75f, face.y - r * 0.8f}, r * 0.38f, Plain(Darker(fur, 0.1f)));
    p.canvas.FillDisc({face.x + r * 0.75f, face.y - r * 0.8f}, r * 0.38f, Plain(Darker(fur, 0.1f)));
    p.canvas.FillDisc(face, r, Plain(fur));
    const Color dark = Darker(p.colour, 0.75f);
    p.canvas.FillDisc({face.x - r * 0.38f, face.y - r * 0.12f}, r * 0.12f, Plain(dark));
    p.canvas.FillDisc({face.x + r * 0.38f, face.y - r * 0.12f}, r * 0.12f, Plain(dark));
    p.canvas.FillDisc({face.x, face.y + r * 0.3f}, r * 0.14f, Plain(dark));
    p.canvas.StrokeRoundRect(p.all, radius, std::max(2.0f, p.w / 40.0f), Plain(Darker(p.colour, 0.4f)));
    // The face ends at 0.42 + 0.25 = 0.67 of the height at most, above this band at 0.74. The band
    // is painted even when there are no words.
    const Rect band{p.w * 0.06f, p.h * 0.74f, p.w * 0.88f, p.h * 0.2f};
    p.canvas.FillRoundRect(band, band.height * 0.3f, Plain(Color::White().WithAlpha(0.85f)));
    return p.Words(words, Inset(band, 2.0f), band.height * 0.75f, Darker(p.colour, 0.75f));
}

bool House(Painter& p, std::string_view words, bool) {
    const float radius = std::min(p.w, p.h) * 0.14f;
    p.canvas.FillRoundRect(Inset(p.all, 1.0f), radius, Plain(Hex(0xfff8e1, 0.92f)));
    p.canvas.StrokeRoundRect(Inset(p.all, 1.0f), radius, std::max(2.0f, p.h / 40.0f), Plain(Darker(p.colour, 0.4f)));
    const float top = p.h * 0.08f, eaves = p.h * 0.36f, floor = p.h * 0.66f;
    const float left = p.w * 0.3f, right = p.w * 0.7f;
    // The wall starts 2 pixels above the eaves so that it runs under the roof; two antialiased
    // edges that merely met would let the ground show through.
    p.canvas.FillRoundRect({left, eaves - 2.0f, right - left, floor - eaves + 2.0f}, 2.0f, Plain(Lighter(p.colour, 0.35f)));
    p.canvas.FillPolygon({{left - p.w * 0.07f, eaves}, {p.w * 0.5f, top}, {right + p.w * 0.07f, eaves}},
                         Plain(Darker(p.colour, 0.3f)));
    // The door starts 30 % down the wall and takes the other 70 %, so it stands on the floor line.
    p.canvas.FillRoundRect({p.w * 0.45f, eaves + (floor - eaves) * 0.3f, p.w * 0.1f, (floor - eaves) * 0.7f}, 2.0f,
                           Plain(Darker(p.colour, 0.6f)));
    return p.Words(words, {p.w * 0.05f, p.h * 0.68f, p.w * 0.9f, p.h * 0.28f}, p.h * 0.22f, Darker(p.colour, 0.7f));
}

// The border; with `tabs`, the middle of the bottom edge is left open for a bar of tabs.
bool FrameWith(Painter& p, bool tabs) {
    // The border's thickness, on which corner, lines and opening depend. At 800 x 600 it is 15,
    // which gives a corner radius of 37.5 and edge lines of 3.75.
    const float t = std::max(6.0f, std::min(p.w, p.h) * 0.025f);
    const float radius = t * 2.5f;
    p.canvas.StrokeRoundRect(p.all, radius, t, Vertical(p.all, Lighter(p.colour, 0.25f), Darker(p.colour, 0.2f)));
    const float line = std::max(1.0f, t / 4.0f);
    p.canvas.StrokeRoundRect(p.all, radius, line, Plain(Darker(p.colour, 0.5f)));
    // The inner edge line. Strokes lie inside their box, so an inset of t - line puts it on the
    // last part of the border, from 11.25 to 15 in the example above. The radius shrinks by the
    // same amount, which keeps the corners concentric.
    p.canvas.StrokeRoundRect(Inset(p.all, t - line), radius - t + line, line, Plain(Darker(p.colour, 0.5f)));
    // Has to follow the strokes, or they would fill the gap again. At 800 x 600 it clears x 160 to
    // 640 and y 584 to 600; the extra row takes away the soft inner edge of the border.
    if (tabs) p.canvas.Clear({p.w * kTabsFrom, p.h - t - 1.0f, p.w * (1.0f - 2.0f * kTabsFrom), t + 1.0f});
    return true;
}

// A card: light where the game writes on it (its lower part: a price, a
// level), transparent in the window where the picture it frames shows.
bool Card(Painter& p, std::string_view, bool) {
    const float t = std::max(5.0f, std::min(p.w, p.h) * 0.03f);
    p.canvas.FillRoundRect(p.all, t * 2.5f, Vertical(p.all, Lighter(p.colour, 0.85f), Lighter(p.colour, 0.7f)));
    const Rect window{p.w * kCardWindow.x, p.h * kCardWindow.y, p.w * kCardWindow.width, p.h * kCardWindow.height};
    // Blending can only add to what is there, so the window has to be cut out of the finished
    // fill. On a card of 200 x 300 it is 128 x 195 at (36, 21).
    p.canvas.Clear(window);
    // The negative inset grows the box by 2, and the stroke of 2 lies inside that, so the line
    // surrounds the window without covering any of it.
    p.canvas.StrokeRoundRect(Inset(window, -2.0f), 3.0f, 2.0f, Plain(Darker(p.colour, 0.2f)));
    return FrameWith(p, false);
}

bool Frame(Painter& p, std::string_view, bool) { return FrameWith(p, false); }
bool TabFrame(Painter& p, std::string_view, bool) { return FrameWith(p, true); }

// The ground shared by Panel, Window and Message. The corner radius is a tenth of the shorter
// side, up to 28 pixels, which is reached at 280.
void PanelGround(Painter& p, const Color& top, const Color& bottom) {
    const float radius = std::min(28.0f, std::min(p.w, p.h) * 0.1f);
    p.canvas.FillRoundRect(p.all, radius, Vertical(p.all, top, bottom));
    p.canvas.StrokeRoundRect(p.all, radius, std::max(2.0f, std::min(p.w, p.h) / 40.0f), Plain(Darker(p.colour, 0.35f)));
}

bool Panel(Painter& p, std::string_view, bool) {
    PanelGround(p, Lighter(p.colour, 0.12f), Darker(p.colour, 0.12f));
    return true;
}

// A panel with its words on a ribbon along the top; what the game writes goes below.
bool Window(Painter& p, std::string_view words, bool) {
    PanelGround(p, Lighter(p.colour, 0.12f), Darker(p.colour, 0.12f));
    // On tall windows the ribbon stops growing at 80 pixels: 15 % of a height of 400 gives 60, but
    // 600 gives 80 and not 90.
    const Rect ribbon{p.w * 0.2f, p.h * 0.025f, p.w * 0.6f, std::min(p.h * 0.15f, 80.0f)};
    const Color band = Darker(p.colour, 0.3f);
    p.canvas.FillRoundRect(ribbon, ribbon.height * 0.35f, Vertical(ribbon, Lighter(band, 0.1f), Darker(band, 0.1f)));
    return p.Words(words, Inset(ribbon, ribbon.height * 0.12f), ribbon.height * 0.62f, Color::White(),
                   Painter::Outline(ribbon.height * 0.6f),
                   Darker(band, 0.5f));
}

bool Message(Painter& p, std::string_view words, bool) {
    PanelGround(p, Lighter(p.colour, 0.1f), Darker(p.colour, 0.2f));
    // Above the bottom fifth, where a caption laid over it goes.
    return p.WordsOn(words, {p.w * 0.1f, p.h * 0.1f, p.w * 0.8f, p.h * 0.64f}, std::min(p.h * 0.2f, p.w * 0.16f), p.colour);
}

bool Caption(Painter& p, std::string_view words, bool) {
    // Paints no ground at all: everything but the words stays transparent, so the picture can lie
    // over another one. The outline is a pixel wider than usual, since the ground beneath is
    // unknown; at a height of 480 it is 3 + 1 = 4.
    return p.Words(words, {p.w * 0.1f, p.h * 0.8f, p.w * 0.8f, p.h * 0.14f}, p.h * 0.1f, p.colour,
                   Painter::Outline(p.h * 0.1f) + 1, Darker(p.colour, 0.85f).WithAlpha(0.9f));
}

bool Title(Painter& p, std::string_view words, bool) {
    const Rect ribbon{1.0f, p.h * 0.08f, p.w - 2.0f, p.h * 0.84f};
    p.canvas.FillRoundRect(ribbon, ribbon.height * 0.35f, Vertical(ribbon, Lighter(p.colour, 0.25f), Darker(p.colour, 0.15f)));
    p.canvas.StrokeRoundRect(ribbon, ribbon.height * 0.35f, std::max(2.0f, p.h / 24.0f), Plain(Darker(p.colour, 0.45f)));
    // The words keep 6 % of the ribbon's width and 10 % of its height free on each side, clear of
    // the border and the rounded ends.
    return p.Words(words, {ribbon.x + ribbon.width * 0.06f, ribbon.y + ribbon.height * 0.1f, ribbon.width * 0.88f, ribbon.height * 0.8f},
                   ribbon.height * 0.6f, Color::White(), Painter::Outline(ribbon.height * 0.6f), Darker(p.colour, 0.6f));
}

bool Scene(Painter& p, std::string_view words, bool) {
    const float horizon = p.h * 0.62f;
    const Rect sky{0, 0, p.w, horizon};
    // The sky is painted 2 pixels past the horizon, under the ground that follows, so no
    // transparent seam shows between them. Its gradient still ends at the horizon. A radius of 0
    // makes a plain rectangle.
    p.canvas.FillRoundRect({0, 0, p.w, horizon + 2.0f}, 0.0f, Vertical(sky, Darker(p.colour, 0.1f), Lighter(p.colour, 0.6f)));
    p.canvas.FillDisc({p.w * 0.8f, p.h * 0.2f}, p.h * 0.08f, Plain(Hex(0xfff176)));
    p.canvas.FillPolygon({{0, horizon}, {p.w * 0.3f, horizon - p.h * 0.12f}, {p.w * 0.62f, horizon}}, Plain(Hex(0x558b2f)));
    p.canvas.FillPolygon({{p.w * 0.4f, horizon}, {p.w * 0.75f, horizon - p.h * 0.18f}, {p.w, horizon - p.h * 0.05f}, {p.w, horizon}},
                         Plain(Hex(0x33691e)));
    const Rect ground{0, horizon, p.w, p.h - horizon};
    p.canvas.FillRoundRect(ground, 0.0f, Vertical(ground, Hex(0x7cb342), Hex(0x558b2f)));
    // Without words there is no band either, so the scene stays whole.
    if (words.empty()) return true;
    const Rect band{p.w * 0.1f, p.h * 0.7f, p.w * 0.8f, p.h * 0.2f};
    p.canvas.FillRoundRect(band, band.height * 0.3f, Plain(Color::White().WithAlpha(0.85f)));
    return p.Words(words, Inset(band, band.height * 0.12f), band.height * 0.6f, Darker(Hex(0x33691e), 0.4f));
}

bool Bar(Painter& p, std::string_view words, bool) {
    const Rect bar = Inset(p.all, 1.0f);
    p.canvas.FillRoundRect(bar, bar.height * 0.5f, Vertical(bar, Lighter(p.colour, 0.35f), Darker(p.colour, 0.1f)));
    p.canvas.StrokeRoundRect(bar, bar.height * 0.5f, std::max(1.0f, p.h / 14.0f), Plain(Darker(p.colour, 0.4f)));
    // The ends are half circles of radius height / 2, and the words keep out of both. At 300 x 40
    // the bar is 298 x 38, which leaves 260 pixels from x 20. A bar with words therefore has to be
    // clearly wider than it is high.
    const Rect room{bar.x + bar.height * 0.5f, bar.y + bar.height * 0.12f, bar.width - bar.height, bar.height * 0.76f};
    // Small enough to stay clear of a knob's pointers at the bar's edges.
    return p.Words(words, room, bar.height * 0.5f,
                   Color::White(), 1, Darker(p.colour, 0.6f));
}

// A slider's knob: a pointer at its top edge and one at its bottom, open
// between them, where the words of the bar it slides along show.
bool Knob(Painter& p, std::string_view, bool) {
    // Each pointer takes 30 % of the height, which leaves the middle 40 % transparent.
    const float tip = p.h * 0.3f;
    // Draws both triangles, made smaller by `inset` on all sides. The upper corners are sharp, so
    // they move in by 1.7 times as much, or the rim along the slanted edges would be too thin.
    const auto pointers = [&p, tip](float inset, const Color& colour) {
        const float left = inset * 1.7f, right = p.w - inset * 1.7f, middle = p.w * 0.5f;
        p.canvas.FillPolygon({{left, inset}, {right, inset}, {middle, tip - inset}}, Plain(colour));
        p.canvas.FillPolygon({{left, p.h - inset}, {right, p.h - inset}, {middle, p.h - tip + inset}}, Plain(colour));
    };
    // Its colour round a dark edge: the knob shows on light bars and dark ones.
    pointers(0.0f, Darker(p.colour, 0.75f));
    // The smaller triangles in the knob's colour leave the dark ones showing as a rim. At a width
    // of 24 the inset is 2, so the corners move in by 3.4.
    pointers(std::max(1.5f, p.w / 12.0f), p.colour);
    return true;
}

bool Lock(Painter& p, std::string_view, bool) {
    const float s = std::min(p.w, p.h);
    const glm::vec2 centre{p.w * 0.5f, p.h * 0.5f};
    // The shackle is a whole ring. Its lower part reaches 0.18 s below the centre and disappears
    // under the body, which covers -0.06 s to 0.44 s and so has to be painted after it.
    p.canvas.StrokeDisc({centre.x, centre.y - s * 0.08f}, s * 0.26f, s * 0.1f, Plain(Darker(p.colour, 0.3f)));
    const Rect body{centre.x - s * 0.36f, centre.y - s * 0.06f, s * 0.72f, s * 0.5f};
    // The body has fixed colours; the row's colour shows in the shackle and the keyhole only.
    p.canvas.FillRoundRect(body, s * 0.08f, Vertical(body, Hex(0xffd54f), Hex(0xffa000)));
    p.canvas.StrokeRoundRect(body, s * 0.08f, std::max(1.5f, s / 28.0f), Plain(Darker(Hex(0xffa000), 0.5f)));
    p.canvas.FillDisc({centre.x, body.y + body.height * 0.42f}, s * 0.07f, Plain(Darker(p.colour, 0.6f)));
    return true;
}

bool HasGlyphs(std::string_view words, Lettering& lettering, std::string& error) {
    for (const char32_t point : engine::utf8::ToCodePoints(words)) {
        if (point > 0x7f && !lettering.HasGlyph(point)) {
            error = "the font has no symbol U+" + std::to_string(static_cast<uint32_t>(point));
            return false;
        }
    }
    return true;
}

bool Disc(Painter& p, std::string_view words, bool) {
    // One pixel is kept free round the disc so that its soft edge is not cut off by the picture's
    // border.
    const float r = std::min(p.w, p.h) * 0.5f - 1.0f;
    const glm::vec2 centre{p.w * 0.5f, p.h * 0.5f};
    const Rect over{centre.x - r, centre.y - r, 2 * r, 2 * r};
    p.canvas.FillDisc(centre, r, Vertical(over, Lighter(p.colour, 0.3f), Darker(p.colour, 0.15f)));
    p.canvas.StrokeDisc(centre, r, std::max(2.0f, r / 7.0f), Plain(Darker(p.colour, 0.35f)));
    // The inset of r / 4 leaves a square with sides of 1.5 r for the words. At 100 x 100 r is 49,
    // the square 73.5, and the size starts at 58.
    return p.Words(words, Inset(over, r * 0.25f), r * 1.2f, Color::White(), Painter::Outline(r), Darker(p.colour, 0.6f));
}

bool Glyph(Painter& p, std::string_view words, bool) {
    const int outline = std::max(1, static_cast<int>(p.h / 20.0f));
    // The size starts a little above the picture's height and Fit steps down from there, so the
    // symbol ends up as large as its own shape allows.
    return p.Words(words, p.all, p.h * 1.1f, p.colour, outline, Darker(p.colour, 0.6f));
}

bool Ring(Painter& p, std::string_view, bool) {
    const float r = std::min(p.w, p.h) * 0.5f - 1.0f;
    const glm::vec2 centre{p.w * 0.5f, p.h * 0.5f};
    const float width = std::max(3.0f, r / 7.0f);
    p.canvas.StrokeDisc(centre, r, width, Plain(Darker(p.colour, 0.45f)));
    // One pixel further in and two thinner, this stroke leaves a dark line on both edges. At 100 x
    // 100 the dark ring runs from 49 to 42 and this one from 48 to 43. The minimum width of 3
    // keeps at least one pixel of it.
    p.canvas.StrokeDisc(centre, r - 1.0f, width - 2.0f, Plain(p.colour));
    return true;
}

bool Solid(Painter& p, std::string_view, bool) {
    p.canvas.Fill(Plain(p.colour));
    return true;
}

// Every kind: its colour where the row gives none, whether it carries words, its painter.
struct Kind {
    std::string_view name;
    uint32_t colour;
    bool words;
    // One signature for all kinds, so painters also take arguments they do not use; only Button
    // looks at `pressed`. False means that Words failed and has set the error.
    bool (*paint)(Painter& p, std::string_view words, bool pressed);
};
// The count has to match the rows: too many do not compile, but too few would leave entries with
// an empty name and a null painter that FindKind could return.
constexpr std::array<Kind, 20> kKinds{{
    {"button", 0x43a047, true, Button},   {"icon", 0x5c8dd6, true, Icon},       {"portrait", 0xa1887f, true, Portrait},
    {"house", 0x8d6e63, true, House},     {"frame", 0x8d5a2b, false, Frame},    {"tabframe", 0x8d5a2b, false, TabFrame},
    {"panel", 0xc8a165, false, Panel},    {"window", 0x5d4037, true, Window},   {"message", 0x3f51b5, true, Message},
    {"caption", 0xffffff, true, Caption}, {"title", 0xe65100, true, Title},     {"scene", 0x64b5f6, true, Scene},
    {"bar", 0x66bb6a, true, Bar},         {"disc", 0x1e88e5, true, Disc},       {"glyph", 0xffc107, true, Glyph},
    {"ring", 0xffeb3b, false, Ring},      {"solid", 0xffffff, false, Solid},    {"lock", 0x757575, false, Lock},
    {"card", 0x8d5a2b, false, Card},      {"knob", 0xfff3e0, false, Knob},
}};

// The pointer leads into the constant table and stays valid for the whole run; null means the kind
// is unknown.
const Kind* FindKind(std::string_view name) {
    const auto it = std::find_if(kKinds.begin(), kKinds.end(), [name](const Kind& k) { return k.name == name; });
    return it == kKinds.end() ? nullptr : &*it;
}

} // namespace

// "pressed" has no entry in the table because it has no painter of its own; PaintAll replaces such
// a row by its base before it paints.
bool IsKnownKind(std::string_view kind) { return kind == "pressed" || FindKind(kind) != nullptr; }

std::optional<engine::Image> PaintPicture(const PictureRow& row, bool pressed, std::string_view words,
                                          Lettering& lettering, std::string& error) {
    // `row` is the base picture even for a pressed look, so a row whose kind is still "pressed"
    // ends in this error.
    const Kind* kind = FindKind(row.kind);
    if (kind == nullptr) {
        error = "no kind '" + row.kind + "'";
        return std::nullopt;
    }
    // Kinds that carry no words of their own stand under content that has them.
    if (!kind->words && !words.empty()) {
        // Refused rather than ignored, so words written in such a row do not vanish unnoticed.
        error = "a " + row.kind + " carries no words";
        return std::nullopt;
    }
    if (!HasGlyphs(words, lettering, error)) return std::nullopt;
    // A pressed look is its picture in a darker colour.
    Painter p(row, Darker(Hex(row.colour.value_or(kind->colour)), pressed ? 0.2f : 0.0f), lettering, error);
    // The darker ground of a pressed look reaches every shade derived from it, but not the fixed
    // colours, such as a scene's hills. The image is taken only after success, so a half-painted
    // canvas is never returned.
    if (!kind->paint(p, words, pressed)) return std::nullopt;
    return p.canvas.ToImage();
}

} // namespace pictures
