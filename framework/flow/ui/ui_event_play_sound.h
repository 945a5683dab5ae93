// framework/flow/ui/ui_event_play_sound.h - a reaction that plays sound cues once, at the world origin.
//
//   auto* click = button->AddComponent<UIEventPlaySound>();
//   click->m_Tasks.push_back({UIEventTypes::Submit, clickCue});
#pragma once

#include <memory>
#include <vector>

#include "framework/flow/ui/abstract_ui_event.h"
#include "framework/foundation/sound/sound_cue.h"

namespace Veskor::Framework {

class UIEventPlaySound : public AbstractUIEvent {
public:
    struct Task {
        UIEventTypes type{};
        std::shared_ptr<SoundCue> soundCue;
    };
    std::vector<Task> m_Tasks;   // scene setting

protected:
    void OnEvent(const EventArgs& _args) override;
};

} // namespace Veskor::Framework
