// framework/flow/ui/ui_vertical_scroll_rect.h - keeps a vertical scroll view on its selected item.
//
// Put it beside a scroll view whose viewport's pivot sits on its top edge.
// While the pad's selection is an item of that view, an item past the bottom
// or top edge scrolls the view towards it (at least 32 units' worth per step,
// 4 steps per second of real time). The mouse wheel's y is forwarded as
// scrolling; enabling the helper starts the view at the top.
//
//   auto* follow = list->AddComponent<UIVerticalScrollRect>();
//   follow->m_ScrollRect = list->GetComponent<engine::ui::ScrollRect>();
#pragma once

#include "framework/flow/ui/ui_scroll_rect_follow.h"

namespace Veskor::Framework {

class UIVerticalScrollRect : public UIScrollRectFollow {
public:
    void OnEnable() override;

protected:
    [[nodiscard]] int axis() const override { return 1; }
    void KeepInView(engine::ui::ScrollRect& _scrollRect, const engine::Rect& _bounds, const engine::Rect& _view) override;
};

} // namespace Veskor::Framework
