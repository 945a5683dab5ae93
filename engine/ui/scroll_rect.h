// engine/ui/scroll_rect.h - a scroll view: content dragged or scrolled inside a viewport.
//
// The content's rect moves (its anchoredPosition) while the viewport stays.
// Elastic views let the content be pulled past the edges and spring back
// (in unscaled time); clamped views stop it at the edges; released drags
// carry on with inertia. The normalized position is 0..1 per axis: 0 left /
// bottom, 1 right / top. Bounds are measured in the viewport's own units.
//
//   auto* view = list->AddComponent<engine::ui::ScrollRect>();
//   view->content = itemsRect;
//   view->viewport = viewportRect;                 // null: the view's own rect
//   view->horizontal = false;
//   view->SetVerticalNormalizedPosition(1.0f);     // start at the top
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/rect.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/listeners.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // --- settings ------------------------------------------------------------------
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;           // null: the scroll view's own rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;               // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;       // velocity kept per second
    float scrollSensitivity = 1.0f;        // content units per scroll unit
    Listeners<glm::vec2> onValueChanged;   // the normalized position after a move

    // --- position ------------------------------------------------------------------------
    [[nodiscard]] glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    [[nodiscard]] float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    [[nodiscard]] float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetAxisNormalized(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetAxisNormalized(1, value); }
    [[nodiscard]] glm::vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0.0f, 0.0f}; }
    [[nodiscard]] bool Dragging() const { return dragging_; }
    [[nodiscard]] RectTransform* ViewRect() const;

    // --- hooks and events ---------------------------------------------------------------
    void LateUpdate() override;
    void OnDisable() override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    struct Bounds {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
    };
    [[nodiscard]] Bounds ViewBounds() const;
    [[nodiscard]] Bounds ContentBounds() const;     // at least as large as the view
    // How far the content, moved by `delta` (viewport units), is outside the view.
    [[nodiscard]] glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetAxisNormalized(int axis, float value);
    // Viewport units to the content's anchoredPosition units, and back.
    [[nodiscard]] glm::vec2 ToContentUnits(glm::vec2 viewportDelta) const;
    [[nodiscard]] glm::vec2 ToViewportUnits(glm::vec2 contentDelta) const;
    void SetContentAnchoredPosition(glm::vec2 position);

    glm::vec2 velocity_{0.0f};
    glm::vec2 pointerStartCursor_{0.0f};
    glm::vec2 contentStartPosition_{0.0f};
    glm::vec2 prevPosition_{0.0f};
    bool dragging_ = false;
    bool scrolling_ = false;
    bool hasPrev_ = false;
};

} // namespace engine::ui
