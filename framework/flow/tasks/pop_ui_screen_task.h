// framework/flow/tasks/pop_ui_screen_task.h - pops a menu screen when it is the active one.
//
// A screen that is not the active one is left alone and the task succeeds at
// once. With m_WaitForFinish the task runs until the popped screen has faded
// out.
//
//   auto* close = AddChild<PopUIScreenTask>(menuFlow, "close options");
//   close->m_Screen = options;
//   close->m_WaitForFinish = true;
#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "framework/flow/tasks/abstract_task.h"
#include "framework/flow/ui/ui_screen.h"

namespace Veskor::Framework {

class PopUIScreenTask : public AbstractTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/UI/Pop Screen";

    // scene settings
    engine::Ref<UIScreen> m_Screen;
    bool m_WaitForFinish = false;

protected:
    void OnEnter() override;
    TaskResult OnUpdate() override;

private:
    [[nodiscard]] bool isActive() const;   // m_Screen is its manager's active screen
};

} // namespace Veskor::Framework
