/*
 * Scrolls a view in two independent ways each frame: by passing wheel input on as scroll events,
 * and by nudging the view towards the selected item. The second path finds the item's outermost
 * element inside the content, converts its bounds to viewport space and leaves the direction to
 * the derived class's KeepInView, which can use Nudge to get the new position.
 */
#include "framework/flow/ui/ui_scroll_rect_follow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Veskor::Framework {
namespace {

constexpr int k_MaxClimb = 10;

} // namespace

void UIScrollRectFollow::Update() {
    ForwardMouseWheel();
    FollowSelection();
}

// With position 0.5, step 0.25 and a frame of 0.02 s the result is 0.5 + 0.25 * 0.02 * 4 = 0.52. A
// step of 0.01 or less returns the position unclamped.
float UIScrollRectFollow::Nudge(float _position, float _step) {
    if (std::fabs(_step) <= 0.01f) return _position;
    return std::clamp(_position + _step * engine::Time::UnscaledDeltaTime() * k_StepSpeed, 0.0f, 1.0f);
}

void UIScrollRectFollow::ForwardMouseWheel() {
    const glm::vec2 wheel = engine::Input::MouseScrollDelta();
    // Just the helper's own axis decides whether to forward, but the event then carries the whole
    // delta.
    if (std::fabs(wheel[axis()]) < k_WheelThreshold) return;
    m_RaycastCache.clear();
    if (!m_DataCache) m_DataCache = std::make_unique<engine::ui::PointerEventData>(engine::ui::EventSystem::Current());
    // The raycaster is reached through an Image on the scroll view's own object; without that
    // Image no wheel event is forwarded.
    const engine::ui::ScrollRect* view = m_ScrollRect.Get();
    const engine::ui::Image* image = view != nullptr ? view->GetComponent<engine::ui::Image>() : nullptr;
    const engine::ui::Canvas* canvas = image != nullptr ? image->GetCanvas() : nullptr;
    engine::ui::GraphicRaycaster* caster =
        canvas != nullptr ? canvas->GetComponent<engine::ui::GraphicRaycaster>() : nullptr;
    if (caster == nullptr) return;
    m_DataCache->Reset();
    m_DataCache->position = engine::Input::MousePosition();
    m_DataCache->scrollDelta = wheel;
    caster->Raycast(*m_DataCache, m_RaycastCache);
    for (const engine::ui::RaycastResult& hit : m_RaycastCache) {
        engine::ui::ExecuteHierarchy<engine::ui::IScrollHandler>(hit.object.Get(), *m_DataCache);
    }
}

void UIScrollRectFollow::FollowSelection() {
    const engine::ui::EventSystem* system = engine::ui::EventSystem::Current();
    engine::Object* selected = system != nullptr ? system->CurrentSelectedGameObject() : nullptr;
    if (selected == nullptr) return;
    engine::ui::ScrollRect* view = selected->GetComponentInParent<engine::ui::ScrollRect>();
    if (view == nullptr || view != m_ScrollRect.Get()) return;
    const engine::ui::RectTransform* content = view->content.Get();
    const engine::Transform* item = &selected->GetTransform();
    // Climbs to the direct child of the content, so a whole row is kept in view and not just the
    // button inside it: for content/row/button the loop stops at row. After ten climbs it settles
    // for the ancestor reached.
    for (int step = 0;; ++step) {
        const engine::Transform* parent = item->Parent();
        if (parent == nullptr) return;
        if ((content != nullptr && parent == &content->GetTransform()) || step >= k_MaxClimb) break;
        item = parent;
    }
    const auto* itemRect = item->GetObject().GetComponent<engine::ui::RectTransform>();
    const engine::ui::RectTransform* viewport = view->ViewRect();
    if (itemRect == nullptr || viewport == nullptr) return;
    KeepInView(*view, itemRect->RectIn(*viewport), viewport->LocalRect());
}

} // namespace Veskor::Framework
