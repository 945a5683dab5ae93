// framework/flow/ui/ui_event_set_image.h - a reaction that swaps images' sprites.
//
// Enabling it applies its BeforeScreenEnter tasks at once, before any
// screen message arrives.
//
//   auto* swap = button->AddComponent<UIEventSetImage>();
//   swap->m_Tasks.push_back({UIEventTypes::Select, icon, "icon_lit"});
#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "framework/flow/ui/abstract_ui_event.h"

namespace Veskor::Framework {

class UIEventSetImage : public AbstractUIEvent {
public:
    struct Task {
        UIEventTypes type{};
        engine::Ref<engine::ui::Image> target;
        std::string sprite;
    };
    std::vector<Task> m_Tasks;   // scene setting

    void OnEnable() override { OnEvent(EventArgs{UIEventType::BeforeScreenEnter}); }

protected:
    void OnEvent(const EventArgs& _args) override {
        ForEachMatching(m_Tasks, _args.type, [](Task& _task) {
            if (engine::ui::Image* image = _task.target.Get()) image->sprite = _task.sprite;
        });
    }
};

} // namespace Veskor::Framework
