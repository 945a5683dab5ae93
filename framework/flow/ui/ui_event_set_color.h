// framework/flow/ui/ui_event_set_color.h - a reaction that fades graphics to a colour.
//
// The fade runs on the screen's manager, from the graphic's current colour;
// a graphic already fading turns towards the new colour from where it
// stands. Outside a screen nothing fades.
//
//   auto* tint = button->AddComponent<UIEventSetColor>();
//   tint->m_Tasks.push_back({UIEventTypes::Select, label, engine::Color{1, 0.8f, 0, 1}});   // 0.2 s
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "framework/flow/ui/abstract_ui_event.h"

namespace Veskor::Framework {

class UIEventSetColor : public AbstractUIEvent {
public:
    static constexpr float k_DefaultTransitionDuration = 0.2f;   // for a negative duration

    struct Task {
        UIEventTypes type{};
        engine::Ref<engine::ui::Graphic> target;
        engine::Color color = engine::Color::White();
        float duration = -1.0f;   // seconds of real time
    };
    std::vector<Task> m_Tasks;   // scene setting

protected:
    void OnEvent(const EventArgs& _args) override;
};

} // namespace Veskor::Framework
