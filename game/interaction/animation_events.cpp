/*
 * Turns the events fired by animation clips into calls on sound, animator, particle and transform
 * components. Awake binds message names to handlers; a handler that takes an argument first
 * unwraps the std::any with EventOf and quietly gives up when it holds something else. The
 * AudioSource is looked up again at each sound event, while the animator is resolved once in Awake
 * and then reused. PlaySound and LogRotate are static and keep no state, so another receiver can
 * call them for its own object.
 */
#include "game/interaction/animation_events.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "game/core/save_values.h"

namespace {

// The result points into the event's own std::any, so it is valid only as long as the event is.
// Another stored type and an empty clip reference both come back as null, which leaves callers a
// single check.
const engine::AudioClipRef* ClipOf(const engine::AnimationEvent& _event) {
    const auto* clip = std::any_cast<engine::AudioClipRef>(&_event.objectReferenceParameter);
    return clip && *clip ? clip : nullptr;
}

// any_cast matches the exact stored type, so the Ref and the plain pointer are tried in turn. A
// pointer stored under a derived type matches neither and gives null.
engine::ParticleSystem* ParticlesOf(const engine::AnimationEvent& _event) {
    const std::any& parameter = _event.objectReferenceParameter;
    if (const auto* ref = std::any_cast<engine::Ref<engine::ParticleSystem>>(&parameter)) return ref->Get();
    if (const auto* raw = std::any_cast<engine::ParticleSystem*>(&parameter)) return *raw;
    return nullptr;
}

} // namespace

void AnimationEvents::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    Receive("OnPlaySound", [this](const std::any& _e) { PlaySound(*this, _e); });
    Receive("OnPlaySoundLooped", [this](const std::any& _e) { OnPlaySoundLooped(_e); });
    Receive("OnStopSound", [this] { OnStopSound(); });
    Receive("SetBool", [this](const std::any& _e) { SetParameter(_e, engine::AnimatorParameterType::Bool); });
    Receive("SetFloat", [this](const std::any& _e) { SetParameter(_e, engine::AnimatorParameterType::Float); });
    Receive("SetInt", [this](const std::any& _e) { SetParameter(_e, engine::AnimatorParameterType::Int); });
    Receive("SetTrigger", [this](const std::any& _e) { SetParameter(_e, engine::AnimatorParameterType::Trigger); });
    Receive("OnStartParticleSystem", [this](const std::any& _e) { OnStartParticleSystem(_e); });
    Receive("OnRotate", [this](const std::any& _e) { OnRotate(_e); });
    Receive("OnActionFinished", [] {});
}

const engine::AnimationEvent* AnimationEvents::EventOf(const std::any& _argument) {
    return std::any_cast<engine::AnimationEvent>(&_argument);
}

void AnimationEvents::PlaySound(engine::Component& _on, const std::any& _event) {
    const engine::AnimationEvent* event = EventOf(_event);
    const engine::AudioClipRef* clip = event ? ClipOf(*event) : nullptr;
    if (!clip) return;
    // A non-null clip implies a non-null event, so reading floatParameter needs no further check.
    if (auto* source = _on.GetComponent<engine::AudioSource>()) source->PlayOneShot(*clip, event->floatParameter);
}

void AnimationEvents::LogRotate() {
    engine::Log::Info("OnRotate " + FormatFloat(static_cast<float>(engine::Time::TimeSinceStart())));
}

void AnimationEvents::OnPlaySoundLooped(const std::any& _event) {
    const engine::AnimationEvent* event = EventOf(_event);
    const engine::AudioClipRef* clip = event ? ClipOf(*event) : nullptr;
    auto* source = GetComponent<engine::AudioSource>();
    if (!clip || !source) return;
    source->clip = *clip;
    source->loop = true;
    source->volume = event->floatParameter;
    source->Play();
}

void AnimationEvents::OnStopSound() {
    if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
}

// The parameter type comes from the message name bound in Awake; the event supplies only the
// parameter's name and value.
void AnimationEvents::SetParameter(const std::any& _event, engine::AnimatorParameterType _type) {
    const engine::AnimationEvent* event = EventOf(_event);
    engine::Animator* target = animator.Get();
    if (!event || !target) return;
    const std::string& name = event->stringParameter;
    switch (_type) {
    case engine::AnimatorParameterType::Bool: target->SetBool(name, event->intParameter != 0); break;
    case engine::AnimatorParameterType::Float: target->SetFloat(name, event->floatParameter); break;
    case engine::AnimatorParameterType::Int: target->SetInteger(name, event->intParameter); break;
    case engine::AnimatorParameterType::Trigger: target->SetTrigger(name); break;
    }
}

void AnimationEvents::OnStartParticleSystem(const std::any& _event) {
    const engine::AnimationEvent* event = EventOf(_event);
    if (engine::ParticleSystem* particles = event ? ParticlesOf(*event) : nullptr) particles->Play();
}

void AnimationEvents::OnRotate(const std::any& _event) {
    const engine::AnimationEvent* event = EventOf(_event);
    if (!event) return;
    // The turn adds to the present rotation, so the same event fired four times with 90 makes a
    // full circle.
    GetTransform().Rotate({0.0f, event->floatParameter, 0.0f});
    LogRotate();
}
