// engine/ui/canvas.h - the root of a retained-UI tree, drawn over the screen.
//
// Canvases are screen-space overlays: a root canvas's rectangle is the whole
// screen, in canvas units of scaleFactor pixels. Canvases are drawn by
// increasing sortingOrder (equal orders in hierarchy order), their elements
// depth first in sibling order, so later siblings lie on top. A canvas
// inside another canvas is laid out like any element and drawn with its
// root, unless it sets overrideSorting to take its own sortingOrder.
// Ray casts need a GraphicRaycaster (graphic_raycaster.h) on the canvas.
//
//   engine::Object* root = engine::CreateObject("Canvas");
//   auto* canvas = root->AddComponent<engine::ui::Canvas>();   // adds its RectTransform
//   canvas->scaleFactor = 2.0f;                                  // 1 unit = 2 pixels
//   canvas->sortingOrder = 2;                                    // over order 0 and 1
//   root->AddComponent<engine::ui::GraphicRaycaster>();
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine::ui {

class Graphic;

class Canvas : public Component {
public:
    float scaleFactor = 1.0f;          // pixels per canvas unit (root canvases); <= 0 reads as 1
    int sortingOrder = 0;              // higher orders are drawn later, on top, and hit first
    bool overrideSorting = false;      // nested canvases: sort by its own order

    Canvas();                          // every live canvas is known, so a frame need not search for them
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void Awake() override;             // gives the object a RectTransform when it has none

    // True when no canvas lies above this one.
    [[nodiscard]] bool IsRootCanvas() const;
    // The topmost canvas of its chain (itself for a root).
    [[nodiscard]] Canvas* RootCanvas();
    // The canvas whose sortingOrder applies: itself for a root or an
    // overriding canvas, else the nearest such canvas above it.
    [[nodiscard]] Canvas* SortingCanvas();
    [[nodiscard]] int EffectiveSortingOrder() { return SortingCanvas()->sortingOrder; }
    [[nodiscard]] float EffectiveScaleFactor() const { return scaleFactor > 0.0f ? scaleFactor : 1.0f; }

    // The graphics this canvas draws, in drawing order (bottom first): active
    // and enabled ones of its subtree, without the subtrees of canvases that
    // sort on their own. Meant for sorting canvases; others give their subtree.
    [[nodiscard]] std::vector<Graphic*> DrawnGraphics();

    // Every sorting canvas (root or overriding) that is active and enabled, in
    // drawing order: by sortingOrder, then hierarchy order.
    [[nodiscard]] static std::vector<Canvas*> SortingCanvases();
};

} // namespace engine::ui
