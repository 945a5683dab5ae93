// The task base: its drivers, its timers and how a composite finds its children.
#include "framework/flow/tasks/abstract_task.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "tests/framework/tasks/scripted_task.h"

namespace Veskor::Framework {
namespace {

using testing_tasks::AddChild;
using testing_tasks::AddLeaf;
using testing_tasks::Journal;
using testing_tasks::ScriptedTask;

// A quarter of a second and its half are exact in binary, so the expected times carry no rounding
// error.
constexpr float kStep = 0.25f;

TEST(AbstractTaskTest, TimersCountFromTheEnterAndExcludeTheCurrentFrameDuringUpdate) {
    // Half speed makes game time and real time differ, so a timer that reads the wrong clock
    // fails.
    engine::Time::SetTimeScale(0.5f);
    engine::StepFrame(kStep);   // game time 0.125, real time 0.25
    auto* task = engine::CreateObject("task")->AddComponent<ScriptedTask>();
    task->script = {TaskResult::Running};
    EXPECT_EQ(task->lastResult(), TaskResult::None);

    task->EnterState();
    EXPECT_TRUE(task->isInState());
    EXPECT_FLOAT_EQ(task->enterStateTime(), 0.125f);
    EXPECT_FLOAT_EQ(task->enterStateUnscaledTime(), 0.25f);   // real time, whatever the scale

    engine::StepFrame(kStep);
    EXPECT_EQ(task->UpdateState(), TaskResult::Running);
    EXPECT_EQ(task->lastResult(), TaskResult::Running);
    // The task was entered at game time 0.125 and it is now 0.25. Inside the update this frame's
    // 0.125 is left out, giving 0; after the update the same timer reads 0.125.
    EXPECT_FLOAT_EQ(task->elapsedSeenInUpdate, 0.0f);   // this frame not yet counted
    EXPECT_FLOAT_EQ(task->elapsedStateTime(), 0.125f);
    EXPECT_FLOAT_EQ(task->elapsedStateUnscaledTime(), 0.25f);

    engine::StepFrame(kStep);
    (void)task->UpdateState();
    // Game time is 0.375, so 0.25 has passed since the enter; less the current frame, the update
    // sees 0.125.
    EXPECT_FLOAT_EQ(task->elapsedSeenInUpdate, 0.125f);
    EXPECT_FLOAT_EQ(task->elapsedStateTime(), 0.25f);

    task->LeaveState();
    EXPECT_FALSE(task->isInState());
}

TEST(AbstractTaskTest, DriversDoNotGuardAgainstRepeats) {
    Journal journal;
    engine::Object* root = engine::CreateObject("root");
    ScriptedTask* task = AddLeaf(root, "t", journal, {TaskResult::Running});

    engine::StepFrame(kStep);   // Start initialises
    EXPECT_EQ(task->initializeCount, 1);
    task->EnterState();
    engine::StepFrame(kStep);
    (void)task->UpdateState();
    EXPECT_GT(task->elapsedStateTime(), 0.0f);
    task->EnterState();   // entering again restarts
    EXPECT_EQ(task->elapsedStateTime(), 0.0f);
    task->LeaveState();
    task->LeaveState();
    // The second enter arrives without a leave in between and both leaves reach the task, so
    // pairing the calls is up to the caller. Initialisation does not repeat.
    EXPECT_EQ(journal, (Journal{"t enter", "t update", "t enter", "t leave", "t leave"}));
    EXPECT_EQ(task->initializeCount, 1);
}

TEST(AbstractTaskTest, EnteringInitialisesOnceWhenTheComponentHasNotStarted) {
    auto* task = engine::CreateObject("task")->AddComponent<ScriptedTask>();
    // Entering before Start has run must initialise the task itself, and neither the second enter
    // nor the later Start may do it again.
    task->EnterState();
    task->EnterState();
    engine::StepFrame(kStep);   // Start comes later and finds it initialised
    EXPECT_EQ(task->initializeCount, 1);
}

// Exposes the child scan.
class ScanningTask : public AbstractTask {
public:
    // Starts with an empty list, so the result holds what one scan found, in the order it was
    // found.
    std::vector<TaskRef> Scan() const {
        std::vector<TaskRef> list;
        GetChildTasks(list);
        return list;
    }

protected:
    TaskResult OnUpdate() override { return TaskResult::Success; }
};

TEST(AbstractTaskTest, ChildTasksAreTheFirstEnabledTaskOfEachDirectChildActiveByItself) {
    Journal journal;
    engine::Object* root = engine::CreateObject("root");
    auto* scanner = root->AddComponent<ScanningTask>();
    ScriptedTask* first = AddLeaf(root, "first", journal);
    AddLeaf(root, "inactive", journal)->GetObject().SetActive(false);
    ScriptedTask* disabledFirst = AddLeaf(root, "disabled first", journal);
    disabledFirst->SetEnabled(false);
    // The disabled first task rules out the whole child; the scan does not move on to the next
    // task on the same object.
    disabledFirst->GetObject().AddComponent<ScriptedTask>();   // a second, enabled task does not count
    engine::CreateObject("no task", &root->GetTransform());
    ScriptedTask* withGrandchild = AddLeaf(root, "last", journal);
    // The grandchild must not be listed, since the scan stops at direct children.
    AddLeaf(&withGrandchild->GetObject(), "grandchild", journal);

    std::vector<TaskRef> expected{first, withGrandchild};
    EXPECT_EQ(scanner->Scan(), expected);

    // Children count when active by themselves, whatever their parents.
    root->SetActive(false);
    // Deactivating the root leaves the children's own flags as they were, so the scan finds the
    // same two tasks.
    EXPECT_EQ(scanner->Scan(), expected);
}

} // namespace
} // namespace Veskor::Framework
