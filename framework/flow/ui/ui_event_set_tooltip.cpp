/*
 * Resolves the text when the control is selected; this reaction ignores the other event types,
 * Deselect included.
 */
#include "framework/flow/ui/ui_event_set_tooltip.h"

#include "framework/flow/ui/ui_screen_manager.h"

namespace Veskor::Framework {

void UIEventSetTooltip::OnEvent(const EventArgs& _args) {
    if (_args.type != UIEventType::Select) return;
    if (UIScreenManager* manager = screenManager()) manager->SetTooltip(m_Text.ToString());
}

} // namespace Veskor::Framework
