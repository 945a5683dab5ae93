/*
 * Keeps a list of live canvases and turns their graphics into draw commands through a frame hook.
 * Constructors and destructors maintain the list; SortingCanvases filters and sorts it, and
 * DrawnGraphics walks the subtree of each canvas it returns. Both use SortsOnItsOwn, so a nested
 * canvas with its own order is left out of its parent's walk and drawn in its own turn.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/reset.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

// The search starts at the parent so that a canvas does not find itself.
Canvas* CanvasAbove(const Canvas& canvas) {
    const Transform* parent = canvas.GetObject().GetTransform().Parent();
    return parent != nullptr ? parent->GetObject().GetComponentInParent<Canvas>() : nullptr;
}

bool SortsOnItsOwn(const Canvas& canvas) { return canvas.overrideSorting || canvas.IsRootCanvas(); }

void Collect(const Object& object, const Canvas& owner, std::vector<Graphic*>& out) {
    if (!object.ActiveInHierarchy()) return;
    const Canvas* canvas = object.GetComponent<Canvas>();
    // Such a canvas collects this subtree itself, so going on would draw it twice. A disabled one
    // does not stop the walk, and the graphics below it go to the owner.
    if (canvas != nullptr && canvas != &owner && canvas->Enabled() && SortsOnItsOwn(*canvas)) return;
    // The object's own graphics come before its children's, which therefore lie on top.
    for (const auto& c : object.Components()) {
        auto* g = ComponentCast<Graphic>(c.get());
        if (g != nullptr && g->Enabled()) out.push_back(g);
    }
    for (const Transform* child : object.GetTransform().Children()) Collect(child->GetObject(), owner, out);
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

// Every live canvas, in creation order. Never freed: the world's objects may
// outlive a plain static at exit.
std::vector<Canvas*>& LiveCanvases() {
    static auto* canvases = new std::vector<Canvas*>();
    // A static initialiser runs once, so the callback is registered once, on first use of the
    // list.
    static const bool resets = (RegisterReset([] { canvases->clear(); }), true);
    (void)resets;
    return *canvases;
}

} // namespace

Canvas::Canvas() { LiveCanvases().push_back(this); }

Canvas::~Canvas() {
    auto& live = LiveCanvases();
    // Also fine when a reset has already emptied the list: nothing is found and nothing erased.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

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
    // Ends at the root at the latest, since a root sorts on its own.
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
    std::vector<Canvas*> out;
    for (Canvas* c : LiveCanvases()) {
        const Object& o = c->GetObject();
        if (!o.IsDestroyed() && o.ActiveInHierarchy() && c->Enabled() && SortsOnItsOwn(*c)) out.push_back(c);
    }
    // Canvases of one object keep their creation order, which is their order on it.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        // Orders 2, 0, 0 become 0, 0, 2, with hierarchy order deciding between the two zeros.
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return InHierarchyOrder(a->GetObject(), b->GetObject());
    });
    return out;
}

} // namespace engine::ui
