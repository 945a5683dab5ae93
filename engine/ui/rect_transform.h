// engine/ui/rect_transform.h - the rectangle of a retained-UI element.
//
// An element's rectangle is laid out inside its parent's: the anchors pick a
// point or a stretch of the parent (0..1 per axis), sizeDelta adds to the
// anchored size, and anchoredPosition moves the pivot away from the anchor
// reference point. The chain of parents ends at a Canvas (canvas.h), whose
// rectangle is the whole screen in canvas units (pixels / scaleFactor).
// World rectangles are screen pixels, origin bottom left, y up - the space of
// touches and engine::Screen. Each Transform::localScale scales the element
// (and its children) about its pivot; the Transform's position and rotation
// are not part of the layout: move an element with anchoredPosition or
// SetPosition here.
//
//   auto* rt = button->AddComponent<engine::ui::RectTransform>();
//   rt->anchorMin = rt->anchorMax = {1, 0};          // bottom right corner
//   rt->pivot = {1, 0};
//   rt->anchoredPosition = {-20, 20};
//   rt->sizeDelta = {160, 60};
//   engine::Rect px = rt->WorldRect();
//   bool hit = engine::ui::RectangleContainsScreenPoint(*rt, touch.position);
#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/rect.h"

namespace engine::ui {

class Canvas;

class RectTransform : public Component {
public:
    // --- layout, in the parent's units ------------------------------------------
    glm::vec2 anchorMin{0.5f, 0.5f};          // 0..1 of the parent's rect
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};              // 0..1 of its own rect
    glm::vec2 anchoredPosition{0.0f};         // pivot from the anchor reference point
    glm::vec2 sizeDelta{100.0f, 100.0f};      // size beyond the anchors' stretch

    // Edges relative to the anchors (lower left, upper right); setting one
    // keeps the other edge in place, as layout tools expect.
    [[nodiscard]] glm::vec2 OffsetMin() const;
    [[nodiscard]] glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 offset);
    void SetOffsetMax(glm::vec2 offset);
    // Sets sizeDelta so that the rect gets this size along the axes.
    void SetSize(glm::vec2 size);

    // --- resolved geometry ---------------------------------------------------------
    // Its own rect in its own units, relative to the pivot.
    [[nodiscard]] engine::Rect LocalRect() const;
    // Screen pixels, origin bottom left.
    [[nodiscard]] engine::Rect WorldRect() const;
    // Corners in screen pixels (z 0): bottom left, top left, top right, bottom right.
    [[nodiscard]] std::array<glm::vec3, 4> WorldCorners() const;
    // The pivot in screen pixels; SetPosition moves anchoredPosition to put it there.
    [[nodiscard]] glm::vec2 Position() const;
    void SetPosition(glm::vec2 screen);
    // Its rect in `space`'s own units, relative to that element's pivot.
    [[nodiscard]] engine::Rect RectIn(const RectTransform& space) const;
    // A screen point in its own units (relative to the pivot), and back.
    [[nodiscard]] glm::vec2 ScreenToLocal(glm::vec2 screen) const;
    [[nodiscard]] glm::vec2 LocalToScreen(glm::vec2 local) const;
    // Screen pixels per own unit along each axis (canvas scale times local scales).
    [[nodiscard]] glm::vec2 WorldScale() const;

    // --- place -------------------------------------------------------------------
    // The rect transform of the nearest parent that has one, or null.
    [[nodiscard]] RectTransform* ParentRect() const;
    // The nearest canvas at or above this element, or null when it is in none.
    [[nodiscard]] Canvas* GetCanvas() const;

private:
    [[nodiscard]] bool IsCanvasRoot() const;
};

// True when the screen point (pixels, bottom-left origin) lies inside the rect.
[[nodiscard]] bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint);

} // namespace engine::ui
