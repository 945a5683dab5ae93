/*
 * Turns mouse events into touches with fixed finger numbers and passes position, buttons and
 * scroll on to Input. The left button's fingers act at once, while Wheel only banks turns in
 * wheelPending_ for BeginFrame to play out, one step per frame. Press lifts the wheel's fingers
 * and Wheel starts no pinch while pressed_ is set, so the two gestures do not overlap.
 */
#include "engine/host/mouse_fingers.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace engine {

glm::vec2 MouseFingers::Mirror(glm::vec2 position) {
    const glm::vec2 centre{static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f};
    // Reflects through the centre: on an 800x600 screen (500, 300) gives (300, 300).
    return centre * 2.0f - position;
}

void MouseFingers::Press(glm::vec2 position, bool twoFingers) {
    Input::SetMousePosition(position);
    Input::SetMouseButton(0, true);
    // A second press while held only updates the mouse; twoFingers keeps its first value until
    // release.
    if (pressed_) return;
    // A pinch of the wheel would otherwise stay down under the new press.
    LiftWheel();
    pressed_ = true;
    mirrored_ = twoFingers;
    Input::TouchDown(kFinger, position);
    if (mirrored_) Input::TouchDown(kMirrorFinger, Mirror(position));
}

void MouseFingers::Move(glm::vec2 position) {
    Input::SetMousePosition(position);
    if (!pressed_) return;
    Input::TouchMove(kFinger, position);
    if (mirrored_) Input::TouchMove(kMirrorFinger, Mirror(position));
}

void MouseFingers::Release() {
    Input::SetMouseButton(0, false);
    if (!pressed_) return;
    pressed_ = false;
    Input::TouchUp(kFinger);
    if (mirrored_) Input::TouchUp(kMirrorFinger);
    mirrored_ = false;
}

void MouseFingers::Button(int button, bool down) { Input::SetMouseButton(button, down); }

void MouseFingers::Wheel(glm::vec2 position, float turns) {
    Input::SetMousePosition(position);
    Input::AddMouseScroll({0.0f, turns});
    // A held finger is dragging; a pinch beside it would be a third finger.
    if (pressed_ || turns == 0.0f) return;
    // The first turn fixes the centre, so a pinch under way does not slide along with the pointer.
    if (wheel_ == WheelState::Up) wheelCentre_ = position;
    wheelPending_ += turns;
    wheelIdle_ = 0.0f;
}

void MouseFingers::CancelAll() {
    if (pressed_) {
        Input::TouchCancel(kFinger);
        if (mirrored_) Input::TouchCancel(kMirrorFinger);
    }
    Input::SetMouseButton(0, false);
    // Cleared here without TouchUp, so a later Release reports no finger.
    pressed_ = mirrored_ = false;
    if (wheel_ != WheelState::Up) {
        for (const int finger : kWheelFingers) Input::TouchCancel(finger);
    }
    wheel_ = WheelState::Up;
    wheelPending_ = 0.0f;
}

void MouseFingers::LiftWheel() {
    if (wheel_ != WheelState::Up) {
        for (const int finger : kWheelFingers) Input::TouchUp(finger);
    }
    wheel_ = WheelState::Up;
    wheelPending_ = 0.0f;
}

void MouseFingers::BeginFrame(float deltaTime) {
    const auto place = [this](bool land) {
        const glm::vec2 half{wheelGap_ * 0.5f, 0.0f};
        const glm::vec2 at[2] = {wheelCentre_ - half, wheelCentre_ + half};
        for (int i = 0; i < 2; ++i) {
            if (land) Input::TouchDown(kWheelFingers[i], at[i]);
            else Input::TouchMove(kWheelFingers[i], at[i]);
        }
    };
    switch (wheel_) {
        case WheelState::Up:
            // Opposite turns within one frame sum to zero and start no pinch.
            if (wheelPending_ == 0.0f) return;
            // The fingers land first: a pinch measures moves from where they landed.
            wheelGap_ = kWheelGap;
            // The turns stay pending: one turn lands the fingers 200 apart now and moves them to
            // 240 next frame.
            place(true);
            wheel_ = WheelState::Landed;
            return;
        case WheelState::Landed:
        case WheelState::Moving:
            if (wheelPending_ != 0.0f) {
                // The floor keeps the fingers from crossing: five turns down from 200 would give
                // 0, so the gap stops at 20.
                wheelGap_ = std::max(kWheelMinGap, wheelGap_ + wheelPending_ * kWheelStep);
                wheelPending_ = 0.0f;
                place(false);
                wheel_ = WheelState::Moving;
                return;
            }
            // Counts only frames without pending turns, as Wheel resets it.
            wheelIdle_ += deltaTime;
            if (wheelIdle_ >= kWheelRelease) LiftWheel();
            return;
    }
}

} // namespace engine
