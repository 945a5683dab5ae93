// framework/flow/ui/ui_event_play_sequence.h - a reaction that starts sequencers.
//
//   auto* intro = screenObject->AddComponent<UIEventPlaySequence>();
//   intro->m_Tasks.push_back({UIEventTypes::ScreenEnter, introSequencer});
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "framework/flow/tasks/sequencer.h"
#include "framework/flow/ui/abstract_ui_event.h"

namespace Veskor::Framework {

// Starts its sequencers inside the event call itself: there is no delay and no state between
// events, so each further matching event calls Play again.
class UIEventPlaySequence : public AbstractUIEvent {
public:
    struct Task {
        UIEventTypes type{};
        engine::Ref<Sequencer> sequencer;
    };
    std::vector<Task> m_Tasks;   // scene setting

protected:
    void OnEvent(const EventArgs& _args) override {
        ForEachMatching(m_Tasks, _args.type, [](Task& _task) {
            // Resolved at each event; a task whose sequencer is unset or gone is skipped and the
            // others still start.
            if (Sequencer* sequencer = _task.sequencer.Get()) sequencer->Play();
        });
    }
};

} // namespace Veskor::Framework
