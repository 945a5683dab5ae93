// tools/pictures/canvas.h - a picture being painted: RGBA pixels and smooth shapes.
//
// The placeholder pictures are painted from a few shapes (rounded
// rectangles, discs, rings, polygons, gradients) and texts, each edge
// antialiased by the pixel's coverage, laid over what is there with
// straight-alpha "over" blending. What nobody paints stays transparent.
//
//   Canvas canvas(280, 120);
//   canvas.FillRoundRect({0, 0, 280, 120}, 24, Vertical({0, 0, 280, 120}, light, dark));
//   canvas.StrokeRoundRect({0, 0, 280, 120}, 24, 3, border);
//   canvas.Blit(textMask, x, y, Color::White());
//   engine::Image image = canvas.ToImage();
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/image/image.h"

namespace pictures {

// Colours are the engine's (0..1 per channel, straight alpha), rectangles its
// too (pixels, origin at the top left).
using engine::Color;
using engine::Rect;

// --- colours and rectangles -------------------------------------------------------
[[nodiscard]] Color Hex(uint32_t rgb, float alpha = 1.0f);                // 0xRRGGBB
[[nodiscard]] Color Mix(const Color& from, const Color& to, float t);    // t = 0 from, 1 to
[[nodiscard]] inline Color Lighter(const Color& c, float t) { return Mix(c, Color::White().WithAlpha(c.a), t); }
[[nodiscard]] inline Color Darker(const Color& c, float t) { return Mix(c, Color::Black().WithAlpha(c.a), t); }
[[nodiscard]] inline Rect Inset(const Rect& r, float by) { return {r.x + by, r.y + by, r.width - 2.0f * by, r.height - 2.0f * by}; }

// The colour at a point of a shape: plain, or a gradient across a box.
using Paint = std::function<Color(glm::vec2 point)>;
Paint Plain(Color colour);
Paint Vertical(Rect over, Color top, Color bottom);

// Coverage of one channel (a rendered text), 0..255 per pixel, rows from the top.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
};

class Canvas {
public:
    Canvas(int width, int height);

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }

    // --- shapes (antialiased) -------------------------------------------------------
    void Fill(const Paint& paint);                                        // every pixel
    void FillRoundRect(const Rect& box, float radius, const Paint& paint);
    void StrokeRoundRect(const Rect& box, float radius, float width, const Paint& paint);   // inside the box
    void FillDisc(glm::vec2 centre, float radius, const Paint& paint);
    void StrokeDisc(glm::vec2 centre, float radius, float width, const Paint& paint);      // inside the radius
    void FillPolygon(const std::vector<glm::vec2>& points, const Paint& paint);          // convex or not
    void Clear(const Rect& box);                                           // transparent again (whole pixels)

    // --- texts and pictures ---------------------------------------------------------
    // A coverage mask laid on in one colour, its top left at (x, y).
    void Blit(const Mask& mask, int x, int y, Color colour);

    [[nodiscard]] engine::Image ToImage() const;

private:
    // Lays `paint` over every pixel by the coverage a signed distance gives (negative inside).
    void Cover(const Rect& bounds, const std::function<float(glm::vec2)>& distance, const Paint& paint);
    void Over(int x, int y, Color colour, float coverage);

    int width_;
    int height_;
    std::vector<Color> pixels_;
};

} // namespace pictures
