/*
 * Resolves the localised text of each matching task at the moment of the event, so a replayed
 * event writes it afresh.
 */
#include "framework/flow/ui/ui_event_set_text.h"

#include "framework/foundation/core/zzz_text_graphic.h"

namespace Veskor::Framework {

void UIEventSetText::OnEvent(const EventArgs& _args) {
    ForEachMatching(m_Tasks, _args.type, [](Task& _task) {
        if (engine::ui::Graphic* target = _task.target.Get()) ZzzTextGraphic::SetText(target, _task.text.ToString());
    });
}

} // namespace Veskor::Framework
