/*
 * Starts the view at the top, position 1, and moves it down or up when the selected item crosses
 * an edge.
 */
#include "framework/flow/ui/ui_vertical_scroll_rect.h"

#include <algorithm>
#include <cmath>

namespace Veskor::Framework {

void UIVerticalScrollRect::OnEnable() {
    if (engine::ui::ScrollRect* view = m_ScrollRect.Get()) view->SetVerticalNormalizedPosition(1.0f);
}

void UIVerticalScrollRect::KeepInView(engine::ui::ScrollRect& _scrollRect, const engine::Rect& _bounds,
                                      const engine::Rect& _view) {
    // The view spans y from 0 down to -height. For height 200 and a bottom at -250 the step is
    // (200 - 250) / 200 = -0.25, which lowers the position.
    if (_bounds.YMin() < -_view.height) {
        const float step = (_view.height - std::max(k_MinimumStep, std::fabs(_bounds.YMin()))) / _view.height;
        _scrollRect.SetVerticalNormalizedPosition(Nudge(_scrollRect.VerticalNormalizedPosition(), step));
    }
    if (_bounds.YMax() > 0.0f) {
        const float step = std::max(k_MinimumStep, _bounds.YMax()) / _view.height;
        _scrollRect.SetVerticalNormalizedPosition(Nudge(_scrollRect.VerticalNormalizedPosition(), step));
    }
}

} // namespace Veskor::Framework
