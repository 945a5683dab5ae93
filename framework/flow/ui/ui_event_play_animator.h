// framework/flow/ui/ui_event_play_animator.h - a reaction that plays animator states, at once or later.
//
// A task with a delay plays its state once that much real time has passed;
// a new matching event restarts the wait, and disabling the reaction cancels
// every pending play. The engine's animators have one layer ("Base Layer"),
// so every layer name reaches it.
//
//   auto* pulse = button->AddComponent<UIEventPlayAnimator>();
//   pulse->m_Tasks.push_back({UIEventTypes::Select, animator, "Pulse"});
//   pulse->m_Tasks.back().delay = 0.5f;
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "framework/flow/ui/abstract_ui_event.h"

namespace Veskor::Framework {

class UIEventPlayAnimator : public AbstractUIEvent {
public:
    struct Task {
        UIEventTypes type{};
        engine::Ref<engine::Animator> animator;
        std::string stateName;
        std::string layerName = "Base Layer";
        float delay = 0.0f;              // seconds of real time
        float remainingDelay = 0.0f;     // run time; -1 when nothing is pending
    };
    std::vector<Task> m_Tasks;   // scene setting

    // Raises ScreenEnter whatever the reaction's state (for animation events and buttons).
    void PlayScreenEnter() { OnEvent(EventArgs{UIEventType::ScreenEnter}); }

    void Update() override;       // counts pending delays down
    void OnDisable() override;    // cancels them

protected:
    void OnEvent(const EventArgs& _args) override;
};

} // namespace Veskor::Framework
