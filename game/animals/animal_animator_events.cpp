/*
 * Ties animator states to the animal that shares the animator's object. In both directions the
 * sound and the turn are dealt with first and the animal is told last, so what it decides starts
 * from the finished state of the object.
 */
#include "game/animals/animal_animator_events.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "game/animals/animal.h"

Animal* AnimalAnimatorEvents::FindAnimal(engine::Animator& _animator) {
    // An empty handle is looked up again at each call, so the result can still be null; both
    // callers test it and play sounds regardless.
    if (!animal) animal = _animator.GetComponent<Animal>();
    return animal.Get();
}

void AnimalAnimatorEvents::OnStateEnter(engine::Animator& _animator, const engine::AnimatorStateInfo& /*_info*/) {
    Animal* owner = FindAnimal(_animator);
    if (sound) {
        if (engine::AudioSource* source = _animator.GetComponent<engine::AudioSource>()) {
            if (soundLooped) {
                source->clip = sound;
                source->loop = true;
                source->volume = soundVolume;
                source->Play();
            } else {
                source->PlayOneShot(sound, soundVolume);
            }
        }
    }
    if (owner) owner->OnActionStarted(state);
}

void AnimalAnimatorEvents::OnStateExit(engine::Animator& _animator, const engine::AnimatorStateInfo& /*_info*/) {
    Animal* owner = FindAnimal(_animator);
    // Done before the report, so the object already has its new rotation when OnActionFinished
    // runs.
    if (rotateOnExit != 0.0f) {
        engine::Transform& t = _animator.GetTransform();
        t.SetRotation(glm::angleAxis(glm::radians(rotateOnExit), glm::vec3(0.0f, 1.0f, 0.0f)) * t.Rotation());
    }
    if (sound && soundLooped) {
        if (engine::AudioSource* source = _animator.GetComponent<engine::AudioSource>()) source->Stop();
    }
    if (owner) owner->OnActionFinished(state);
}
