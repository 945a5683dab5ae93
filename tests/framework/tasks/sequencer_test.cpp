// The sequencer: a sequence that plays itself, frame by frame.
#include "framework/flow/tasks/sequencer.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/framework/tasks/scripted_task.h"

namespace Veskor::Framework {
namespace {

using testing_tasks::AddLeaf;
using testing_tasks::Journal;
using testing_tasks::Take;

// Checks when a sequencer enters, advances and leaves its children as it is played, stopped,
// disabled and stepped through frames. The tests do not call UpdateState themselves, so an update
// line in the journal comes from a frame. Each test starts from a fresh sequencer with two leaves
// and reads progress from the journal and lastResult.
constexpr float kStep = 1.0f / 60.0f;

class SequencerTest : public testing::Test {
protected:
    void SetUp() override {
        m_Sequencer = engine::CreateObject("intro")->AddComponent<Sequencer>();
        // A needs two updates and B one, so a full run spends three frames on the children before
        // Success shows in the fourth.
        AddLeaf(&m_Sequencer->GetObject(), "A", m_Journal, {TaskResult::Running, TaskResult::Success});
        AddLeaf(&m_Sequencer->GetObject(), "B", m_Journal);
    }
    Sequencer* m_Sequencer = nullptr;
    // The leaves keep a pointer to this journal, so it lives in the fixture rather than in SetUp.
    Journal m_Journal;
};

TEST_F(SequencerTest, WithoutAutoUpdateItIsNeverUpdatedByItself) {
    m_Sequencer->Play();
    for (int i = 0; i < 3; ++i) engine::StepFrame(kStep);
    EXPECT_EQ(Take(m_Journal), (Journal{"A enter"}));
    EXPECT_EQ(m_Sequencer->lastResult(), TaskResult::None);
}

TEST_F(SequencerTest, AutoUpdatingItRunsEachFrameAndKeepsReportingSuccess) {
    m_Sequencer->setAutoUpdate(true);
    engine::StepFrame(kStep);
    EXPECT_TRUE(Take(m_Journal).empty());   // not playing yet
    m_Sequencer->Play();
    const std::vector<Journal> frames{{"A update"}, {"A update", "A leave", "B enter"}, {"B update", "B leave"}, {}, {}};
    const std::vector<TaskResult> results{TaskResult::Running, TaskResult::Running, TaskResult::Running,
                                          TaskResult::Success, TaskResult::Success};
    // Taken before a frame has run: Play itself enters the first child.
    EXPECT_EQ(Take(m_Journal), (Journal{"A enter"}));
    for (size_t i = 0; i < frames.size(); ++i) {
        engine::StepFrame(kStep);
        EXPECT_EQ(Take(m_Journal), frames[i]) << "frame " << i + 1;
        EXPECT_EQ(m_Sequencer->lastResult(), results[i]) << "frame " << i + 1;
    }
}

TEST_F(SequencerTest, StopAndDisablingLeaveIt) {
    m_Sequencer->setAutoUpdate(true);
    m_Sequencer->Play();
    engine::StepFrame(kStep);
    // Stop leaves the child that is open, here A after its first Running, and later frames do
    // nothing.
    m_Sequencer->Stop();
    EXPECT_EQ(Take(m_Journal), (Journal{"A enter", "A update", "A leave"}));
    engine::StepFrame(kStep);
    EXPECT_TRUE(Take(m_Journal).empty());
    EXPECT_FALSE(m_Sequencer->isInState());

    // Playing again restarts at A with its script rewound, so one frame leaves it Running and
    // still open for the disabling to close.
    m_Sequencer->Play();
    engine::StepFrame(kStep);
    m_Sequencer->SetEnabled(false);   // auto-updating: leaves and stops
    EXPECT_EQ(Take(m_Journal), (Journal{"A enter", "A update", "A leave"}));
    // Enabling does not resume the run; another Play is needed.
    m_Sequencer->SetEnabled(true);
    engine::StepFrame(kStep);
    EXPECT_TRUE(Take(m_Journal).empty());   // stays stopped

    m_Sequencer->setAutoUpdate(false);
    m_Sequencer->Play();
    // No "A leave" is expected here, unlike the auto-updating case above.
    m_Sequencer->SetEnabled(false);   // without auto update it stays entered
    EXPECT_EQ(Take(m_Journal), (Journal{"A enter"}));
    EXPECT_TRUE(m_Sequencer->isInState());
}

} // namespace
} // namespace Veskor::Framework
