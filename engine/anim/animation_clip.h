// engine/anim/animation_clip.h - animation clips: a length, a loop flag and events.
//
// A clip moves nothing here; it gives an animator state its length and its
// events. An event names a message that the animator sends to its object
// (Object::SendMessage, a receiver required) when the clip's playhead
// passes the event's time; the message's argument is the AnimationEvent
// itself, with its parameters.
//
//   auto clip = engine::MakeClip("eat", 2.0f, true, {
//       engine::MakeEvent(1.2f, "OnPlaySound", "", 0.8f, 0, engine::LoadAudioClip("munch")),
//   });
//   ...
//   Receive("OnPlaySound", [this](const std::any& arg) {
//       const auto& event = std::any_cast<const engine::AnimationEvent&>(arg);
//   });
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AnimationEvent {
    float time = 0.0f;                   // seconds into the clip, 0..length
    std::string functionName;            // the message sent
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::any objectReferenceParameter;   // an asset or reference (AudioClipRef, Ref<Object>, ...)
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;                 // seconds; 0 or less counts as a tiny length
    bool loop = false;
    std::vector<AnimationEvent> events;  // any order
};
using AnimationClipRef = std::shared_ptr<const AnimationClip>;

[[nodiscard]] inline AnimationEvent MakeEvent(float time, std::string functionName, std::string stringParameter = "",
                                              float floatParameter = 0.0f, int intParameter = 0,
                                              std::any objectReferenceParameter = {}) {
    return AnimationEvent{time, std::move(functionName), std::move(stringParameter), floatParameter, intParameter,
                          std::move(objectReferenceParameter)};
}

[[nodiscard]] inline AnimationClipRef MakeClip(std::string name, float length, bool loop = false,
                                               std::vector<AnimationEvent> events = {}) {
    return std::make_shared<const AnimationClip>(AnimationClip{std::move(name), length, loop, std::move(events)});
}

} // namespace engine
