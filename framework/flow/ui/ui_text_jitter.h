// framework/flow/ui/ui_text_jitter.h - a reaction that does nothing (kept for scenes that carry it).
//
// Scenes may carry it; it reacts to no event.
#pragma once

#include "framework/flow/ui/abstract_ui_event.h"

namespace Veskor::Framework {

class UITextJitter : public AbstractUIEvent {
protected:
    void OnEvent(const EventArgs&) override {}
};

} // namespace Veskor::Framework
