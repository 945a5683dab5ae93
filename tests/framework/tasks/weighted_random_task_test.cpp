// The weighted choice: weights, delays, repeats and the draw.
#include "framework/flow/tasks/weighted_random_task.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "tests/framework/tasks/scripted_task.h"

namespace Veskor::Framework {
namespace {

using testing_tasks::AddLeaf;
using testing_tasks::Journal;
using testing_tasks::Take;
using WeightedTask = WeightedRandomTask::WeightedTask;

// Checks which item a weighted random task enters, given weights, delays, the ban on repeats and a
// seeded draw. The fixture adds items in order, which matters because the first one is the
// fallback, and gives each a scripted leaf that writes to a shared journal. EnterWithSeed seeds,
// enters, reads the chosen name from the journal and leaves again, so a test can replay many
// choices on one task. Draw repeats the same seeding to predict the number the choice will use.
// Game time stands still unless a test steps frames, so delays do not run out between choices.
class WeightedRandomTaskTest : public testing::Test {
protected:
    void SetUp() override { m_Task = engine::CreateObject("weighted")->AddComponent<WeightedRandomTask>(); }

    void AddItem(const std::string& _name, int _weight, float _delay = 0.0f, bool _repeats = false) {
        WeightedTask item;
        item.name = _name;
        item.m_Task = AddLeaf(&m_Task->GetObject(), _name, m_Journal);
        item.m_Weight = _weight;
        item.m_MinimumDelay = _delay;
        item.m_AllowRepeats = _repeats;
        m_Task->m_Items.push_back(item);
    }

    // Enters with the draw that `_seed` gives and returns the item entered.
    std::string EnterWithSeed(uint32_t _seed) {
        engine::Random::Seed(_seed);
        m_Task->EnterState();
        Journal entered = Take(m_Journal);
        // Exactly one line means that one item was entered and no other was touched.
        EXPECT_EQ(entered.size(), 1u);
        m_Task->LeaveState();
        Take(m_Journal);
        // Cuts "one enter" down to "one", so item names must not contain a space.
        return entered.empty() ? "" : entered[0].substr(0, entered[0].find(' '));
    }

    // The draw the choice makes after seeding with `_seed`, for a weight sum.
    static float Draw(uint32_t _seed, float _sum) {
        // Must use the same range as the choice itself, with the sum of the selectable weights as
        // its upper end, or the prediction no longer matches.
        engine::Random::Seed(_seed);
        return engine::Random::Range(0.0f, _sum);
    }

    WeightedRandomTask* m_Task = nullptr;
    Journal m_Journal;
};

TEST_F(WeightedRandomTaskTest, ADrawBelowTheLastWeightChoosesTheLastItemElseItemZero) {
    // The weights add up to 4. The last item takes draws below 3, so 2.5 gives "one" and 3.5 falls
    // through to "zero". Repeats are allowed, which keeps both weights in the sum every round.
    AddItem("zero", 1, 0.0f, true);
    AddItem("one", 3, 0.0f, true);
    bool sawBoth[2] = {false, false};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const float draw = Draw(seed, 4.0f);
        const std::string expected = draw < 3.0f ? "one" : "zero";
        EXPECT_EQ(EnterWithSeed(seed), expected) << "draw " << draw;
        sawBoth[draw < 3.0f ? 1 : 0] = true;
    }
    // Guards against seeds that only ever hit one side, which would leave the other branch
    // untested.
    EXPECT_TRUE(sawBoth[0] && sawBoth[1]);
}

TEST_F(WeightedRandomTaskTest, ASingleItemIsAlwaysChosen) {
    AddItem("only", 1, 10.0f, false);
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        // also within its delay and as a repeat it disallows
        EXPECT_EQ(EnterWithSeed(seed), "only");
    }
}

TEST_F(WeightedRandomTaskTest, TheLastPlayedAndItemsWithinTheirDelayAreSkipped) {
    AddItem("zero", 1);
    AddItem("one", 1);
    AddItem("two", 1, 5.0f);
    // No game time passes here: never the same item twice in a row, and
    // "two" plays at most once within its delay.
    std::string previous;
    int twoPlayed = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        const std::string chosen = EnterWithSeed(seed);
        EXPECT_NE(chosen, previous) << "seed " << seed;
        previous = chosen;
        if (chosen == "two") ++twoPlayed;
    }
    // The first play starts a delay that cannot end while time stands still. The equality also
    // demands that "two" was drawn at least once.
    EXPECT_EQ(twoPlayed, 1);
}

TEST(WeightedTaskTest, BecomesSelectableOnceItsDelayOfGameTimeIsOver) {
    WeightedTask item;
    item.m_MinimumDelay = 2.0f;
    // The argument says whether this item was the last one played.
    EXPECT_TRUE(item.IsSelectable(false));   // never played
    EXPECT_FALSE(item.IsSelectable(true));   // repeats disallowed
    // No task is assigned: only the timing is under test.
    item.Enter();
    // Game time is 0 here, so the next playable time equals the delay.
    EXPECT_FLOAT_EQ(item.m_NextPlayableTime, 2.0f);
    EXPECT_FALSE(item.IsSelectable(false));
    EXPECT_EQ(item.GetSelectableWeight(false), 0);

    engine::Time::SetTimeScale(0.5f);   // game time, not real time, counts
    // Three frames of 1 s at half speed make 1.5 s of game time, short of the 2 s delay. The
    // fourth reaches exactly 2.0, which already counts as over.
    for (int frame = 0; frame < 3; ++frame) engine::StepFrame(1.0f);
    EXPECT_FALSE(item.IsSelectable(false));
    engine::StepFrame(1.0f);
    EXPECT_TRUE(item.IsSelectable(false));
    // An item that is not selectable weighs 0; otherwise it reports its weight, which is 1 here
    // without having been set.
    EXPECT_EQ(item.GetSelectableWeight(false), 1);
    item.m_AllowRepeats = true;
    EXPECT_EQ(item.GetSelectableWeight(true), 1);
}

TEST_F(WeightedRandomTaskTest, ItemZeroTakesWhatRemainsAndEveryZeroWeight) {
    AddItem("zero", 0);
    AddItem("one", 0);
    AddItem("two", 0);
    // No draw is below a weight of 0, so the choice falls through to item zero. It does so three
    // times running although repeats are disallowed, so the fallback ignores that rule.
    for (uint32_t seed = 1; seed <= 3; ++seed) EXPECT_EQ(EnterWithSeed(seed), "zero");
}

TEST_F(WeightedRandomTaskTest, PassesTheChosenTaskResultOnAndLeavesIt) {
    AddItem("only", 1);
    // The cast holds because AddItem creates each task as a ScriptedTask. Entering rewinds the
    // script but does not replace it, so it can be set beforehand.
    static_cast<testing_tasks::ScriptedTask*>(m_Task->m_Items[0].task())->script = {TaskResult::Running,
                                                                                  TaskResult::Success};
    m_Task->EnterState();
    EXPECT_EQ(m_Task->UpdateState(), TaskResult::Running);
    EXPECT_EQ(m_Task->UpdateState(), TaskResult::Success);
    m_Task->LeaveState();
    // Success does not leave the chosen task; its leave line comes from LeaveState.
    EXPECT_EQ(Take(m_Journal), (Journal{"only enter", "only update", "only update", "only leave"}));
}

TEST_F(WeightedRandomTaskTest, AnEmptyListChoosesNothingLogsAndSucceeds) {
    m_Task->EnterState();
    // Logged on entering, before the first update, and carries the object name given in SetUp.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "WeightedRandomTask: 'weighted' has no items"));
    EXPECT_EQ(m_Task->UpdateState(), TaskResult::Success);
    m_Task->LeaveState();
}

} // namespace
} // namespace Veskor::Framework
