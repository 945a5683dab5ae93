/*
 * Drives one active state component at a time and chooses its successor from the result of its
 * update. ManagedUpdate enters the default state if needed, updates the active one, then tries the
 * matching transitions before the permanent states; at most one of these switches happens per
 * call. Switches run through LeaveState and EnterState, which the owner may also call by hand.
 */
#include "framework/flow/statemachine/state_machine.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace Veskor::Framework {
namespace {

float GameTime() { return static_cast<float>(engine::Time::TimeSinceStart()); }

} // namespace

// --- StateMachine -------------------------------------------------------------------

void StateMachine::Initialize() {
    for (AbstractState* state : GetObject().GetComponentsInChildren<AbstractState>(/*includeInactive=*/true)) {
        m_States.emplace_back(state);
    }
    // Runs after the whole list is built, so each OnInitialize can already reach its siblings
    // through GetState.
    for (const StateRef& state : m_States) {
        if (AbstractState* s = state) s->Initialize();
    }
}

void StateMachine::ManagedUpdate() {
    if (!m_ActiveState) {
        AbstractState* defaultState = m_DefaultState;
        if (defaultState == nullptr) {
            ReportOnce(m_ReportedNoDefault, "has no default state; nothing runs");
            return;
        }
        EnterState(defaultState);
    }
    // Read back from the handle rather than taken from the default state, since OnEnterState may
    // itself have switched. A default state entered above gets its first update in this same call,
    // while a state entered by a transition waits for the next one.
    AbstractState* active = m_ActiveState;
    const UpdateResult result = active->UpdateState();

    switch (result) {
        case UpdateResult::Running:
            if (TryTransitions(active->runningTransitions())) return;
            break;
        case UpdateResult::Success:
            if (TryTransitions(active->successTransitions())) return;
            break;
        case UpdateResult::Failure:
            if (TryTransitions(active->failureTransitions())) return;
            break;
        case UpdateResult::None: break;
    }
    // Reached when no transition fired, also for a None result. List order is priority: if entries
    // 0 and 2 can both enter, 0 wins. The active state is passed over, otherwise a permanent state
    // would restart itself every frame.
    for (size_t i = 0; i < m_PermanentStates.size(); ++i) {
        AbstractState* permanent = m_PermanentStates[i];
        if (permanent == nullptr || permanent == m_ActiveState.Get()) continue;
        if (permanent->CanEnterState()) {
            SwitchState(permanent);
            return;
        }
    }
}

bool StateMachine::TryTransitions(const std::vector<Transition>& _transitions) {
    // By index: a state's OnCanEnterState may touch its own lists.
    for (size_t i = 0; i < _transitions.size(); ++i) {
        AbstractState* target = _transitions[i].state;
        if (target == nullptr) {
            ReportOnce(m_ReportedNoTarget, "has a transition without a target state; it is skipped");
            continue;
        }
        if (target->CanEnterState()) {
            SwitchState(target);
            // Return straight after the switch: the leave and enter hooks may have changed the
            // list being walked.
            return true;
        }
    }
    return false;
}

void StateMachine::SwitchState(AbstractState* _state) {
    LeaveState(m_ActiveState);
    EnterState(_state);
}

void StateMachine::LeaveState(AbstractState* _state) {
    // Set before the hook, so within OnLeaveState previousState already gives the new value while
    // activeState is still the state being left. Called alone, this leaves no active state, and
    // the next ManagedUpdate enters the default one.
    m_PreviousState = _state;
    AbstractState* active = m_ActiveState;
    if (active == nullptr) return;
    active->LeaveState();
    m_ActiveState = nullptr;
}

void StateMachine::EnterState(AbstractState* _state) {
    // Set before the hook, so OnEnterState sees its own state as active. The former state gets no
    // leave call here; SwitchState takes care of that.
    m_ActiveState = _state;
    if (_state != nullptr) _state->EnterState();
}

StateMachine::AbstractState* StateMachine::activeState() const { return m_ActiveState; }

StateMachine::AbstractState* StateMachine::previousState() const { return m_PreviousState; }

StateMachine::AbstractState* StateMachine::GetState(int _index) const {
    if (_index < 0 || _index >= stateCount()) return nullptr;
    return m_States[static_cast<size_t>(_index)];
}

void StateMachine::ReportOnce(bool& _reported, const std::string& _what) {
    if (_reported) return;
    _reported = true;
    engine::Log::Warning("StateMachine: '" + Name() + "' " + _what);
}

// --- AbstractState ----------------------------------------------------------------

void StateMachine::AbstractState::EnterState() {
    m_ElapsedStateTime = 0.0f;
    m_EnterStateTime = GameTime();
    m_ElapsedStateUnscaledTime = 0.0f;
    m_EnterStateUnscaledTime = static_cast<float>(engine::Time::UnscaledTime());
    OnEnterState();
}

StateMachine::UpdateResult StateMachine::AbstractState::UpdateState() {
    // The hook runs before the timers advance: with frames of 0.02 s, the third update after
    // entering sees an elapsed time of 0.04 s.
    const UpdateResult result = OnUpdateState();
    m_ElapsedStateTime += engine::Time::DeltaTime();
    m_ElapsedStateUnscaledTime += engine::Time::UnscaledDeltaTime();
    return result;
}

void StateMachine::AbstractState::LeaveState() {
    m_LeaveStateTime = GameTime();
    OnLeaveState();
}

bool StateMachine::AbstractState::CanEnterState() {
    // Tested first, so OnCanEnterState is not asked while the component is disabled or its object
    // inactive.
    if (!Enabled() || !GetObject().ActiveInHierarchy()) return false;
    return OnCanEnterState();
}

} // namespace Veskor::Framework
