/*
 * Turns animation events into one-shot sounds and effects. The constructor registers a handler for
 * the message name; OnAnimatorEvent then unwraps the event and inspects its object parameter. A
 * sound cue goes to SoundManager and an effect template to EffectManager, each placed by this
 * object's transform.
 */
#include "framework/foundation/effects/animator_event_receiver.h"

#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "framework/foundation/effects/effect_manager.h"
#include "framework/foundation/effects/effect_root.h"
#include "framework/foundation/sound/sound_cue.h"
#include "framework/foundation/sound/sound_manager.h"

namespace Veskor::Framework {
namespace {

// The effect template an event names, if it names one.
engine::Object* EffectTemplateOf(const std::any& _parameter) {
    engine::Object* object = nullptr;
    // std::any_cast matches the exact stored type, so the Ref and the raw pointer need a try each;
    // if neither fits, the object stays null.
    if (const auto* ref = std::any_cast<engine::Ref<engine::Object>>(&_parameter)) object = ref->Get();
    else if (const auto* raw = std::any_cast<engine::Object*>(&_parameter)) object = *raw;
    return object != nullptr && object->GetComponent<EffectRoot>() != nullptr ? object : nullptr;
}

} // namespace

AnimatorEventReceiver::AnimatorEventReceiver() {
    Receive(k_MessageName, [this](const std::any& _event) { OnAnimatorEvent(_event); });
}

void AnimatorEventReceiver::OnAnimatorEvent(const std::any& _event) {
    const auto* event = std::any_cast<engine::AnimationEvent>(&_event);
    if (event == nullptr) return;
    const std::any& parameter = event->objectReferenceParameter;
    // The cast only tells that a shared_ptr is stored; the `*cue` test also rules out an empty
    // one.
    if (const auto* cue = std::any_cast<std::shared_ptr<SoundCue>>(&parameter); cue != nullptr && *cue) {
        SoundManager::PlayOneShot(*cue, GetTransform().Position());
    } else if (engine::Object* effect = EffectTemplateOf(parameter)) {
        EffectManager::PlayOneShot(effect, GetTransform().Position(), GetTransform().Rotation());
    }
}

} // namespace Veskor::Framework
