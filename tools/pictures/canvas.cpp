/*
 * Paints antialiased shapes onto a grid of float colours whose alpha is straight, not
 * premultiplied. A shape method gives Cover a bounding box and a signed distance function; Cover
 * turns the distance at a pixel's centre into coverage, and Over blends the paint's colour there.
 * Blit goes to Over directly with a mask's alpha, while Clear overwrites pixels without blending.
 * Later calls land on top of earlier ones, so call order is layer order. ToImage converts the
 * result to 8-bit RGBA and leaves the canvas unchanged.
 */
#include "tools/pictures/canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace pictures {
namespace {

// Signed distance from a point to a rounded rectangle (negative inside).
float RoundRectDistance(glm::vec2 p, const Rect& box, float radius) {
    const glm::vec2 half{box.width * 0.5f, box.height * 0.5f};
    // A radius beyond half the shorter side is cut to it, which gives a pill shape.
    const float r = std::min(radius, std::min(half.x, half.y));
    // At the centre of a 10 by 6 box with radius 2, q is (-3, -1), so the result is 0 - 1 - 2 =
    // -3, the depth below the nearest edge.
    const glm::vec2 q = glm::abs(p - box.Center()) - half + glm::vec2(r);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

} // namespace

Color Hex(uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xffu) / 255.0f, static_cast<float>((rgb >> 8) & 0xffu) / 255.0f,
            static_cast<float>(rgb & 0xffu) / 255.0f, alpha};
}

// Does not clamp t; Vertical clamps it beforehand.
Color Mix(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Paint Plain(Color colour) {
    return [colour](glm::vec2) { return colour; };
}

Paint Vertical(Rect over, Color top, Color bottom) {
    // Captured by value, so the paint stays valid after the arguments are gone.
    return [over, top, bottom](glm::vec2 p) {
        return Mix(top, bottom, over.height > 0.0f ? Clamp01((p.y - over.y) / over.height) : 0.0f);
    };
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), Color{0, 0, 0, 0}) {}

void Canvas::Over(int x, int y, Color colour, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float sa = Clamp01(colour.a * coverage);
    // Leaving here also keeps `out` above zero for the divisions below.
    if (sa <= 0.0f) return;
    Color& d = pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    const float da = d.a * (1.0f - sa);
    const float out = sa + da;
    // Dividing by the joint alpha keeps colours straight: half-covering red over opaque white
    // gives (1, 0.5, 0.5, 1), and over an empty pixel the red stays pure with alpha 0.5.
    d = {(colour.r * sa + d.r * da) / out, (colour.g * sa + d.g * da) / out, (colour.b * sa + d.b * da) / out, out};
}

void Canvas::Cover(const Rect& bounds, const std::function<float(glm::vec2)>& distance, const Paint& paint) {
    // One pixel of margin on each side, because the soft edge reaches half a pixel beyond the
    // shape.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y)) - 1);
    const int x1 = std::min(width_, static_cast<int>(std::ceil(bounds.x + bounds.width)) + 1);
    const int y1 = std::min(height_, static_cast<int>(std::ceil(bounds.y + bounds.height)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const glm::vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // The edge is a ramp one pixel wide: distance -0.5 gives 1, 0 gives 0.5, and 0.5 gives
            // 0.
            const float coverage = Clamp01(0.5f - distance(centre));
            if (coverage > 0.0f) Over(x, y, paint(centre), coverage);
        }
    }
}

void Canvas::Fill(const Paint& paint) {
    Cover({0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)}, [](glm::vec2) { return -1.0f; }, paint);
}

void Canvas::FillRoundRect(const Rect& box, float radius, const Paint& paint) {
    Cover(box, [&](glm::vec2 p) { return RoundRectDistance(p, box, radius); }, paint);
}

void Canvas::StrokeRoundRect(const Rect& box, float radius, float width, const Paint& paint) {
    const Rect inner = Inset(box, width);
    const float innerRadius = std::max(0.0f, radius - width);
    Cover(box,
          [&](glm::vec2 p) { return std::max(RoundRectDistance(p, box, radius), -RoundRectDistance(p, inner, innerRadius)); },
          paint);
}

void Canvas::FillDisc(glm::vec2 centre, float radius, const Paint& paint) {
    Cover({centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius},
          [&](glm::vec2 p) { return glm::length(p - centre) - radius; }, paint);
}

void Canvas::StrokeDisc(glm::vec2 centre, float radius, float width, const Paint& paint) {
    Cover({centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius},
          [&](glm::vec2 p) {
              const float d = glm::length(p - centre);
              // With radius 10 and width 2, d = 9 gives -1 (fully covered), while d = 8 and d = 10
              // both give 0 (half covered).
              return std::max(d - radius, radius - width - d);
          },
          paint);
}

void Canvas::FillPolygon(const std::vector<glm::vec2>& points, const Paint& paint) {
    // Also keeps front() from being called on an empty vector.
    if (points.size() < 3) return;
    glm::vec2 lo = points.front(), hi = points.front();
    for (const glm::vec2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Distance to the nearest edge, negative inside by the even-odd rule.
    const auto distance = [&points](glm::vec2 p) {
        float nearest = 1.0e30f;
        bool inside = false;
        // j starts at the last point, so the outline closes without repeating the first one.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const glm::vec2 a = points[j], b = points[i];
            const glm::vec2 edge = b - a;
            // The lower bound avoids dividing by zero when two neighbouring points coincide.
            const float t = Clamp01(glm::dot(p - a, edge) / std::max(1.0e-6f, glm::dot(edge, edge)));
            nearest = std::min(nearest, glm::length(p - (a + edge * t)));
            // Counts edges crossed to the right of p. The first test skips horizontal edges, so
            // the division is never by zero, and counts a vertex shared by two edges consistently.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
    Cover({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, distance, paint);
}

void Canvas::Clear(const Rect& box) {
    // Rounds outwards to whole pixels: x 1.5 with width 2 clears columns 1 to 3.
    const int x0 = std::max(0, static_cast<int>(std::floor(box.x))), y0 = std::max(0, static_cast<int>(std::floor(box.y)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(box.x + box.width)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(box.y + box.height)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Written directly, since Over ignores a colour with zero alpha and could not erase.
            pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = Color::Clear();
        }
    }
}

void Canvas::Blit(const Mask& mask, int x, int y, Color colour) {
    for (int row = 0; row < mask.height; ++row) {
        for (int column = 0; column < mask.width; ++column) {
            const uint8_t a = mask.alpha[static_cast<size_t>(row) * static_cast<size_t>(mask.width) + static_cast<size_t>(column)];
            // Over drops what falls outside the canvas, so x and y may be negative.
            if (a != 0) Over(x + column, y + row, colour, static_cast<float>(a) / 255.0f);
        }
    }
}

engine::Image Canvas::ToImage() const {
    engine::Image image;
    image.width = width_;
    image.height = height_;
    image.pixels.resize(pixels_.size() * 4);
    const auto channel = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Color& p = pixels_[i];
        // A transparent pixel is stored as transparent black, so equal pictures are equal bytes.
        const bool clear = channel(p.a) == 0;
        // Clearness is judged after rounding, so an alpha of 0.001 also loses its colour.
        image.pixels[i * 4 + 0] = clear ? 0 : channel(p.r);
        image.pixels[i * 4 + 1] = clear ? 0 : channel(p.g);
        image.pixels[i * 4 + 2] = clear ? 0 : channel(p.b);
        image.pixels[i * 4 + 3] = channel(p.a);
    }
    return image;
}

} // namespace pictures
