/*
 * Reacts to animator state changes: entering plays an optional clip through the animator's audio
 * source, and leaving the watch state notifies the box.
 */
#include "game/animals/babies_animator_events.h"

#include "engine/anim/animator.h"
#include "game/animals/animal_box.h"

void BabiesAnimatorEvents::OnStateEnter(engine::Animator& _animator, const engine::AnimatorStateInfo& /*_info*/) {
    if (!sound) return;
    if (auto* source = _animator.GetComponent<engine::AudioSource>()) source->PlayOneShot(sound, soundVolume);
}

void BabiesAnimatorEvents::OnStateExit(engine::Animator& _animator, const engine::AnimatorStateInfo& /*_info*/) {
    if (state != BabiesState::watch) return;
    // Without the component or its box, the exit passes silently.
    const Babies* babies = _animator.GetComponent<Babies>();
    if (AnimalBox* box = babies ? babies->box() : nullptr) box->OnWatchBabiesDone();
}
