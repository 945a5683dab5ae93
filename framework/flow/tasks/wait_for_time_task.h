// framework/flow/tasks/wait_for_time_task.h - waits a span of time drawn from a range.
//
// Each entry draws a new span from m_Duration. UnscaledTime counts real time
// (it keeps counting while the game is paused); Normal and Physics count game
// time. A span of 0 ends at the first update.
//
//   auto* pause = AddChild<WaitForTimeTask>(intro, "beat");
//   pause->m_Duration = {0.5f, 1.0f};
//   pause->m_UpdateMode = UpdateMode::UnscaledTime;
#pragma once

#include <string_view>

#include "framework/flow/tasks/abstract_task.h"
#include "framework/foundation/core/float_range.h"
#include "framework/foundation/core/update_mode.h"

namespace Veskor::Framework {

class WaitForTimeTask : public AbstractTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Wait/Wait For Time";

    // scene settings
    FloatRange m_Duration;
    UpdateMode m_UpdateMode = UpdateMode::Normal;

    [[nodiscard]] float value() const { return m_Value; }   // the span of the current entry

protected:
    void OnEnter() override { m_Value = m_Duration.Random(); }
    TaskResult OnUpdate() override {
        const float elapsed = m_UpdateMode == UpdateMode::UnscaledTime ? elapsedStateUnscaledTime() : elapsedStateTime();
        return elapsed >= m_Value ? TaskResult::Success : TaskResult::Running;
    }

private:
    float m_Value = 0.0f;
};

} // namespace Veskor::Framework
