// game/interaction/gesture_link.h - one handler subscribed to a gesture
// recogniser of the handler's own object while the handler is enabled.
//
// The park's touch handlers (item bar, box interaction, camera) each find
// their recognisers on their own object when they are enabled and let go of
// them when they are disabled. The recogniser is held by handle, so one
// destroyed first is simply skipped when unlinking.
//
//   GestureLink<engine::TapRecognizer, engine::TapGesture> tap;
//   void OnEnable() override  { tap.Link(this, &engine::TapRecognizer::onTap, [this](auto& g) { OnTap(g); }); }
//   void OnDisable() override { tap.Unlink(); }
#pragma once

#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/input/gesture.h"

template <class Recognizer, class Gesture>
class GestureLink {
public:
    using Event = engine::GestureEvent<Gesture> Recognizer::*;

    // Subscribes to the recogniser on `_owner`'s object; a warning when there is none.
    void Link(engine::Component* _owner, Event _event, typename engine::GestureEvent<Gesture>::Handler _handler) {
        Unlink();
        Recognizer* found = _owner->GetComponent<Recognizer>();
        if (!found) {
            engine::Log::Warning(_owner->Name() + ": a gesture recognizer is missing; that gesture is not handled");
            return;
        }
        recognizer_ = found;
        event_ = _event;
        id_ = (found->*_event).Subscribe(std::move(_handler));
    }

    void Unlink() {
        if (Recognizer* r = recognizer_.Get(); r && id_ != 0) (r->*event_).Unsubscribe(id_);
        recognizer_ = nullptr;
        id_ = 0;
    }

    [[nodiscard]] bool IsLinked() const { return id_ != 0 && recognizer_; }

private:
    engine::Ref<Recognizer> recognizer_;
    Event event_ = nullptr;
    int id_ = 0;
};
