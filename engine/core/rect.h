// engine/core/rect.h - an axis-aligned rectangle: corner, width and height.
//
// Which way y grows is the user's: the immediate-mode GUI keeps its origin at
// the top left with y down, screen space has it at the bottom left with y up.
//
//   engine::Rect r{10, 20, 100, 50};
//   bool inside = r.Contains({50, 40});          // true
//   engine::Rect visible = r.Intersect(clip);
#pragma once

#include <algorithm>

#include <glm/vec2.hpp>

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    [[nodiscard]] static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    // corners and centre
    [[nodiscard]] constexpr float XMin() const { return x; }
    [[nodiscard]] constexpr float YMin() const { return y; }
    [[nodiscard]] constexpr float XMax() const { return x + width; }
    [[nodiscard]] constexpr float YMax() const { return y + height; }
    [[nodiscard]] constexpr glm::vec2 Position() const { return {x, y}; }
    [[nodiscard]] constexpr glm::vec2 Size() const { return {width, height}; }
    [[nodiscard]] constexpr glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Min edges inside, max edges outside, so rectangles that share an edge
    // never both contain a point on it.
    [[nodiscard]] constexpr bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    [[nodiscard]] constexpr bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }
    // The common part; empty (zero size) when they do not overlap.
    [[nodiscard]] constexpr Rect Intersect(const Rect& o) const {
        const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const float x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
        if (x1 <= x0 || y1 <= y0) return {x0, y0, 0.0f, 0.0f};
        return MinMax(x0, y0, x1, y1);
    }
    [[nodiscard]] constexpr Rect Translated(glm::vec2 by) const { return {x + by.x, y + by.y, width, height}; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace engine
