// framework/flow/ui/ui_horizontal_scroll_rect.h - keeps a horizontal scroll view on its selected item.
//
// Put it beside a scroll view whose viewport's pivot sits on its left edge.
// While the pad's selection is an item of that view, an item past the left
// or right edge scrolls the view towards it at (at least 32 units) / width x
// 4 normalised units per second of real time. The mouse wheel's x is
// forwarded as scrolling; enabling the helper starts the view at the left.
//
//   auto* follow = list->AddComponent<UIHorizontalScrollRect>();
//   follow->m_ScrollRect = list->GetComponent<engine::ui::ScrollRect>();
#pragma once

#include "framework/flow/ui/ui_scroll_rect_follow.h"

namespace Veskor::Framework {

class UIHorizontalScrollRect : public UIScrollRectFollow {
public:
    void OnEnable() override;

protected:
    [[nodiscard]] int axis() const override { return 0; }
    void KeepInView(engine::ui::ScrollRect& _scrollRect, const engine::Rect& _bounds, const engine::Rect& _view) override;
};

} // namespace Veskor::Framework
