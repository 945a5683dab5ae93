/*
 * Turns chained calls into a queue of closures, each tagged with an absolute frame number, which a
 * callback registered with the host plays back into Input. The public methods all end in Add, and
 * the compound ones (Tap, Drag, Key, Click) are built from the single events. Since events of one
 * frame run in queue order, the order of calls in those methods matters. Callback and script share
 * ownership of the queue.
 */
#include "engine/input/input_script.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/host/headless_host.h"

namespace engine {

InputScript::InputScript(HeadlessHost& host) : queue_(std::make_shared<Queue>()) {
    // The lambda holds its own shared_ptr to the queue and does not capture `this`, so it does not
    // depend on the script object's lifetime.
    host.AddScript([queue = queue_](int frame) {
        // Events of one frame apply in the order they were queued.
        for (const Event& e : queue->events) {
            if (e.frame == frame) e.apply();
        }
        // Past frames go too: an event queued for a frame that is already over matches no later
        // frame, so it is dropped here without being applied.
        std::erase_if(queue->events, [frame](const Event& e) { return e.frame <= frame; });
    });
}

InputScript& InputScript::Add(int frame, std::function<void()> apply) {
    // Turns the relative frame into an absolute one: queued in frame 100 with `frame` 1, the event
    // is due in frame 101.
    queue_->events.push_back({Time::FrameCount() + frame, std::move(apply)});
    return *this;
}

InputScript& InputScript::Down(int frame, glm::vec2 position, int finger) {
    // Captured by value, here and below, because the closure runs after this call has returned.
    return Add(frame, [=] { Input::TouchDown(finger, position); });
}

InputScript& InputScript::Move(int frame, glm::vec2 position, int finger) {
    return Add(frame, [=] { Input::TouchMove(finger, position); });
}

InputScript& InputScript::Up(int frame, int finger) {
    return Add(frame, [=] { Input::TouchUp(finger); });
}

InputScript& InputScript::Cancel(int frame, int finger) {
    return Add(frame, [=] { Input::TouchCancel(finger); });
}

InputScript& InputScript::Tap(int frame, glm::vec2 position, int finger) {
    Down(frame, position, finger);
    return Up(frame + 1, finger);
}

InputScript& InputScript::Drag(int frame, glm::vec2 from, glm::vec2 to, int steps, int finger) {
    Down(frame, from, finger);
    // A step count of 0 or less becomes 1, which keeps the division below valid and still makes
    // one move to `to`.
    const int n = std::max(1, steps);
    for (int i = 1; i <= n; ++i) {
        // t reaches 1 on the last step. From y 200 to y 600 in 4 steps the moves are at 300, 400,
        // 500 and 600, in frames +1 to +4, with the up in +5.
        const float t = static_cast<float>(i) / static_cast<float>(n);
        Move(frame + i, from + (to - from) * t, finger);
    }
    return Up(frame + n + 1, finger);
}

InputScript& InputScript::KeyDown(int frame, KeyCode key) {
    return Add(frame, [=] { Input::SetKey(key, true); });
}

InputScript& InputScript::KeyUp(int frame, KeyCode key) {
    return Add(frame, [=] { Input::SetKey(key, false); });
}

InputScript& InputScript::Key(int frame, KeyCode key, int heldFrames) {
    KeyDown(frame, key);
    // At least one frame lies between down and up, even for a `heldFrames` of 0 or less.
    return KeyUp(frame + std::max(1, heldFrames), key);
}

InputScript& InputScript::Axis(int frame, std::string name, float value) {
    return Add(frame, [=] { Input::SetAxis(name, value); });
}

} // namespace engine

namespace engine {

InputScript& InputScript::Joysticks(int frame, std::vector<std::string> names) {
    return Add(frame, [names = std::move(names)] { Input::SetJoystickNames(names); });
}

InputScript& InputScript::MouseMove(int frame, glm::vec2 position) {
    return Add(frame, [=] { Input::SetMousePosition(position); });
}

InputScript& InputScript::MouseDown(int frame, int button) {
    return Add(frame, [=] { Input::SetMouseButton(button, true); });
}

InputScript& InputScript::MouseUp(int frame, int button) {
    return Add(frame, [=] { Input::SetMouseButton(button, false); });
}

InputScript& InputScript::Click(int frame, glm::vec2 position, int button) {
    // Queued before the press, so the pointer is already in place when the button goes down in the
    // same frame.
    MouseMove(frame, position);
    MouseDown(frame, button);
    return MouseUp(frame + 1, button);
}

InputScript& InputScript::Scroll(int frame, glm::vec2 delta) {
    return Add(frame, [=] { Input::AddMouseScroll(delta); });
}

} // namespace engine
