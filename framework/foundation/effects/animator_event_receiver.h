// framework/foundation/effects/animator_event_receiver.h - animation events that play sounds or effects.
//
// Receives the named message "OnAnimatorEvent" from its object's animator:
// an event whose object parameter is a sound cue plays it once at the
// object's position; one whose parameter is an effect template (a template
// object with an EffectRoot) plays it once at the object's position and
// rotation; anything else is ignored.
//
//   auto clip = engine::MakeClip("walk", 1.0f, true,
//       {engine::MakeEvent(0.5f, "OnAnimatorEvent", "", 0, 0, stepCue)});
//   dog->AddComponent<AnimatorEventReceiver>();
#pragma once

#include <any>

#include "engine/core/component.h"

namespace Veskor::Framework {

class AnimatorEventReceiver : public engine::Component {
public:
    static constexpr const char* k_MessageName = "OnAnimatorEvent";

    AnimatorEventReceiver();
    void OnAnimatorEvent(const std::any& _event);
};

} // namespace Veskor::Framework
