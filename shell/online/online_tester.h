// shell/online/online_tester.h - whether the device can reach the internet.
//
// Each frame the tester reads the engine's reachability into the class-wide
// `online` (carrier data and local network both count) and, on a change, logs
// "OnlineTester: now online" or "... now offline" and calls the registered
// callbacks in order with the new state. Its first check, when it starts,
// calls nobody. The tester keeps its object across scene loads.
//
//   if (OnlineTester::online) ShowStoreButton();
//   int id = OnlineTester::AddCallback([](bool _online) { ... });
//   OnlineTester::RemoveCallback(id);
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reset.h"

using OnlineStateChangeDelegate = std::function<void(bool)>;

class OnlineTester : public engine::Component {
public:
    static inline engine::ClassStatic<bool> online{false};
    static inline engine::ClassStatic<OnlineTester*> instance{nullptr};

    OnlineTester();
    ~OnlineTester() override;

    // callbacks on the instance; ids count from 1, 0 = no instance
    static int AddCallback(OnlineStateChangeDelegate _callback);
    static void RemoveCallback(int _id);

    void Start() override;
    void Update() override;

    // Reads the reachability; on a change logs it and, when asked, calls back.
    void CheckState(bool _callCallbacks);

private:
    std::vector<std::pair<int, OnlineStateChangeDelegate>> callbacks;
    int lastCallbackId = 0;
};
