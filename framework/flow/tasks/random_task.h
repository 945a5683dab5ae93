// framework/flow/tasks/random_task.h - runs one of its child tasks, drawn at each enter.
//
// Entering draws a child uniformly (engine::Random) and enters it; updates
// pass that child's result on unchanged, and leaving leaves it. With no
// children it succeeds at its first update.
#pragma once

#include <string_view>
#include <vector>

#include "framework/flow/tasks/abstract_task.h"

namespace Veskor::Framework {

class RandomTask : public AbstractTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Flow/Random";

protected:
    void OnInitialize() override;
    void OnEnter() override;
    TaskResult OnUpdate() override;
    void OnLeave() override;

private:
    [[nodiscard]] AbstractTask* Chosen() const;   // null when there is no child

    int m_Index = 0;               // the chosen child
    std::vector<TaskRef> m_Items;
};

} // namespace Veskor::Framework
