// The composites, replayed update by update: what each update reports and
// what it did to the children, in order.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "framework/flow/tasks/parallel_task.h"
#include "framework/flow/tasks/random_task.h"
#include "framework/flow/tasks/repeat_while_task.h"
#include "framework/flow/tasks/sequence_task.h"
#include "tests/framework/tasks/scripted_task.h"

namespace Veskor::Framework {
namespace {

using testing_tasks::AddLeaf;
using testing_tasks::Journal;
using testing_tasks::ScriptedTask;
using testing_tasks::Take;

// Drives four composite tasks by hand and compares each reported result, plus the exact lines the
// child tasks write, with a scripted table. A test hangs leaves under a root composite, and those
// leaves share one journal local to that test. Replay enters the composite and checks the lines
// this produced, then Updates steps a frame, updates the composite and takes the journal, once per
// row. Because the journal is emptied at each check, a row holds just the lines of its own update,
// in call order. Leaves and links have to be set up before the enter that is meant to use them.
constexpr TaskResult N = TaskResult::None;
constexpr TaskResult R = TaskResult::Running;
constexpr TaskResult S = TaskResult::Success;

// An empty journal is an expectation too: that update must not touch a child.
struct Step {
    TaskResult result;   // what the composite reports
    Journal journal;     // what happened to the children during that update
};

// Replays one frame per step, updating `_task` in each.
void Updates(AbstractTask* _task, Journal& _journal, const std::vector<Step>& _steps) {
    for (size_t i = 0; i < _steps.size(); ++i) {
        // The frame runs before the update, so an object destroyed earlier is already gone when
        // the composite looks at its children.
        engine::StepFrame(1.0f / 60.0f);
        EXPECT_EQ(_task->UpdateState(), _steps[i].result) << "update " << i + 1;
        EXPECT_EQ(Take(_journal), _steps[i].journal) << "update " << i + 1;
    }
}

// Enters `_task` (checking what that did to the children), then replays the steps.
void Replay(AbstractTask* _task, Journal& _journal, const Journal& _onEnter, const std::vector<Step>& _steps) {
    // No frame is needed before this: most tests enter a composite straight after building it and
    // still expect its children to be found.
    _task->EnterState();
    EXPECT_EQ(Take(_journal), _onEnter) << "on enter";
    Updates(_task, _journal, _steps);
}

template <class T>
T* MakeRoot() {
    return engine::CreateObject("root")->AddComponent<T>();
}

TEST(SequenceTaskTest, SucceedsTheUpdateAfterItsLastChildSucceeded) {
    Journal journal;
    auto* sequence = MakeRoot<SequenceTask>();
    AddLeaf(&sequence->GetObject(), "A", journal);
    AddLeaf(&sequence->GetObject(), "B", journal);
    // A and B each succeed at their first update. Update 1 leaves A and enters B without updating
    // it, update 2 finishes B but still reports Running, and update 3 reports Success, as does
    // each update after it.
    Replay(sequence, journal, {"A enter"},
           {{R, {"A update", "A leave", "B enter"}}, {R, {"B update", "B leave"}}, {S, {}}, {S, {}}});
}

TEST(SequenceTaskTest, WaitsOnARunningChildAndLeavesOnlyTheCurrentOne) {
    Journal journal;
    auto* sequence = MakeRoot<SequenceTask>();
    AddLeaf(&sequence->GetObject(), "A", journal, {R, N, S});   // None does not move the sequence on
    AddLeaf(&sequence->GetObject(), "B", journal, {R});
    AddLeaf(&sequence->GetObject(), "C", journal);
    Replay(sequence, journal, {"A enter"},
           {{R, {"A update"}}, {R, {"A update"}}, {R, {"A update", "A leave", "B enter"}}, {R, {"B update"}}});
    // Only B is open here: A was left when it succeeded and C was not reached, so neither may
    // write a line.
    sequence->LeaveState();
    EXPECT_EQ(Take(journal), (Journal{"B leave"}));

    // Entering again starts from the first child.
    Replay(sequence, journal, {"A enter"}, {{R, {"A update"}}});
}

TEST(SequenceTaskTest, ChildrenAreFixedWhenItInitialises) {
    Journal journal;
    auto* sequence = MakeRoot<SequenceTask>();
    AddLeaf(&sequence->GetObject(), "A", journal);
    engine::StepFrame(1.0f / 60.0f);   // Start initialises
    // If this child were picked up, update 1 would also write "late enter" and the sequence would
    // not succeed at update 2.
    AddLeaf(&sequence->GetObject(), "late", journal);
    Replay(sequence, journal, {"A enter"}, {{R, {"A update", "A leave"}}, {S, {}}});
}

TEST(SequenceTaskTest, ADestroyedChildCountsAsDone) {
    Journal journal;
    auto* sequence = MakeRoot<SequenceTask>();
    // The script repeats Running, so A cannot finish by itself and only its destruction can move
    // the sequence on.
    ScriptedTask* a = AddLeaf(&sequence->GetObject(), "A", journal, {R});
    AddLeaf(&sequence->GetObject(), "B", journal);
    Replay(sequence, journal, {"A enter"}, {{R, {"A update"}}});
    engine::Destroy(&a->GetObject());   // gone at the end of the next frame
    // The first frame here removes A, so update 1 enters B with no "A leave" line. B then needs
    // its own update before Success follows in update 3.
    Updates(sequence, journal, {{R, {"B enter"}}, {R, {"B update", "B leave"}}, {S, {}}});
}

TEST(EmptyCompositeTest, EachSucceedsAtItsFirstUpdate) {
    Journal journal;
    Replay(MakeRoot<SequenceTask>(), journal, {}, {{S, {}}});
    Replay(MakeRoot<ParallelTask>(), journal, {}, {{S, {}}});
    Replay(MakeRoot<RandomTask>(), journal, {}, {{S, {}}});
}

TEST(ParallelTaskTest, RunsWhileAnyChildRunsAndKeepsUpdatingTheFinishedOnes) {
    Journal journal;
    auto* parallel = MakeRoot<ParallelTask>();
    AddLeaf(&parallel->GetObject(), "done", journal, {S});
    // The last script entry repeats, so "done" reports Success three times while "busy" gives
    // Running, Running, None. At update 3 no child is Running and the parallel succeeds.
    AddLeaf(&parallel->GetObject(), "busy", journal, {R, R, N});   // None does not keep it running
    Replay(parallel, journal, {"done enter", "busy enter"},
           {{R, {"done update", "busy update"}}, {R, {"done update", "busy update"}}, {S, {"done update", "busy update"}}});
    // A finished child stays entered until the parallel itself is left, which is why both leave
    // lines appear only now.
    parallel->LeaveState();
    EXPECT_EQ(Take(journal), (Journal{"done leave", "busy leave"}));
}

TEST(RandomTaskTest, RunsTheChildDrawnAtEnterAndPassesItsResultOn) {
    Journal journal;
    auto* random = MakeRoot<RandomTask>();
    for (const char* name : {"c0", "c1", "c2"}) AddLeaf(&random->GetObject(), name, journal, {N, R, S});
    // Each entry enters exactly one child, that child alone is updated and
    // left, and its results are the task's; over many draws every child is
    // drawn about equally often.
    std::map<std::string, int> drawn;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        engine::Random::Seed(seed);
        random->EnterState();
        const Journal entered = Take(journal);
        ASSERT_EQ(entered.size(), 1u) << "seed " << seed;
        const std::string chosen = entered[0].substr(0, entered[0].find(' '));
        ASSERT_EQ(entered[0], chosen + " enter");
        if (drawn[chosen]++ == 0) {
            Updates(random, journal, {{N, {chosen + " update"}}, {R, {chosen + " update"}}, {S, {chosen + " update"}}});
        }
        random->LeaveState();
        EXPECT_EQ(Take(journal), (Journal{chosen + " leave"})) << "seed " << seed;
    }
    ASSERT_EQ(drawn.size(), 3u);
    for (const auto& [child, count] : drawn) {
        EXPECT_GT(count, 70) << child;
        EXPECT_LT(count, 130) << child;
    }
}

TEST(RepeatWhileTaskTest, ReentersTheRepeatWhileTheWatchedTaskRuns) {
    Journal journal;
    auto* parallel = MakeRoot<ParallelTask>();
    ScriptedTask* music = AddLeaf(&parallel->GetObject(), "music", journal, {R, R, S});
    // Added after the music, so the parallel updates it second and it sees the music's result from
    // the same update. Blink is entered in updates 1 and 2; in update 3 the music has just
    // succeeded, so blink is not entered.
    auto* repeat = testing_tasks::AddChild<RepeatWhileTask>(&parallel->GetObject(), "repeat");
    ScriptedTask* blink = AddLeaf(&repeat->GetObject(), "blink", journal, {R});
    repeat->m_While = music;
    repeat->m_Repeat = blink;
    // Only enters: the blink is neither updated nor left by the repeat.
    Replay(parallel, journal, {"music enter"},
           {{R, {"music update", "blink enter"}}, {R, {"music update", "blink enter"}}, {S, {"music update"}}});
}

TEST(RepeatWhileTaskTest, SucceedsAtOnceBeforeTheWatchedTaskWasUpdated) {
    Journal journal;
    auto* repeat = MakeRoot<RepeatWhileTask>();
    ScriptedTask* watched = AddLeaf(&repeat->GetObject(), "watched", journal, {R});
    repeat->m_While = watched;
    repeat->m_Repeat = AddLeaf(&repeat->GetObject(), "blink", journal);
    // The watched task has not been updated, so it does not count as running and blink is not
    // entered.
    Replay(repeat, journal, {}, {{S, {}}});
    // The watched task is driven directly, since the repeat only reads its state. One update makes
    // it Running.
    watched->EnterState();
    (void)watched->UpdateState();
    // Drops the watched task's own enter and update lines, which would otherwise fail the "on
    // enter" check.
    Take(journal);
    Replay(repeat, journal, {}, {{R, {"blink enter"}}});
}

} // namespace
} // namespace Veskor::Framework
