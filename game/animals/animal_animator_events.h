// game/animals/animal_animator_events.h - tells the animal when one of its
// animator's states begins and ends, and plays the state's sound.
//
// A state behaviour: attach it to a state of the animal's controller, set
// up with the AnimalState the state stands for.
//
//   controller->AddState("eat", clip).AddBehaviour<AnimalAnimatorEvents>(
//       [](AnimalAnimatorEvents& e) { e.state = AnimalState::eat; });
//
// Entering: a sound (when set and the object has an audio source) loops on
// the source or plays once at soundVolume, then Animal::OnActionStarted.
// Exiting: the object turns by rotateOnExit degrees about the vertical axis,
// a looped sound stops, then Animal::OnActionFinished.
#pragma once

#include "engine/anim/state_machine_behaviour.h"
#include "engine/audio/audio.h"
#include "engine/core/handle.h"
#include "game/core/vocabulary.h"

class Animal;

class AnimalAnimatorEvents : public engine::StateMachineBehaviour {
public:
    AnimalState state = AnimalState::undef;
    engine::AudioClipRef sound;            // none: silent
    float soundVolume = 1.0f;
    bool soundLooped = false;
    float rotateOnExit = 0.0f;             // degrees

    void OnStateEnter(engine::Animator& _animator, const engine::AnimatorStateInfo& _info) override;
    void OnStateExit(engine::Animator& _animator, const engine::AnimatorStateInfo& _info) override;

private:
    Animal* FindAnimal(engine::Animator& _animator);

    engine::Ref<Animal> animal;            // cached; the animal may go before its animator
};
