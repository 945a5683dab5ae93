/*
 * Turns an item's overshoot past the view's edge into a signed step, a fraction of the view's
 * width, and lets Nudge apply it to the scroll position.
 */
#include "framework/flow/ui/ui_horizontal_scroll_rect.h"

#include <algorithm>
#include <cmath>

namespace Veskor::Framework {

void UIHorizontalScrollRect::OnEnable() {
    if (engine::ui::ScrollRect* view = m_ScrollRect.Get()) view->SetHorizontalNormalizedPosition(0.0f);
}

void UIHorizontalScrollRect::KeepInView(engine::ui::ScrollRect& _scrollRect, const engine::Rect& _bounds,
                                        const engine::Rect& _view) {
    if (_bounds.XMin() < _view.x) {
        // For a view 400 wide at x 0, an item starting at -10 overshoots by 10, is raised to the
        // minimum of 32 and gives -0.08.
        const float step = -std::max(k_MinimumStep, std::fabs(_view.x - _bounds.XMin())) / _view.width;
        _scrollRect.SetHorizontalNormalizedPosition(Nudge(_scrollRect.HorizontalNormalizedPosition(), step));
    }
    if (_bounds.XMax() > _view.width) {
        const float step = std::max(k_MinimumStep, std::fabs(_bounds.XMax() - _view.width)) / _view.width;
        _scrollRect.SetHorizontalNormalizedPosition(Nudge(_scrollRect.HorizontalNormalizedPosition(), step));
    }
}

} // namespace Veskor::Framework
