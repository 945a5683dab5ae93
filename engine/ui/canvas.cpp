#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

Canvas* CanvasAbove(const Canvas& canvas) {
    const Transform* parent = canvas.GetObject().GetTransform().Parent();
    return parent != nullptr ? parent->GetObject().GetComponentInParent<Canvas>() : nullptr;
}

bool SortsOnItsOwn(const Canvas& canvas) { return canvas.overrideSorting || canvas.IsRootCanvas(); }

void Collect(const Object& object, const Canvas& owner, std::vector<Graphic*>& out) {
    if (!object.ActiveInHierarchy()) return;
    const Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas != nullptr && canvas != &owner && canvas->Enabled() && SortsOnItsOwn(*canvas)) return;
    for (const auto& c : object.Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g != nullptr && g->Enabled()) out.push_back(g);
    }
    for (const Transform* child : object.GetTransform().Children()) Collect(child->GetObject(), owner, out);
}

// Position in a depth-first walk over every root, for ties between canvases.
void HierarchyOrder(const Object& object, std::vector<const Object*>& out) {
    out.push_back(&object);
    for (const Transform* child : object.GetTransform().Children()) HierarchyOrder(child->GetObject(), out);
}

// The canvases go into the display list before the GUI pass, under its controls.
void RecordCanvases() {
    for (Canvas* canvas : Canvas::SortingCanvases()) {
        for (const Graphic* g : canvas->DrawnGraphics()) gui::RecordRetained(g->MakeCommand());
    }
}

const bool kRegistered = [] {
    SetFrameHook(FrameHook::Canvases, [] { RecordCanvases(); });
    return true;
}();

} // namespace

void Canvas::Awake() {
    (void)kRegistered;
    if (GetComponent<RectTransform>() == nullptr) GetObject().AddComponent<RectTransform>();
}

bool Canvas::IsRootCanvas() const { return CanvasAbove(*this) == nullptr; }

Canvas* Canvas::RootCanvas() {
    Canvas* top = this;
    for (Canvas* c = CanvasAbove(*this); c != nullptr; c = CanvasAbove(*c)) top = c;
    return top;
}

Canvas* Canvas::SortingCanvas() {
    for (Canvas* c = this; c != nullptr; c = CanvasAbove(*c)) {
        if (SortsOnItsOwn(*c)) return c;
    }
    return this;
}

std::vector<Graphic*> Canvas::DrawnGraphics() {
    std::vector<Graphic*> out;
    Collect(GetObject(), *this, out);
    return out;
}

std::vector<Canvas*> Canvas::SortingCanvases() {
    std::vector<const Object*> order;
    for (Object* o : AllObjects(false)) {
        if (o->GetTransform().Parent() == nullptr) HierarchyOrder(*o, order);
    }
    std::vector<Canvas*> out;
    for (const Object* o : order) {
        if (o->IsDestroyed() || !o->ActiveInHierarchy()) continue;
        for (Canvas* c : o->GetComponents<Canvas>()) {
            if (c->Enabled() && SortsOnItsOwn(*c)) out.push_back(c);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

} // namespace engine::ui
