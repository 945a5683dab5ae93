// framework/flow/ui/ui_event_set_text.h - a reaction that sets localised texts.
//
// Enabling it applies its BeforeScreenEnter tasks at once, before any
// screen message arrives; a language change replays the screen's entry, so
// the texts follow the language. Only a plain text graphic takes a text.
//
//   auto* title = label->AddComponent<UIEventSetText>();
//   title->m_Tasks.push_back({UIEventTypes::BeforeScreenEnter, label, optionsTitle});
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "framework/flow/ui/abstract_ui_event.h"
#include "framework/foundation/loca/loca_string.h"

namespace Veskor::Framework {

class UIEventSetText : public AbstractUIEvent {
public:
    struct Task {
        UIEventTypes type{};
        engine::Ref<engine::ui::Graphic> target;
        LocaString text;
    };
    std::vector<Task> m_Tasks;   // scene setting

    void OnEnable() override { OnEvent(EventArgs{UIEventType::BeforeScreenEnter}); }

protected:
    void OnEvent(const EventArgs& _args) override;
};

} // namespace Veskor::Framework
