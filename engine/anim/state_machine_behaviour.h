// engine/anim/state_machine_behaviour.h - code attached to an animator state.
//
// A behaviour is told when its state is entered and exited. Each animator
// makes its own instances from the controller's factories when it takes the
// controller (AnimatorState::AddBehaviour), so a behaviour may cache things
// of its animator's object.
//
//   class DoneNotifier : public engine::StateMachineBehaviour {
//   public:
//       void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) override {
//           animator.GetObject().SendMessage("OnHideDone");
//       }
//   };
//   controller->AddState("hide", clip).AddBehaviour<DoneNotifier>();
//
// When: an instant change (Play, a transition without duration) exits the old
// state, then enters the new one; a cross-fade enters the new state as it
// begins and exits the old one as it ends.
#pragma once

#include "engine/anim/animator_controller.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
public:
    StateMachineBehaviour() = default;
    virtual ~StateMachineBehaviour() = default;
    StateMachineBehaviour(const StateMachineBehaviour&) = delete;
    StateMachineBehaviour& operator=(const StateMachineBehaviour&) = delete;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

} // namespace engine
