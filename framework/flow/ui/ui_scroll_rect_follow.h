// framework/flow/ui/ui_scroll_rect_follow.h - the shared work of the scroll-view helpers.
//
// UIHorizontalScrollRect and UIVerticalScrollRect derive from it; each frame
// it forwards the mouse wheel along the helper's axis (a delta of at least
// 0.1) as scroll events to what lies under the mouse on the scroll view's
// canvas, then nudges the view so the selected item stays in view. Its own
// scroll handler does nothing.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/rect.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/scroll_rect.h"

namespace Veskor::Framework {

class UIScrollRectFollow : public engine::Component, public engine::ui::IScrollHandler {
public:
    static constexpr float k_MinimumStep = 32.0f;       // view units, the least an edge step counts
    static constexpr float k_StepSpeed = 4.0f;          // normalised position per second, per unit of step
    static constexpr float k_WheelThreshold = 0.1f;

    void Update() override;
    void OnScroll(engine::ui::PointerEventData&) override {}

    engine::Ref<engine::ui::ScrollRect> m_ScrollRect;   // scene setting

protected:
    // 0 for x, 1 for y
    [[nodiscard]] virtual int axis() const = 0;
    // Moves the normalised position for an item whose bounds (`_bounds`, in
    // the viewport's space) lie in or past the viewport's `_view`.
    virtual void KeepInView(engine::ui::ScrollRect& _scrollRect, const engine::Rect& _bounds,
                            const engine::Rect& _view) = 0;
    // position + step x real frame time x k_StepSpeed, clamped to 0..1, when |step| > 0.01.
    [[nodiscard]] static float Nudge(float _position, float _step);

private:
    void ForwardMouseWheel();
    void FollowSelection();

    std::unique_ptr<engine::ui::PointerEventData> m_DataCache;
    std::vector<engine::ui::RaycastResult> m_RaycastCache;
};

} // namespace Veskor::Framework
