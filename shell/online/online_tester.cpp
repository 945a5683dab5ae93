/*
 * Polls reachability every frame and tells the registered callbacks when it changes. The newest
 * tester is the instance that the static registration calls use.
 */
#include "shell/online/online_tester.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/net/reachability.h"

OnlineTester::OnlineTester() { instance = this; }

OnlineTester::~OnlineTester() {
    if (instance.get() == this) instance = nullptr;
}

int OnlineTester::AddCallback(OnlineStateChangeDelegate _callback) {
    OnlineTester* tester = instance;
    // Without a tester nothing is registered, and 0 is returned.
    if (tester == nullptr) return 0;
    tester->callbacks.emplace_back(++tester->lastCallbackId, std::move(_callback));
    return tester->lastCallbackId;
}

void OnlineTester::RemoveCallback(int _id) {
    if (OnlineTester* tester = instance) {
        std::erase_if(tester->callbacks, [_id](const auto& _entry) { return _entry.first == _id; });
    }
}

void OnlineTester::Start() {
    engine::DontDestroyOnLoad(&GetTransform().Root().GetObject());
    // The first check sets the flag silently; callbacks hear only of later changes.
    CheckState(false);
}

void OnlineTester::Update() { CheckState(true); }

void OnlineTester::CheckState(bool _callCallbacks) {
    const bool now = engine::Network::InternetReachability() != engine::Reachability::NotReachable;
    if (now == online) return;
    // Stored before the callbacks run, so one that reads the flag sees the new value.
    online = now;
    engine::Log::Info(now ? "OnlineTester: now online" : "OnlineTester: now offline");
    if (!_callCallbacks) return;
    // A callback may add or remove callbacks; the change counts from the next call.
    const auto snapshot = callbacks;
    // A callback removed during this round is still called once more, from the copy.
    for (const auto& [id, callback] : snapshot) {
        if (callback) callback(now);
    }
}
