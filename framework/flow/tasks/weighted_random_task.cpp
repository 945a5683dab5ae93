/*
 * Picks one item from the list on entry, then acts as a thin shell around that item's task.
 * OnEnter stores the choice in m_Index, and OnUpdate and OnLeave reach the same task again through
 * Chosen. Delay and repeat rules act by turning an item's weight to 0, so Select deals only with
 * weights.
 */
#include "framework/flow/tasks/weighted_random_task.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Veskor::Framework {
namespace {

float GameTime() { return static_cast<float>(engine::Time::TimeSinceStart()); }

} // namespace

void WeightedRandomTask::WeightedTask::Enter() { m_NextPlayableTime = GameTime() + m_MinimumDelay; }

bool WeightedRandomTask::WeightedTask::IsSelectable(bool _isRepeat) const {
    if (_isRepeat && !m_AllowRepeats) return false;
    return m_NextPlayableTime <= GameTime();
}

int WeightedRandomTask::WeightedTask::GetSelectableWeight(bool _isRepeat) const {
    return IsSelectable(_isRepeat) ? m_Weight : 0;
}

void WeightedRandomTask::OnEnter() {
    if (m_Items.empty()) {
        // Clears a choice left from an earlier entry, so updates and leaving find no task.
        m_Index = -1;
        engine::Log::Warning("WeightedRandomTask: '" + Name() + "' has no items to choose from");
        return;
    }
    // Select must run before Enter and m_LastPlayed change, because its weights depend on both.
    m_Index = Select();
    WeightedTask& item = m_Items[static_cast<size_t>(m_Index)];
    item.Enter();
    m_LastPlayed = m_Index;
    EnterChild(item.task());
}

TaskResult WeightedRandomTask::OnUpdate() { return UpdateChild(Chosen()); }   // Success without a choice

void WeightedRandomTask::OnLeave() { LeaveChild(Chosen()); }

int WeightedRandomTask::Select() const {
    const auto weightOf = [&](size_t _i) {
        return static_cast<float>(m_Items[_i].GetSelectableWeight(static_cast<int>(_i) == m_LastPlayed));
    };
    float sum = 0.0f;
    for (size_t i = 0; i < m_Items.size(); ++i) sum += weightOf(i);
    float r = engine::Random::Range(0.0f, sum);
    // With weights {2, 0, 3} and r = 4, item 2 leaves r = 1, item 1 is skipped and item 0 is
    // returned. The list must not be empty, or size() - 1 would wrap around.
    for (size_t i = m_Items.size() - 1; i >= 1; --i) {
        const float w = weightOf(i);
        if (w == 0.0f) continue;
        if (r < w) return static_cast<int>(i);
        r -= w;
    }
    return 0;
}

AbstractTask* WeightedRandomTask::Chosen() const {
    // The list is public and may have shrunk since the choice, so the index is checked on each
    // use.
    if (m_Index < 0 || static_cast<size_t>(m_Index) >= m_Items.size()) return nullptr;
    return m_Items[static_cast<size_t>(m_Index)].task();
}

} // namespace Veskor::Framework
