/*
 * Works out rectangles on demand by walking up the parents. Resolve does the walk and returns a
 * Layout, from which the queries derive screen or local values; the setters go the other way and
 * solve for anchoredPosition and sizeDelta. Nothing is cached, so a changed field shows in the
 * next call, and each call costs one step per ancestor up to the root canvas or the top of the
 * chain.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

namespace {

// A local point p lies on screen at origin + scale * p.
struct Layout {
    glm::vec2 origin{0.0f};            // screen pixels of the local origin (the pivot)
    glm::vec2 scale{1.0f};             // pixels per local unit
    Rect local;                        // own rect, local units, relative to the pivot
};

glm::vec2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

// The whole screen as a centred rect of `scale` pixels per unit.
Layout ScreenLayout(float scale) {
    // On a 1920 x 1080 screen at scale 2 the rect is 960 x 540 units from (-480, -270), with its
    // origin at pixel (960, 540). The scale must not be zero.
    const glm::vec2 size = ScreenSize() / scale;
    return {ScreenSize() * 0.5f, glm::vec2{scale}, Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}};
}

bool IsRootCanvasObject(const Object& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas != nullptr && canvas->IsRootCanvas();
}

// Objects without a RectTransform pass their parent's layout on; the top of
// every chain is the screen.
Layout Resolve(const Object& object) {
    // Ends the walk before the object's own RectTransform is read, so anchors, size and pivot set
    // on a root canvas have no effect.
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->IsRootCanvas()) {
        return ScreenLayout(canvas->EffectiveScaleFactor());
    }
    const Transform* parent = object.GetTransform().Parent();
    const Layout outer = parent != nullptr ? Resolve(parent->GetObject()) : ScreenLayout(1.0f);
    const RectTransform* rt = object.GetComponent<RectTransform>();
    if (rt == nullptr) return outer;

    const glm::vec2 parentMin = outer.local.Position();
    const glm::vec2 parentSize = outer.local.Size();
    // Take a parent spanning -50 to 50, anchors 0 and 1, sizeDelta -20 and pivot 0.5: the anchors
    // land on -50 and 50, the size is 100 - 20 = 80, the pivot sits at 0 and the local rect runs
    // from -40 to 40.
    const glm::vec2 anchorLow = parentMin + rt->anchorMin * parentSize;
    const glm::vec2 anchorHigh = parentMin + rt->anchorMax * parentSize;
    const glm::vec2 size = (anchorHigh - anchorLow) + rt->sizeDelta;
    const glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * rt->pivot + rt->anchoredPosition;
    const glm::vec3& localScale = object.GetTransform().localScale;

    Layout layout;
    // The origin uses the parent's scale alone and localScale enters only below, so scaling an
    // element leaves its pivot in place.
    layout.origin = outer.origin + outer.scale * pivotAt;
    layout.scale = outer.scale * glm::vec2{localScale.x, localScale.y};
    layout.local = Rect{-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
    return layout;
}

// An axis scaled to zero yields 0 instead of infinity or NaN.
glm::vec2 SafeDivide(glm::vec2 a, glm::vec2 b) {
    return {b.x != 0.0f ? a.x / b.x : 0.0f, b.y != 0.0f ? a.y / b.y : 0.0f};
}

// A negative scale swaps the corners, so they are sorted again to keep min below max.
Rect ToScreen(const Layout& l, const Rect& r) {
    const glm::vec2 a = l.origin + l.scale * r.Position();
    const glm::vec2 b = l.origin + l.scale * (r.Position() + r.Size());
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

} // namespace

glm::vec2 RectTransform::OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
glm::vec2 RectTransform::OffsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2{1.0f} - pivot); }

// Moves the pivot by just enough to hold the upper right edge. With size 100, pivot 0.5 and edges
// at -50 and 50, setting -30 gives change 20, size 80 and position 10, so the edges are -30 and
// 50.
void RectTransform::SetOffsetMin(glm::vec2 offset) {
    const glm::vec2 change = offset - OffsetMin();
    sizeDelta -= change;
    anchoredPosition += change * (glm::vec2{1.0f} - pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    const glm::vec2 change = offset - OffsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
}

void RectTransform::SetSize(glm::vec2 size) {
    const Transform* parent = GetObject().GetTransform().Parent();
    const glm::vec2 parentSize = parent != nullptr ? Resolve(parent->GetObject()).local.Size() : ScreenSize();
    // Only the part beyond the anchors' stretch is stored: anchors 0 and 1 in a parent 400 wide
    // give sizeDelta -100 for a width of 300.
    sizeDelta = size - (anchorMax - anchorMin) * parentSize;
}

Rect RectTransform::LocalRect() const { return Resolve(GetObject()).local; }

Rect RectTransform::WorldRect() const {
    const Layout l = Resolve(GetObject());
    return ToScreen(l, l.local);
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const Rect r = WorldRect();
    return {glm::vec3{r.XMin(), r.YMin(), 0.0f}, glm::vec3{r.XMin(), r.YMax(), 0.0f},
            glm::vec3{r.XMax(), r.YMax(), 0.0f}, glm::vec3{r.XMax(), r.YMin(), 0.0f}};
}

glm::vec2 RectTransform::Position() const { return Resolve(GetObject()).origin; }

void RectTransform::SetPosition(glm::vec2 screen) {
    if (IsCanvasRoot()) return;     // the screen places a root canvas
    const Layout l = Resolve(GetObject());
    const glm::vec3& s = GetObject().GetTransform().localScale;
    // Dividing out the element's own scale leaves the parent's, which is the unit of
    // anchoredPosition. At a parent scale of 2, a move of 30 pixels adds 15. An axis with zero
    // localScale does not move.
    const glm::vec2 parentScale = SafeDivide(l.scale, glm::vec2{s.x, s.y});
    anchoredPosition += SafeDivide(screen - l.origin, parentScale);
}

// Goes through screen pixels, so the two elements need not be parent and child.
Rect RectTransform::RectIn(const RectTransform& space) const {
    const Rect world = WorldRect();
    const glm::vec2 a = space.ScreenToLocal(world.Position());
    const glm::vec2 b = space.ScreenToLocal(world.Position() + world.Size());
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const {
    const Layout l = Resolve(GetObject());
    return SafeDivide(screen - l.origin, l.scale);
}

glm::vec2 RectTransform::LocalToScreen(glm::vec2 local) const {
    const Layout l = Resolve(GetObject());
    return l.origin + l.scale * local;
}

glm::vec2 RectTransform::WorldScale() const { return Resolve(GetObject()).scale; }

RectTransform* RectTransform::ParentRect() const {
    for (const Transform* t = GetObject().GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (auto* rt = t->GetObject().GetComponent<RectTransform>()) return rt;
    }
    return nullptr;
}

Canvas* RectTransform::GetCanvas() const { return GetObject().GetComponentInParent<Canvas>(); }

bool RectTransform::IsCanvasRoot() const { return IsRootCanvasObject(GetObject()); }

bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint) {
    return rect.WorldRect().Contains(screenPoint);
}

} // namespace engine::ui
