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
    if (rt == nullptr) return {};
    Rect visible = rt->WorldRect();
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
    if (rt == nullptr || !rt->WorldRect().Contains(screenPoint)) return false;
    return VisibleRect().Contains(screenPoint);
}

gui::DrawCommand Graphic::MakeCommand() const {
    gui::DrawCommand command;
    const RectTransform* rt = GetRectTransform();
    command.rect = rt != nullptr ? ToGuiSpace(rt->WorldRect()) : Rect{};
    command.clip = ToGuiSpace(VisibleRect());
    command.tint = DrawColor();
    FillCommand(command);
    return command;
}

} // namespace engine::ui
