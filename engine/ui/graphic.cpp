/*
 * Works out where a graphic shows, in what colour, and whether a point hits it. Drawing and hit
 * tests share the same world rect and the same mask clipping, so what a mask cuts off can't be hit
 * either. MakeCommand fills in the common fields and leaves the rest to the derived class.
 */
#include "engine/ui/graphic.h"

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

// Screen rect (bottom-left origin) as the display list keeps it (top-left origin).
Rect ToGuiSpace(const Rect& r) {
    // The top edge becomes the new y: on a screen 1080 high, a rect with y 100 and height 50 ends
    // at 150 and gets y 930.
    return {r.x, static_cast<float>(Screen::Height()) - r.YMax(), r.width, r.height};
}

} // namespace

void Graphic::Awake() {
    if (GetComponent<RectTransform>() == nullptr) GetObject().AddComponent<RectTransform>();
}

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return GetObject().GetComponentInParent<Canvas>(); }

Color Graphic::DrawColor() const {
    Color c = color * stateTint_;
    c.a *= CanvasGroup::EffectiveAlpha(GetObject());
    return c;
}

Rect Graphic::VisibleRect() const {
    const RectTransform* rt = GetRectTransform();
    return rt != nullptr ? ClipToMasks(rt->WorldRect()) : Rect{};
}

Rect Graphic::ClipToMasks(Rect visible) const {
    // The walk starts at the parent, so a mask on the graphic's own object does not clip it. Each
    // enabled mask can only shrink the rect further.
    for (const Transform* t = GetObject().GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        const Object& o = t->GetObject();
        const RectMask2D* mask = o.GetComponent<RectMask2D>();
        const RectTransform* maskRect = o.GetComponent<RectTransform>();
        if (mask != nullptr && mask->Enabled() && maskRect != nullptr) visible = visible.Intersect(maskRect->WorldRect());
    }
    return visible;
}

bool Graphic::ContainsScreenPoint(glm::vec2 screenPoint) const {
    const RectTransform* rt = GetRectTransform();
    if (rt == nullptr) return false;
    const Rect world = rt->WorldRect();
    return world.Contains(screenPoint) && ClipToMasks(world).Contains(screenPoint);
}

gui::DrawCommand Graphic::MakeCommand() const {
    gui::DrawCommand command;
    const RectTransform* rt = GetRectTransform();
    const Rect world = rt != nullptr ? rt->WorldRect() : Rect{};
    command.rect = ToGuiSpace(world);
    command.clip = ToGuiSpace(rt != nullptr ? ClipToMasks(world) : Rect{});
    command.tint = DrawColor();
    if (Canvas* canvas = GetCanvas()) command.scale = glm::vec2(canvas->RootCanvas()->EffectiveScaleFactor());
    // Runs last, so the derived class finds rect, clip, tint and scale already set.
    FillCommand(command);
    return command;
}

} // namespace engine::ui
