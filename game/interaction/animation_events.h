// game/interaction/animation_events.h - receives the animation events that
// the clips of an animated scene object carry: sounds, animator parameters,
// particle systems and turns.
//
//   auto* events = door->AddComponent<AnimationEvents>();     // animator: the door's own
//   clip events: MakeEvent(0.4f, "OnPlaySound", "", 0.8f, 0, engine::LoadAudioClip("creak"))
//                MakeEvent(1.0f, "SetBool", "open", 0.0f, 1)
//
// Events and their parameters (engine/anim/animation_clip.h):
//   "OnPlaySound"            object: an AudioClipRef played once on the object's
//                            AudioSource; float: its volume
//   "OnPlaySoundLooped"      the same clip loops on the source at that volume
//   "OnStopSound"            the source stops
//   "SetBool", "SetFloat", "SetInt", "SetTrigger"
//                            the animator parameter named by the text: true when
//                            the int is not 0 / the float / the int / the trigger
//   "OnStartParticleSystem"  object: a particle system (Ref or pointer), played
//   "OnRotate"               the object turns by the float, degrees about its up axis
//   "OnActionFinished"       nothing
// A parameter of the wrong kind does nothing.
#pragma once

#include <any>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class AnimationEvents : public engine::Component {
public:
    // settings
    engine::Ref<engine::Animator> animator;        // the object's own when unset

    void Awake() override;

    // For other receivers of the same events: the event a message carries
    // (null for another argument), "OnPlaySound" on `_on`'s audio source, and
    // the log line a turn writes.
    [[nodiscard]] static const engine::AnimationEvent* EventOf(const std::any& _argument);
    static void PlaySound(engine::Component& _on, const std::any& _event);
    static void LogRotate();

private:
    void OnPlaySoundLooped(const std::any& _event);
    void OnStopSound();
    void SetParameter(const std::any& _event, engine::AnimatorParameterType _type);
    void OnStartParticleSystem(const std::any& _event);
    void OnRotate(const std::any& _event);
};
