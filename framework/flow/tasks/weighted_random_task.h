// framework/flow/tasks/weighted_random_task.h - runs one task of an authored list, drawn by weight.
//
// Unlike the other composites it scans no child objects: the items are the
// authored list. Entering chooses an item, marks it played (it becomes
// playable again m_MinimumDelay seconds of game time later) and enters its
// task; updates pass that task's result on unchanged, leaving leaves it.
//
// The choice: every item gets a weight - 0 while it waits out its delay,
// 0 when it was chosen last and allows no repeats, else m_Weight. A float r
// is drawn from 0 to the sum, both ends included. From the last item down
// to item 1, items of weight 0 are skipped, an item with r < w is chosen,
// and otherwise r -= w. When none was chosen, item 0 is: it takes whatever
// remains, and is chosen when every weight is 0. So with weights {1, 3}, a
// draw below 3 chooses item 1 and a draw of 3 or more item 0; a single item
// is always chosen, even within its delay or as a repeat it disallows.
//
// An empty list chooses nothing: entering logs a line, updates succeed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/flow/tasks/abstract_task.h"

namespace Veskor::Framework {

class WeightedRandomTask : public AbstractTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Flow/Weighted Random";

    struct WeightedTask {
        std::string name;                 // a label for authors
        TaskRef m_Task;
        int m_Weight = 1;
        float m_MinimumDelay = 0.0f;      // game seconds before it may play again
        bool m_AllowRepeats = false;      // may be chosen twice in a row
        float m_NextPlayableTime = -1.0f; // game time from which it may play

        [[nodiscard]] AbstractTask* task() const { return m_Task; }
        // Marks it played now.
        void Enter();
        // false as a disallowed repeat, else whether its delay is over
        [[nodiscard]] bool IsSelectable(bool _isRepeat) const;
        // 0 when not selectable, else m_Weight
        [[nodiscard]] int GetSelectableWeight(bool _isRepeat) const;
    };

    std::vector<WeightedTask> m_Items;   // scene setting

protected:
    void OnEnter() override;
    TaskResult OnUpdate() override;
    void OnLeave() override;

private:
    [[nodiscard]] int Select() const;
    [[nodiscard]] AbstractTask* Chosen() const;   // null when nothing was chosen

    int m_Index = -1;        // the chosen item
    int m_LastPlayed = -1;   // the item chosen last; -1 before the first choice
};

} // namespace Veskor::Framework
