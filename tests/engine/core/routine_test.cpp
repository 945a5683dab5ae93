// Routine timing rules: what resumes when, and what ends a routine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace {

// Pins down the point in a frame at which a waiting routine resumes, and what ends it. The
// routines below write marks into one trace, next to the marks of Update and LateUpdate, so a test
// can compare order and frame number in a single list. The fixture creates a Runner and uses up
// frame 1; a test then starts a routine, steps frames of 0.1 s and reads the trace. Other tests
// check stopping, destruction, exceptions and waiting for a scene load.
class Runner : public engine::Component {
public:
    std::vector<std::string> trace;

    void Update() override { trace.push_back("Update" + std::to_string(engine::Time::FrameCount())); }
    void LateUpdate() override { trace.push_back("Late" + std::to_string(engine::Time::FrameCount())); }

    // The frame number is appended to the text, so "after2" says both what ran and that it ran in
    // frame 2.
    void Mark(const std::string& what) { trace.push_back(what + std::to_string(engine::Time::FrameCount())); }

    engine::Routine WaitFrame() {
        Mark("before");
        co_await engine::NextFrame{};
        Mark("after");
    }
    engine::Routine WaitZero() {
        Mark("a");
        co_await engine::Seconds{0.0f};
        // The predicate is already true when the wait begins, so this wait, like the one of zero
        // seconds, must not suspend the routine.
        co_await engine::Until{[] { return true; }};
        Mark("b");
    }
    engine::Routine Inner() {
        co_await engine::NextFrame{};
        Mark("inner-end");
    }
    engine::Routine Outer() {
        co_await Inner();
        Mark("outer-resumed");
    }
    engine::Routine WaitSeconds(float s) {
        co_await engine::Seconds{s};
        Mark("seconds");
    }
    engine::Routine WaitReal(float s) {
        co_await engine::RealSeconds{s};
        Mark("real");
    }
    engine::Routine WaitEnd() {
        co_await engine::EndOfFrame{};
        Mark("end");
    }
    engine::Routine Forever() {
        // Has no end of its own; it runs until it is stopped or its component is destroyed.
        for (;;) {
            co_await engine::NextFrame{};
            Mark("tick");
        }
    }
    engine::Routine StopsItself() {
        co_await engine::NextFrame{};
        StopAllRoutines();
        Mark("after-stop");     // the current frame finishes; no further resumption
        co_await engine::NextFrame{};
        Mark("never");
    }
    engine::Routine Throws() {
        co_await engine::NextFrame{};
        throw std::runtime_error("boom");
    }
    engine::Routine AwaitsLoad(std::shared_ptr<engine::SceneLoad> op) {
        co_await engine::Await(op);
        Mark("loaded");
    }
};

class RoutineTest : public testing::Test {
protected:
    void SetUp() override {
        runner = engine::CreateObject("runner")->AddComponent<Runner>();
        Frame();                  // frame 1: Start
        // Drops the marks of frame 1, so each test starts with an empty trace and its first
        // Frame() is frame 2.
        runner->trace.clear();
    }
    static void Frame() { engine::StepFrame(0.1f); }
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceAndResumesAfterNextUpdate) {
    runner->StartRoutine(runner->WaitFrame());
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"before1"}));
    Frame();
    // The resumption falls between Update and LateUpdate of the same frame.
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"before1", "Update2", "after2", "Late2"}));
}

TEST_F(RoutineTest, SatisfiedWaitsCostNoFrame) {
    runner->StartRoutine(runner->WaitZero());
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"a1", "b1"}));
    // The routine ran to its end inside StartRoutine, so nothing is left to count.
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, OuterResumesInTheFrameTheInnerEnds) {
    runner->StartRoutine(runner->Outer());
    Frame();
    // Both marks carry frame 2: the end of the inner routine resumes the outer one at once,
    // without costing another frame.
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"Update2", "inner-end2", "outer-resumed2", "Late2"}));
}

TEST_F(RoutineTest, SecondsFollowScaledTimeAndRealSecondsDoNot) {
    engine::Time::SetTimeScale(0.5f);
    // 0.27 lies between two steps, so rounding cannot shift the result. Counting from frame 2,
    // real time reaches 0.3 in frame 4, while scaled time is 0.25 in frame 6 and 0.30 in frame 7.
    runner->StartRoutine(runner->WaitSeconds(0.27f));  // 0.05 scaled per frame
    runner->StartRoutine(runner->WaitReal(0.27f));     // 0.1 real per frame
    for (int i = 0; i < 8; ++i) Frame();
    std::vector<std::string> marks;
    for (auto& t : runner->trace) {
        // rfind with position 0 is a prefix test; it leaves out the Update and Late marks.
        if (t.rfind("seconds", 0) == 0 || t.rfind("real", 0) == 0) marks.push_back(t);
    }
    EXPECT_EQ(marks, (std::vector<std::string>{"real4", "seconds7"}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterTheGuiPass) {
    runner->StartRoutine(runner->WaitEnd());
    EXPECT_EQ(runner->trace.size(), 0u);
    Frame();
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"Update2", "Late2", "end2"}));
}

TEST_F(RoutineTest, StopRoutineAndDestroyEndRoutines) {
    engine::RoutineHandle h = runner->StartRoutine(runner->Forever());
    Frame();
    runner->StopRoutine(h);
    Frame();
    // One tick before the stop and none after it: the handle ends a routine that is suspended in a
    // wait.
    EXPECT_EQ(std::count(runner->trace.begin(), runner->trace.end(), "tick2"), 1);
    EXPECT_EQ(std::count(runner->trace.begin(), runner->trace.end(), "tick3"), 0);

    runner->StartRoutine(runner->Forever());
    // The runner goes away with its object, so its trace must not be read after the next frame.
    engine::Destroy(&runner->GetObject());
    Frame();   // destroyed at the end of this frame
    Frame();   // nothing left to resume; ASan would see a use after free
    SUCCEED();
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    runner->StartRoutine(runner->StopsItself());
    Frame();
    // Gives the second wait its chance: a routine that was still alive would write "never3" here.
    Frame();
    EXPECT_NE(std::find(runner->trace.begin(), runner->trace.end(), "after-stop2"), runner->trace.end());
    EXPECT_EQ(std::find(runner->trace.begin(), runner->trace.end(), "never3"), runner->trace.end());
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithAnErrorLine) {
    runner->StartRoutine(runner->Throws());
    Frame();
    // The exception does not leave Frame(); its text arrives in the log at error level instead.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "boom"));
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, AwaitingASceneLoadResumesWhenItCompletes) {
    engine::RegisterScene(3, "extra", [] { engine::CreateObject("extra-object"); });
    // Additive, because a single load would replace the scene contents and take the runner with
    // them.
    auto op = engine::LoadScene("extra", engine::LoadSceneMode::Additive);
    runner->StartRoutine(runner->AwaitsLoad(op));
    Frame();
    EXPECT_NE(engine::Find("extra-object"), nullptr);
    // The load and the resumption share frame 2, so a waiting routine can use the new objects in
    // the frame they appear.
    EXPECT_NE(std::find(runner->trace.begin(), runner->trace.end(), "loaded2"), runner->trace.end());
}

} // namespace
