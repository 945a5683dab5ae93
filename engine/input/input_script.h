// engine/input/input_script.h - scripted input for the headless host.
//
// Queues touches, keys and axes by frame and feeds them to engine::Input at
// step 1 of each frame through HeadlessHost::AddScript. Frames count from
// the moment an event is queued: frame 1 is the next frame the host runs.
// The queue is shared with the host, so the script object may go out of
// scope once it has been filled.
//
//   engine::HeadlessHost host;
//   engine::InputScript input(host);
//   input.Tap(1, {512, 384});                      // down in frame 1, up in frame 2
//   input.Drag(10, {500, 200}, {500, 500}, 10);    // down 10, moves 11..20, up 21
//   input.Key(30, engine::KeyCode::Escape);
//   input.Click(35, {100, 80});                    // the mouse: down in 35, up in 36
//   host.RunFrames(40);
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/input.h"

namespace engine {

class HeadlessHost;

class InputScript {
public:
    explicit InputScript(HeadlessHost& host);

    // touches (positions in screen pixels, origin bottom left)
    InputScript& Down(int frame, glm::vec2 position, int finger = 0);
    InputScript& Move(int frame, glm::vec2 position, int finger = 0);
    InputScript& Up(int frame, int finger = 0);
    InputScript& Cancel(int frame, int finger = 0);
    // Down in `frame`, up in the next one, without moving.
    InputScript& Tap(int frame, glm::vec2 position, int finger = 0);
    // Down at `from` in `frame`, then `steps` evenly spaced moves (one per
    // frame) ending at `to`, up in the frame after the last move.
    InputScript& Drag(int frame, glm::vec2 from, glm::vec2 to, int steps, int finger = 0);

    // keys and axes
    InputScript& KeyDown(int frame, KeyCode key);
    InputScript& KeyUp(int frame, KeyCode key);
    InputScript& Key(int frame, KeyCode key, int heldFrames = 1);   // down, then up heldFrames later
    InputScript& Axis(int frame, std::string name, float value);
    InputScript& Joysticks(int frame, std::vector<std::string> names);

    // the mouse (buttons 0 left, 1 right, 2 middle)
    InputScript& MouseMove(int frame, glm::vec2 position);
    InputScript& MouseDown(int frame, int button = 0);
    InputScript& MouseUp(int frame, int button = 0);
    // Moves to `position` and presses in `frame`, releases in the next one.
    InputScript& Click(int frame, glm::vec2 position, int button = 0);
    InputScript& Scroll(int frame, glm::vec2 delta);

private:
    struct Event {
        int frame = 0;                     // absolute
        std::function<void()> apply;
    };
    struct Queue {
        std::vector<Event> events;
    };
    InputScript& Add(int frame, std::function<void()> apply);

    std::shared_ptr<Queue> queue_;
};

} // namespace engine
