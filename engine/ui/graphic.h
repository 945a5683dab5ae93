// engine/ui/graphic.h - the base of everything a canvas draws and ray casts hit.
//
// A graphic lives on an element with a RectTransform (added in Awake when
// missing) under a Canvas. Its drawn colour is `color`, times the tint of the
// selectable that uses it as target graphic (Selectable transitions), with
// the alpha of the canvas groups above it. Pointer ray casts hit graphics
// with raycastTarget set whose rect (clipped by RectMask2D parents)
// contains the point; canvas groups may let them through.
//
//   auto* image = go->AddComponent<engine::ui::Image>();
//   image->color = engine::Color::Black().WithAlpha(0.5f);
//   image->raycastTarget = false;          // decoration: touches pass through
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/gui/display_list.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();      // the graphic's own colour
    bool raycastTarget = true;         // false: pointer ray casts pass through it

    void Awake() override;

    // --- place ---------------------------------------------------------------------
    [[nodiscard]] RectTransform* GetRectTransform() const;
    [[nodiscard]] Canvas* GetCanvas() const;            // nearest canvas, or null

    // --- selectable transitions ------------------------------------------------------
    // A multiplier kept apart from `color`, so a state change never loses it.
    void SetStateTint(Color tint) { stateTint_ = tint; }
    [[nodiscard]] Color StateTint() const { return stateTint_; }
    // color x state tint, alpha times the canvas groups' alpha.
    [[nodiscard]] Color DrawColor() const;

    // --- ray casts and drawing ---------------------------------------------------------
    // Whether the screen point lies on the graphic: in its rect and in every
    // RectMask2D above it. Ignores raycastTarget and canvas groups.
    [[nodiscard]] bool ContainsScreenPoint(glm::vec2 screenPoint) const;
    // Screen rect after the RectMask2D parents clip it (bottom-left origin).
    [[nodiscard]] Rect VisibleRect() const;
    // The display-list command for this graphic (rect, clip and tint filled in).
    [[nodiscard]] gui::DrawCommand MakeCommand() const;

protected:
    // The kind-specific part of the command.
    virtual void FillCommand(gui::DrawCommand& command) const = 0;

private:
    [[nodiscard]] Rect ClipToMasks(Rect rect) const;

    Color stateTint_ = Color::White();
};

} // namespace engine::ui
