/*
 * Runs named states made of callbacks, with every switch deferred: SwitchState only records a
 * target, and Update performs the leave, the enter and the update callback in that order. Entries
 * are held by pointer, which stays valid because states are only ever appended to the deque.
 */
#include "framework/flow/statemachine/state_handler.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/foundation/core/zzz_string.h"

namespace Veskor::Framework {

void StateHandler::AddState(std::string _name, Callback _enter, Callback _leave, Callback _update) {
    m_States.push_back(Entry{std::move(_name), std::move(_enter), std::move(_leave), std::move(_update)});
}

const StateHandler::Entry* StateHandler::FindState(std::string_view _name) const {
    for (const Entry& entry : m_States) {
        if (ZzzString::Equals(entry.stateName, _name, StringComparison::OrdinalIgnoreCase)) return &entry;
    }
    return nullptr;
}

void StateHandler::SwitchState(std::string_view _name) { m_NextState = FindState(_name); }

void StateHandler::Update() {
    if (m_NextState != nullptr) {
        if (m_ActiveState != nullptr && m_ActiveState->stateLeaveCB) m_ActiveState->stateLeaveCB();
        // Read again after the leave callback, which may have replaced or cleared the request.
        // Null here implies that callback ran, so m_ActiveState is set for the log line.
        const Entry* next = m_NextState;
        if (next == nullptr) {
            engine::Log::Warning("StateHandler: leaving '" + m_ActiveState->stateName +
                                 "' cancelled the switch; the state stays active");
        } else {
            // Cleared before the enter callback, so a switch requested there survives until the
            // next Update.
            m_NextState = nullptr;
            m_StateTime = 0.0f;
            m_UnscaledStateTime = 0.0f;
            m_ActiveState = next;
            if (next->stateEnterCB) next->stateEnterCB();
        }
    }
    if (m_ActiveState != nullptr && m_ActiveState->stateUpdateCB) {
        m_ActiveState->stateUpdateCB();
        m_StateTime += engine::Time::DeltaTime();
        m_UnscaledStateTime += engine::Time::UnscaledDeltaTime();
    }
}

} // namespace Veskor::Framework
