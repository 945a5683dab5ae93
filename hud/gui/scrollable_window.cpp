/*
 * Turns drag gestures into a vertical content offset that follows the finger and then glides to
 * rest. OnEnable subscribes OnDrag, which records the latest step and the flags; Update applies
 * that step, limits the offset and weakens the step after release.
 */
#include "hud/gui/scrollable_window.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "hud/gui/gui_scaling.h"

void IScrollableWindow::OnEnable() {
    dragRecognizer = GetComponent<engine::DragRecognizer>();
    if (!dragRecognizer) {
        engine::Log::Warning("IScrollableWindow: no drag recognizer on '" + Name() + "', the window does not scroll");
        return;
    }
    subscription = dragRecognizer->onDrag.Subscribe([this](const engine::DragGesture& g) { OnDrag(g); });
}

void IScrollableWindow::OnDisable() {
    scrollingActive = false;
    // A subscription of 0 means none is held, so a second disable does not unsubscribe again.
    if (dragRecognizer && subscription) dragRecognizer->onDrag.Unsubscribe(subscription);
    subscription = 0;
    buttonLocked = false;
}

void IScrollableWindow::OnDrag(const engine::DragGesture& _gesture) {
    scrollingActive = _gesture.phase != engine::GesturePhase::Ended;
    if (_gesture.phase == engine::GesturePhase::Ended) dragEndFrame = engine::Time::FrameCount();
    // The end of a drag leaves delta untouched, and that last step is what the glide goes on
    // applying.
    if (_gesture.phase != engine::GesturePhase::Updated) return;
    damping = 1.0f;
    buttonLocked = true;
    // Screen y grows upwards, virtual y downwards.
    delta = -_gesture.delta.y / GuiScaling::factor;
}

void IScrollableWindow::Update() {
    const float height = rectGroup.height;
    const float screen = GuiScaling::scaledHeight;
    if (height < screen) {
        // Short content is centred: 600 units on a 768 screen rest at 84.
        scrolling = (screen - height) / 2.0f;
    } else {
        // Content of 1000 units on a 768 screen moves between -232 and 0, so neither end leaves a
        // gap.
        scrolling = std::clamp(scrolling + delta * damping, -(height - screen), 0.0f);
    }

    if (std::abs(delta / GuiScaling::factor) < 1.0f) {
        delta = 0.0f;
    } else if (scrollingActive) {
        return;
    } else {
        // Only damping shrinks, so with a dampingFactor of 1 the glide slows evenly and stops
        // within a second.
        damping = std::clamp(damping - engine::Time::DeltaTime() * dampingFactor, 0.0f, 1.0f);
    }

    // The drag ends before this step runs, but the release it ends on is a
    // button's click in this frame's GUI pass: keep the lock until then.
    if (!scrollingActive && dragEndFrame != engine::Time::FrameCount()) buttonLocked = false;
}
