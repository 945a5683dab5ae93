// framework/flow/statemachine/state_handler.h - named states given as three callbacks.
//
// A plain object for game code: each state is a name with optional enter,
// leave and update callbacks. A switch is only requested; it takes effect in
// the owner's next Update, which the owner calls once per frame:
//
//   1. A pending switch: the active state's leave callback runs; the switch
//      taken is the one pending after it (the callback may request another).
//      Both state times return to 0, the target becomes active and its enter
//      callback runs.
//   2. The active state's update callback runs, then the state times advance
//      by the frame (game and real time). Without an update callback they
//      stay 0.
//
// Names compare without ASCII case; several states may share a name (the
// first one is found). Requesting an unknown name cancels a pending switch,
// and a later request in the same frame replaces an earlier one. When a leave
// callback cancels the switch, nothing is left to enter: the active state
// stays active (its leave callback has run) and a line is logged.
//
//   StateHandler m_States;
//   m_States.AddState("idle", [this] { Stop(); }, nullptr, [this] { LookAround(); });
//   m_States.AddState("walk", nullptr, nullptr, [this] { Walk(); });
//   m_States.SwitchState("idle");
//   ... each frame:  m_States.Update();
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace Veskor::Framework {

class StateHandler {
public:
    using Callback = std::function<void()>;

    struct Entry {
        std::string stateName;
        Callback stateEnterCB;    // each may be empty
        Callback stateLeaveCB;
        Callback stateUpdateCB;
    };

    // states
    void AddState(std::string _name, Callback _enter, Callback _leave, Callback _update);
    [[nodiscard]] const Entry* FindState(std::string_view _name) const;   // first match, or null

    // switching
    void SwitchState(std::string_view _name);   // takes effect in the next Update
    void Update();

    // state
    [[nodiscard]] const Entry* activeState() const { return m_ActiveState; }   // null before the first switch
    [[nodiscard]] float stateTime() const { return m_StateTime; }              // game seconds in the active state
    [[nodiscard]] float unscaledStateTime() const { return m_UnscaledStateTime; }

private:
    std::deque<Entry> m_States;   // a deque: adding a state never moves the others
    const Entry* m_ActiveState = nullptr;
    const Entry* m_NextState = nullptr;   // the pending switch
    float m_StateTime = 0.0f;
    float m_UnscaledStateTime = 0.0f;
};

} // namespace Veskor::Framework
