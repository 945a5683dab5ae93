// framework/flow/statemachine/state_machine.h - a component that drives state components below it.
//
// The states are AbstractState components on the machine's object and below
// it. Exactly one is active. The owner calls Initialize once and
// ManagedUpdate once per frame:
//
//   1. With no active state, the default state is entered.
//   2. The active state is updated; its result picks a transition list
//      (Running, Success or Failure; None picks none).
//   3. The first transition of that list whose target can enter wins: the
//      active state is left and the target entered (the target may be the
//      active state itself, which is then left and entered again).
//   4. Else the first permanent state that is not active and can enter
//      takes over the same way.
//   5. Else the active state stays.
//
// A state can enter while its component is enabled, its object active in
// the hierarchy and its OnCanEnterState true. Game time is the engine's
// scaled time, real time the unscaled one.
//
// Usage errors do nothing but log, once per machine: without a default state
// ManagedUpdate runs nothing; a transition without a target is skipped.
//
//   class Patrol : public StateMachine::AbstractState {
//   protected:
//       bool OnCanEnterState() override { return true; }
//       UpdateResult OnUpdateState() override { return Walk() ? UpdateResult::Running : UpdateResult::Success; }
//   };
//   machine->m_DefaultState = patrol;
//   patrol->m_SuccessTransitions.push_back({"rest", rest});
//   machine->Initialize();
//   ... each frame:  machine->ManagedUpdate();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "framework/foundation/core/runtime_gui_hook.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

class StateMachine : public engine::Component, public IVerify {
public:
    enum class UpdateResult : int32_t { None = 0, Running = 1, Success = 2, Failure = 3 };

    class AbstractState;
    using StateRef = engine::Ref<AbstractState>;   // reads null once the state's object is destroyed

    struct Transition {
        std::string name;   // a label for authors
        StateRef state;     // the target
    };

    // driving, by the owner
    // Appends every state on this object and below it (inactive ones too, in
    // hierarchy order) and initialises each listed state; a second call
    // appends them again.
    void Initialize();
    void ManagedUpdate();

    // switching by hand
    void SwitchState(AbstractState* _state);   // leaves the active state, enters `_state`
    void LeaveState(AbstractState* _state);    // `_state` becomes previousState; the active state is left
    void EnterState(AbstractState* _state);    // `_state` (may be null) becomes the active state

    // state
    [[nodiscard]] AbstractState* activeState() const;
    [[nodiscard]] AbstractState* previousState() const;   // the state given to the last LeaveState
    [[nodiscard]] int stateCount() const { return static_cast<int>(m_States.size()); }
    [[nodiscard]] AbstractState* GetState(int _index) const;   // null outside the list

    void Verify(VerifyArgs&) override {}

    StateRef m_DefaultState;                  // scene setting
    std::vector<StateRef> m_PermanentStates;  // scene setting

private:
    // Switches to the first target of `_transitions` that can enter; false when none can.
    bool TryTransitions(const std::vector<Transition>& _transitions);
    void ReportOnce(bool& _reported, const std::string& _what);

    StateRef m_ActiveState;
    std::vector<StateRef> m_States;
    StateRef m_PreviousState;
    bool m_ReportedNoDefault = false;
    bool m_ReportedNoTarget = false;
};

// The base of the states a StateMachine drives.
class StateMachine::AbstractState : public engine::Component, public IVerify, public IRuntimeInspector {
public:
    using UpdateResult = StateMachine::UpdateResult;   // for derived states
    using Transition = StateMachine::Transition;

    // drivers, for the machine
    void Initialize() { OnInitialize(); }
    void EnterState();                  // timers restart, then OnEnterState
    [[nodiscard]] UpdateResult UpdateState();   // OnUpdateState, then the timers advance by the frame
    void LeaveState();                  // records the leave time, then OnLeaveState
    [[nodiscard]] bool CanEnterState(); // enabled, active in the hierarchy and OnCanEnterState

    // transitions, tried in order after an update with their result
    [[nodiscard]] const std::vector<Transition>& runningTransitions() const { return m_RunningTransitions; }
    [[nodiscard]] const std::vector<Transition>& successTransitions() const { return m_SuccessTransitions; }
    [[nodiscard]] const std::vector<Transition>& failureTransitions() const { return m_FailureTransitions; }

    // state times
    [[nodiscard]] float elapsedStateTime() const { return m_ElapsedStateTime; }   // game seconds since enter
    [[nodiscard]] float elapsedStateUnscaledTime() const { return m_ElapsedStateUnscaledTime; }
    [[nodiscard]] float enterStateTime() const { return m_EnterStateTime; }       // game time at enter
    [[nodiscard]] float enterStateUnscaledTime() const { return m_EnterStateUnscaledTime; }
    [[nodiscard]] float leaveStateTime() const { return m_LeaveStateTime; }       // game time at leave

    // authoring and developer hooks
    void Verify(VerifyArgs& _args) override { OnVerify(_args); }
    void OnRuntimeInspectorGUI() override {}

    std::vector<Transition> m_RunningTransitions;   // scene settings
    std::vector<Transition> m_SuccessTransitions;
    std::vector<Transition> m_FailureTransitions;

protected:
    virtual void OnInitialize() {}
    virtual void OnEnterState() {}
    virtual bool OnCanEnterState() = 0;
    virtual void OnLeaveState() {}
    virtual UpdateResult OnUpdateState() = 0;
    virtual void OnVerify(VerifyArgs&) {}

private:
    float m_ElapsedStateTime = 0.0f;
    float m_EnterStateTime = 0.0f;
    float m_LeaveStateTime = 0.0f;
    float m_ElapsedStateUnscaledTime = 0.0f;
    float m_EnterStateUnscaledTime = 0.0f;
};

} // namespace Veskor::Framework
