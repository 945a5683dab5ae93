/*
 * Scrolls a content rect behind a viewport by drag, wheel, inertia and spring. Edges are compared
 * in viewport units while anchoredPosition is in the units of the content's parent, so deltas are
 * converted each time they cross over. The pointer handlers move the content at once; LateUpdate
 * then applies spring and inertia when no drag is on, measures the speed during a drag, and
 * reports a changed position whichever path caused it. A drag needs OnBeginDrag first, as OnDrag
 * works from the start points stored there.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

// Turns the distance pulled past an edge into the distance shown, keeping its sign and staying
// below viewSize however far the pull goes. A pull of 100 in a view of 200 gives 1 - 1 / 1.275,
// about 0.216, and so shows about 43.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    const float pulled = 1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f);
    return pulled * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The lower bound keeps the division below from failing when smoothTime is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // A polynomial approximation of exp(-x), which keeps the spring stable for long frames.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step has passed the target from either side; the spring then stops on it
    // instead of swinging back.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

glm::vec2 SafeDivide(glm::vec2 a, glm::vec2 b) {
    return {b.x != 0.0f ? a.x / b.x : 0.0f, b.y != 0.0f ? a.y / b.y : 0.0f};
}

} // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = ViewRect();
    if (view == nullptr) return {};
    const Rect r = view->LocalRect();
    return {{r.XMin(), r.YMin()}, {r.XMax(), r.YMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* view = ViewRect();
    const RectTransform* c = content.Get();
    if (view == nullptr || c == nullptr) return {};
    const Rect r = c->RectIn(*view);
    Bounds b{{r.XMin(), r.YMin()}, {r.XMax(), r.YMax()}};
    // Content smaller than the view counts as view-sized, grown around its pivot.
    const Bounds v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = (v.max[axis] - v.min[axis]) - (b.max[axis] - b.min[axis]);
        if (excess > 0.0f) {
            // For a view 200 tall and content 120 tall the excess is 80. With pivot 1 all of it is
            // added below, so short content stays at the top; with pivot 0.5 each side gets 40.
            b.min[axis] -= excess * c->pivot[axis];
            b.max[axis] += excess * (1.0f - c->pivot[axis]);
        }
    }
    return b;
}

// Returns the shift, in viewport units, that brings the content's edges back to the view after a
// move by delta; zero means there is no gap. With the view at 0 to 100 and content at 0 to 300, a
// delta of 20 leaves a gap of 20 at the low edge and gives -20.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset{0.0f};
    if (movementType == MovementType::Unrestricted) return offset;
    const Bounds v = ViewBounds();
    const Bounds c = ContentBounds();
    const glm::vec2 min = c.min + delta;
    const glm::vec2 max = c.max + delta;
    if (horizontal) {
        if (min.x > v.min.x) offset.x = v.min.x - min.x;
        else if (max.x < v.max.x) offset.x = v.max.x - max.x;
    }
    if (vertical) {
        if (max.y < v.max.y) offset.y = v.max.y - max.y;
        else if (min.y > v.min.y) offset.y = v.min.y - min.y;
    }
    return offset;
}

glm::vec2 ScrollRect::ToContentUnits(glm::vec2 viewportDelta) const {
    const RectTransform* view = ViewRect();
    const RectTransform* c = content.Get();
    const RectTransform* parent = c != nullptr ? c->ParentRect() : nullptr;
    if (view == nullptr || parent == nullptr) return viewportDelta;
    // Viewport units become pixels, then units of the content's parent. With a view scale of 2 and
    // a parent scale of 4, a delta of 10 is 20 pixels and so 5 units.
    return SafeDivide(viewportDelta * view->WorldScale(), parent->WorldScale());
}

glm::vec2 ScrollRect::ToViewportUnits(glm::vec2 contentDelta) const {
    const RectTransform* view = ViewRect();
    const RectTransform* c = content.Get();
    const RectTransform* parent = c != nullptr ? c->ParentRect() : nullptr;
    if (view == nullptr || parent == nullptr) return contentDelta;
    return SafeDivide(contentDelta * parent->WorldScale(), view->WorldScale());
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    // Drag, wheel and LateUpdate all write through here, so an axis that is switched off keeps its
    // place whatever they computed for it.
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    c->anchoredPosition = position;
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    const Bounds v = ViewBounds();
    const Bounds c = ContentBounds();
    glm::vec2 out{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = (c.max[axis] - c.min[axis]) - (v.max[axis] - v.min[axis]);
        // With nothing hidden there is no range to divide by, so the result is just 0 or 1.
        // Otherwise a view at 0 to 100 over content at -50 to 250 hides 200 and gives 50 / 200 =
        // 0.25. Content pulled past an edge gives values outside 0 to 1.
        if (hidden <= 0.001f) out[axis] = v.min[axis] > c.min[axis] + 0.001f ? 1.0f : 0.0f;
        else out[axis] = (v.min[axis] - c.min[axis]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetAxisNormalized(0, position.x);
    SetAxisNormalized(1, position.y);
}

void ScrollRect::SetAxisNormalized(int axis, float value) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    const Bounds v = ViewBounds();
    const Bounds b = ContentBounds();
    const float hidden = (b.max[axis] - b.min[axis]) - (v.max[axis] - v.min[axis]);
    // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's low edge 50 below
    // the view's. The value is not clamped.
    const float wantedMin = v.min[axis] - value * hidden;
    glm::vec2 delta{0.0f};
    delta[axis] = wantedMin - b.min[axis];
    if (std::abs(delta[axis]) <= 0.01f) return;
    // Direct positioning ignores the axis switches, as the caller asked for it.
    c->anchoredPosition += ToContentUnits(delta);
    // Stops any glide on this axis, which would otherwise carry the content away from the place
    // just set.
    velocity_[axis] = 0.0f;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Comes with the press, before any drag threshold, so touching a gliding list stops it.
    velocity_ = {0.0f, 0.0f};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* view = ViewRect();
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || view == nullptr ||
        content.Get() == nullptr) {
        return;
    }
    // Taken when the drag begins rather than at the press, so the distance spent on the threshold
    // does not make the content jump.
    pointerStartCursor_ = view->ScreenToLocal(eventData.position);
    contentStartPosition_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() ||
        view == nullptr || c == nullptr) {
        return;
    }
    const glm::vec2 pointerDelta = view->ScreenToLocal(eventData.position) - pointerStartCursor_;
    // Measured from the drag's start and not added up per event, so rubber banding and clamping in
    // earlier events do not build up.
    glm::vec2 position = contentStartPosition_ + ToContentUnits(pointerDelta);
    // ContentBounds shows the content where it is now, so the offset is asked for the step from
    // there to the wanted position.
    const glm::vec2 offset = CalculateOffset(ToViewportUnits(position - c->anchoredPosition));
    position += ToContentUnits(offset);
    if (movementType == MovementType::Elastic) {
        const Bounds v = ViewBounds();
        glm::vec2 rubber{0.0f};
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) rubber[axis] = RubberDelta(offset[axis], v.max[axis] - v.min[axis]);
        }
        // The full overshoot was taken off above; this gives back its damped part. A pull of 100
        // past the edge of a view of 200 ends about 43 past it.
        position -= ToContentUnits(rubber);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // The velocity is left as it is, for LateUpdate to carry on as inertia.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* c = content.Get();
    if (!IsActiveAndEnabled() || c == nullptr) return;
    // Wheel down is positive; the content moves up for it.
    glm::vec2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
    if (vertical && !horizontal) {
        // With a single scroll axis the stronger wheel direction drives it, so a sideways wheel
        // still moves a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    glm::vec2 position = c->anchoredPosition + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) {
        position += ToContentUnits(CalculateOffset(ToViewportUnits(position - c->anchoredPosition)));
    }
    scrolling_ = true;
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    // Unscaled time keeps the spring and inertia running at their own pace while game time is
    // slowed or paused.
    const float dt = Time::UnscaledDeltaTime();
    const glm::vec2 offset = ToContentUnits(CalculateOffset({0.0f, 0.0f}));
    if (!dragging_ && dt > 0.0f && (offset != glm::vec2{0.0f} || velocity_ != glm::vec2{0.0f})) {
        glm::vec2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                // A wheel step since the last LateUpdate softens the spring, so it pulls back more
                // slowly while the user is still scrolling.
                const float smoothTime = scrolling_ ? elasticity * 3.0f : elasticity;
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, half the speed remains after 0.5 s. Below 1 unit per second the glide
                // ends, as the decay alone would never reach zero.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += ToContentUnits(CalculateOffset(ToViewportUnits(position - c->anchoredPosition)));
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f && hasPrev_) {
        const glm::vec2 newVelocity = (c->anchoredPosition - prevPosition_) / dt;
        // Blends towards the measured speed so that one uneven frame does not decide the throw. A
        // frame of 0.02 s takes over 20 percent of the difference, and the limit of 1 stops frames
        // longer than 0.1 s from overshooting.
        velocity_ += (newVelocity - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    if (!hasPrev_ || c->anchoredPosition != prevPosition_) {
        // The first pass only records the position. Since prevPosition_ is read after the
        // listeners ran, content moved by a listener is not reported again in the next frame.
        if (hasPrev_) onValueChanged.Invoke(NormalizedPosition());
        prevPosition_ = c->anchoredPosition;
        hasPrev_ = true;
    }
    scrolling_ = false;
}

void ScrollRect::OnDisable() {
    // A drag under way ends here: further OnDrag calls are ignored until a new OnBeginDrag, even
    // if the component is enabled again meanwhile.
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {0.0f, 0.0f};
}

} // namespace engine::ui
