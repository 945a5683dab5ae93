// framework/flow/ui/ui_event_set_tooltip.h - a reaction that shows a control's tooltip when it is selected.
//
// The text goes to the screen manager's tooltip bar; outside a screen
// nothing happens.
//
//   control->AddComponent<UIEventSetTooltip>()->m_Text = musicVolumeHint;
#pragma once

#include "framework/flow/ui/abstract_ui_event.h"
#include "framework/foundation/loca/loca_string.h"

namespace Veskor::Framework {

class UIEventSetTooltip : public AbstractUIEvent {
public:
    LocaString m_Text;   // scene setting

protected:
    void OnEvent(const EventArgs& _args) override;
};

} // namespace Veskor::Framework
