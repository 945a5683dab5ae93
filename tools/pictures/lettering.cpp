/*
 * Turns a text into coverage masks through SDL_ttf. Fit tries font sizes from the largest down:
 * BreakLines wraps the text for a size, Render draws it, and the first size whose mask fits the
 * box is taken. Opened fonts stay in one map keyed by size and serve both measuring and drawing,
 * so a setting changed on a font has to be put back. The destructor closes the fonts before it
 * shuts the library down.
 */
#include "tools/pictures/lettering.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace pictures {
namespace {

constexpr int kSmallest = 7;   // pixels; below this no word is readable
constexpr std::string_view kSoftHyphen = "\u00ad";   // where a long word may break, with a hyphen

// The coverage of a rendered surface.
Mask ToMask(SDL_Surface* surface) {
    Mask mask;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) return mask;
    mask.width = rgba->w;
    mask.height = rgba->h;
    mask.alpha.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, which can be longer than width * 4. RGBA32 means R, G, B, A
        // in memory on either byte order, so the alpha is byte 3 of a pixel.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            mask.alpha[static_cast<size_t>(y) * static_cast<size_t>(rgba->w) + static_cast<size_t>(x)] = row[x * 4 + 3];
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return mask;
}

} // namespace

Lettering::Lettering(std::string fontFolder) : path_(std::move(fontFolder) + "/DejaVuSans-Bold.ttf") {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "make_pictures: no font library (%s)\n", TTF_GetError());
        return;
    }
    ok_ = true;
    // One size is opened as a probe, so a missing font file shows here and not at the first
    // picture. HasGlyph later finds the same size in the map.
    if (Font(12) == nullptr) ok_ = false;
}

Lettering::~Lettering() {
    for (auto& [pixels, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    TTF_Quit();
}

TTF_Font* Lettering::Font(int pixels) {
    if (auto it = fonts_.find(pixels); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixels);
    if (font == nullptr) {
        std::fprintf(stderr, "make_pictures: no font at %s (%s)\n", path_.c_str(), TTF_GetError());
        return nullptr;
    }
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    fonts_[pixels] = font;
    return font;
}

bool Lettering::HasGlyph(char32_t character) {
    TTF_Font* font = Font(12);
    return font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(character)) != 0;
}

std::optional<Mask> Lettering::Render(std::string_view text, int pixels, int outline) {
    TTF_Font* font = Font(pixels);
    if (font == nullptr) return std::nullopt;
    const std::string copy(text);
    TTF_SetFontOutline(font, outline);
    // Lines break only where the text has its line feeds.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, copy.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    // The font is shared through the map: an outline left on would count in the widths BreakLines
    // measures next.
    TTF_SetFontOutline(font, 0);
    if (surface == nullptr) return std::nullopt;
    Mask mask = ToMask(surface);
    SDL_FreeSurface(surface);
    return mask;
}

// Greedy wrapping: words collect in `line`, and flush moves a finished line to `lines`. Take room
// for nine letters of equal width and "am Spielplatz" with a soft hyphen after "Spiel": "am
// Spielplatz" is too wide, "am Spiel-" fits and is flushed, and "platz" starts the next line. Soft
// hyphens themselves never reach the result.
std::optional<std::string> Lettering::BreakLines(std::string_view text, int pixels, int room) {
    TTF_Font* font = Font(pixels);
    if (font == nullptr) return std::nullopt;
    const auto width = [font](const std::string& line) {
        int w = 0, h = 0;
        return TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0 ? w : 1 << 30;
    };
    std::string lines, line;
    const auto fits = [&](const std::string& more) { return width(line.empty() ? more : line + " " + more) <= room; };
    const auto add = [&](const std::string& more) { line += line.empty() ? more : " " + more; };
    const auto flush = [&] {
        lines += line + "\n";
        line.clear();
    };
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of(" \n", start), text.size());
        // A word too long for the line breaks where it allows (soft hyphens), else goes on a line of its own.
        std::vector<std::string_view> syllables;
        const std::string_view word = text.substr(start, end - start);
        for (size_t at = 0;;) {
            const size_t next = word.find(kSoftHyphen, at);
            syllables.push_back(word.substr(at, next - at));
            if (next == std::string_view::npos) break;
            at = next + kSoftHyphen.size();
        }
        const auto joined = [&syllables](size_t from, size_t to) {
            std::string out;
            for (size_t k = from; k < to; ++k) out += syllables[k];
            return out;
        };
        for (size_t first = 0; first < syllables.size();) {
            const std::string rest = joined(first, syllables.size());
            if (fits(rest)) {
                add(rest);
                break;
            }
            // A break after a hyphen of the word's own adds none.
            const auto broken = [&joined, first](size_t to) {
                std::string head = joined(first, to);
                return head.ends_with('-') ? head : head + "-";
            };
            size_t last = first;   // the most syllables that fit with the hyphen
            for (size_t k = first + 1; k < syllables.size(); ++k) {
                if (fits(broken(k))) last = k;
            }
            if (last == first) {
                if (line.empty()) return std::nullopt;   // no word is cut where it does not allow it
                flush();
                // The same syllables are tried again with the whole line free. If none fits then,
                // `line` is empty and the function returns, so this cannot go round for ever.
                continue;
            }
            add(broken(last));
            flush();
            first = last;
        }
        if (end < text.size() && text[end] == '\n') flush();
        start = end + 1;
    }
    return lines + line;
}

std::optional<Fitted> Lettering::Fit(std::string_view text, const Rect& box, int maxPixels, int outline) {
    if (!ok_ || text.empty()) return std::nullopt;
    // The outline grows the text on both sides, so the fill gets what is left: a box of 248 x 96
    // with an outline of 2 leaves 244 x 92.
    const int room = static_cast<int>(box.width) - 2 * outline;
    const int height = static_cast<int>(box.height) - 2 * outline;
    for (int pixels = maxPixels; pixels >= kSmallest; --pixels) {
        const std::optional<std::string> lines = BreakLines(text, pixels, room);
        if (!lines) continue;
        std::optional<Mask> fill = Render(*lines, pixels, 0);
        // BreakLines looks at widths only; the height of all lines together is known once they are
        // rendered.
        if (!fill || fill->width > room || fill->height > height) continue;
        Fitted fitted;
        fitted.fill = std::move(*fill);
        fitted.pixels = pixels;
        fitted.outlineWidth = outline;
        if (outline > 0) {
            std::optional<Mask> around = Render(*lines, pixels, outline);
            if (around) fitted.outline = std::move(*around);
        }
        const int w = fitted.fill.width + 2 * outline, h = fitted.fill.height + 2 * outline;
        // With outline 2 a fill 100 wide takes 104; in a box at x 16, 248 wide, x becomes 16 + 72
        // = 88, and the caller lays the fill at 90.
        fitted.x = static_cast<int>(box.x + (box.width - static_cast<float>(w)) * 0.5f);
        fitted.y = static_cast<int>(box.y + (box.height - static_cast<float>(h)) * 0.5f);
        return fitted;
    }
    return std::nullopt;
}

} // namespace pictures
