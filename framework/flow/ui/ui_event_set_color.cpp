/*
 * Starts one fade for each matching task on the manager, which is looked up once per event.
 */
#include "framework/flow/ui/ui_event_set_color.h"

#include "framework/flow/ui/ui_screen_manager.h"

namespace Veskor::Framework {

void UIEventSetColor::OnEvent(const EventArgs& _args) {
    UIScreenManager* manager = screenManager();
    ForEachMatching(m_Tasks, _args.type, [manager](Task& _task) {
        engine::ui::Graphic* target = _task.target.Get();
        if (manager == nullptr || target == nullptr) return;
        // Only a negative duration takes the default: -1 gives 0.2 s, while 0 is passed on as 0.
        const float duration = _task.duration < 0.0f ? k_DefaultTransitionDuration : _task.duration;
        manager->FadeColor(target, target->color, _task.color, duration);
    });
}

} // namespace Veskor::Framework
