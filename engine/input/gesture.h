// engine/input/gesture.h - what the gesture recognisers report, and how
// listeners subscribe.
//
// Each recogniser (finger_recognizers.h, tap_recognizer.h, drag_recognizer.h,
// swipe_recognizer.h, pinch_recognizer.h) is a component that reads this
// frame's touches in its Update and calls its subscribers there. They run
// before every other component's Update (kGestureExecutionOrder), so a bid
// for input focus made in a callback is decided in the same frame.
//
//   auto* drag = object->AddComponent<engine::DragRecognizer>();
//   int id = drag->onDrag.Subscribe([](const engine::DragGesture& g) { ... });
//   drag->onDrag.Unsubscribe(id);
//
// Positions and moves are screen pixels, origin at the bottom left, y up.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// The recognisers' execution order: before every ordinary component.
inline constexpr int kGestureExecutionOrder = -1000;

// Phases of a continuous gesture (drag, pinch).
enum class GesturePhase { Started, Updated, Ended };

// A finger going down (FingerDownRecognizer) or up (FingerUpRecognizer).
struct FingerEvent {
    int finger = -1;                   // the touch's finger id
    glm::vec2 position{0.0f};
    float timeHeldDown = 0.0f;         // up only: seconds since it went down
    bool cancelled = false;            // up only: the system took the touch away
};

struct TapGesture {
    int finger = -1;
    glm::vec2 position{0.0f};          // where the finger lifted
    glm::vec2 startPosition{0.0f};     // where it went down
    float duration = 0.0f;             // seconds down
};

struct DragGesture {
    GesturePhase phase = GesturePhase::Started;
    std::vector<int> fingers;          // the dragging fingers' ids
    glm::vec2 position{0.0f};          // now
    glm::vec2 startPosition{0.0f};     // where the finger went down
    glm::vec2 delta{0.0f};             // Started: the move that started it; else the move since the last report
    glm::vec2 totalMove{0.0f};         // position - startPosition

    [[nodiscard]] int FirstFinger() const { return fingers.empty() ? -1 : fingers.front(); }
};

enum class SwipeDirection { Right, Left, Up, Down };    // screen directions: Up is towards the top

struct SwipeGesture {
    int finger = -1;
    SwipeDirection direction = SwipeDirection::Right;
    glm::vec2 startPosition{0.0f};
    glm::vec2 position{0.0f};          // where the finger lifted
    glm::vec2 move{0.0f};              // position - startPosition
    float velocity = 0.0f;             // pixels per second
    float duration = 0.0f;             // seconds
};

struct PinchGesture {
    GesturePhase phase = GesturePhase::Started;
    std::vector<int> fingers;          // the two fingers' ids
    glm::vec2 position{0.0f};          // midpoint of the fingers
    float gap = 0.0f;                  // distance between the fingers, pixels
    float delta = 0.0f;                // change of the gap since the last report; > 0 apart, < 0 together
};

// A list of subscribers. Raise calls those subscribed when it starts, in
// subscription order; one removed during the call is skipped.
template <class G>
class GestureEvent {
public:
    using Handler = std::function<void(const G&)>;

    // An id (> 0) for Unsubscribe.
    int Subscribe(Handler handler) {
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    void Unsubscribe(int id) { std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; }); }
    void Clear() { handlers_.clear(); }
    [[nodiscard]] int Count() const { return static_cast<int>(handlers_.size()); }

    void Raise(const G& gesture) const {
        std::vector<int> ids;
        ids.reserve(handlers_.size());
        for (const Entry& e : handlers_) ids.push_back(e.id);
        for (int id : ids) {
            for (size_t i = 0; i < handlers_.size(); ++i) {
                if (handlers_[i].id != id) continue;
                Handler h = handlers_[i].handler;   // a copy: the handler may unsubscribe itself
                h(gesture);
                break;
            }
        }
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int lastId_ = 0;
};

} // namespace engine
