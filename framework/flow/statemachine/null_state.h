// framework/flow/statemachine/null_state.h - a state that transitions can never enter.
//
// It only holds a place: it reports Success at every update, so as a default state
// its success transitions are tried at the first update, and no transition
// or permanent-state takeover ever leads into it.
#pragma once

#include "framework/flow/statemachine/state_machine.h"

namespace Veskor::Framework {

class NullState : public StateMachine::AbstractState {
protected:
    bool OnCanEnterState() override { return false; }
    UpdateResult OnUpdateState() override { return UpdateResult::Success; }
};

} // namespace Veskor::Framework
