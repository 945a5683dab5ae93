// framework/flow/ui/ui_event_call_method.h - a reaction that invokes callback lists.
//
//   auto* call = button->AddComponent<UIEventCallMethod>();
//   call->m_Tasks.push_back({UIEventTypes::Submit});
//   call->m_Tasks.back().method.AddListener([] { OpenCredits(); });
#pragma once

#include <vector>

#include "engine/ui/listeners.h"
#include "framework/flow/ui/abstract_ui_event.h"

namespace Veskor::Framework {

class UIEventCallMethod : public AbstractUIEvent {
public:
    struct Task {
        UIEventTypes type{};
        engine::ui::Listeners<> method;
    };
    std::vector<Task> m_Tasks;   // scene setting

protected:
    void OnEvent(const EventArgs& _args) override {
        ForEachMatching(m_Tasks, _args.type, [](Task& _task) { _task.method.Invoke(); });
    }
};

} // namespace Veskor::Framework
