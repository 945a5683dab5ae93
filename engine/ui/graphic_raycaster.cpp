#include "engine/ui/graphic_raycaster.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

GraphicRaycaster::GraphicRaycaster() { all_.Add(this); }

GraphicRaycaster::~GraphicRaycaster() { all_.Remove(this); }

Canvas* GraphicRaycaster::GetCanvas() const { return GetComponent<Canvas>(); }

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) return;
    Canvas* sorting = canvas->SortingCanvas();
    const int order = sorting->sortingOrder;
    // Depth is the place in the sorting canvas's drawing order, so hits of a
    // nested canvas and of its root compare as they are drawn.
    const std::vector<Graphic*> drawn = sorting->DrawnGraphics();
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Graphic* g = drawn[i];
        if (!g->raycastTarget || g->GetCanvas() != canvas) continue;
        if (!g->ContainsScreenPoint(data.position)) continue;
        if (!CanvasGroup::BlocksRaycasts(g->GetObject())) continue;
        RaycastResult hit;
        hit.object = &g->GetObject();
        hit.module = this;
        hit.depth = static_cast<int>(i);
        hit.sortingOrder = order;
        hit.screenPosition = data.position;
        results.push_back(hit);
    }
}

} // namespace engine::ui
