// framework/flow/tasks/wait_for_input_task.h - waits until the game pad reports any input.
//
//   AddChild<WaitForInputTask>(titleFlow, "press any key");
#pragma once

#include <string_view>

#include "framework/flow/tasks/abstract_task.h"
#include "framework/foundation/input/game_pad.h"

namespace Veskor::Framework {

class WaitForInputTask : public AbstractTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Wait/Wait For Input";

protected:
    TaskResult OnUpdate() override { return GamePad::anyInput ? TaskResult::Success : TaskResult::Running; }
};

} // namespace Veskor::Framework
