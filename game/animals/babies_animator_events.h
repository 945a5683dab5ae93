// game/animals/babies_animator_events.h - a state of the newborns' animator:
// plays its sound as it begins and, for the watch state, tells the newborns'
// box when the watching is over.
//
//   controller->AddState("watch", clip).AddBehaviour<BabiesAnimatorEvents>(
//       [](BabiesAnimatorEvents& e) { e.state = BabiesState::watch; });
//
// The box told is the one the newborns belong to (Babies::Init), whichever
// box the player is in by then.
#pragma once

#include "engine/anim/state_machine_behaviour.h"
#include "engine/audio/audio.h"
#include "game/animals/babies.h"

class BabiesAnimatorEvents : public engine::StateMachineBehaviour {
public:
    BabiesState state = BabiesState::undef;
    engine::AudioClipRef sound;            // none: silent
    float soundVolume = 1.0f;

    void OnStateEnter(engine::Animator& _animator, const engine::AnimatorStateInfo& _info) override;
    void OnStateExit(engine::Animator& _animator, const engine::AnimatorStateInfo& _info) override;
};
