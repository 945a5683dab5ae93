// framework/flow/tasks/show_ui_screen_task.h - shows or pushes a menu screen through its manager.
//
// `Show` makes the screen the only one of a new history, `Push` puts it over
// the current screen, `None` does nothing. With m_WaitForFinish the task
// runs until the screen is fully shown. The manager refuses while another
// change runs (see UIScreenManager); the task does not retry.
//
//   auto* open = AddChild<ShowUIScreenTask>(menuFlow, "options");
//   open->m_Screen = options;
//   open->m_ShowType = ShowUIScreenTask::ShowType::Push;
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/handle.h"
#include "framework/flow/tasks/abstract_task.h"
#include "framework/flow/ui/ui_screen.h"

namespace Veskor::Framework {

class ShowUIScreenTask : public AbstractTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/UI/Show Screen";

    enum class ShowType : int32_t { None = 0, Push = 1, Show = 2 };

    // scene settings
    engine::Ref<UIScreen> m_Screen;
    ShowType m_ShowType = ShowType::None;
    bool m_WaitForFinish = false;

protected:
    void OnEnter() override;
    TaskResult OnUpdate() override;
};

} // namespace Veskor::Framework
