// The callback state machine, update by update.
#include "framework/flow/statemachine/state_handler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Veskor::Framework {
namespace {

using Journal = std::vector<std::string>;

// Records every callback of a StateHandler in one journal and compares it update by update, so
// both the calls and their order are checked. SwitchState merely notes a request; the next Update
// leaves the old state, enters the new one and runs its update callback. Tests that need a special
// leave callback register the state directly on the handler. Time matters to just two of the
// tests, and those step the engine before updating.
class StateHandlerTest : public testing::Test {
protected:
    // A state whose callbacks write "<name> enter/leave/update".
    void Add(const std::string& _name, bool _withUpdate = true) {
        // The lambdas copy the name, because they run long after the parameter is gone. The
        // explicit Callback gives both branches of the conditional one type; with null the state
        // has no update callback at all.
        m_Handler.AddState(
            _name, [this, _name] { m_Journal.push_back(_name + " enter"); },
            [this, _name] { m_Journal.push_back(_name + " leave"); },
            _withUpdate ? StateHandler::Callback([this, _name] { m_Journal.push_back(_name + " update"); }) : nullptr);
    }
    // Swapping empties the journal, so each result holds what happened since the previous call and
    // nothing older.
    Journal Update() {
        m_Handler.Update();
        Journal taken;
        taken.swap(m_Journal);
        return taken;
    }
    [[nodiscard]] std::string Active() const {
        return m_Handler.activeState() ? m_Handler.activeState()->stateName : "<none>";
    }

    StateHandler m_Handler;
    Journal m_Journal;
};

TEST_F(StateHandlerTest, ASwitchTakesEffectInTheNextUpdate) {
    Add("idle");
    Add("walk");
    // With no active state and no request an update does nothing.
    EXPECT_EQ(Update(), Journal{});
    m_Handler.SwitchState("IDLE");   // names compare without case
    EXPECT_EQ(Active(), "<none>");
    EXPECT_EQ(Update(), (Journal{"idle enter", "idle update"}));
    EXPECT_EQ(Update(), (Journal{"idle update"}));
    m_Handler.SwitchState("walk");
    EXPECT_EQ(Update(), (Journal{"idle leave", "walk enter", "walk update"}));
    m_Handler.SwitchState("walk");   // into itself: left and entered again
    EXPECT_EQ(Update(), (Journal{"walk leave", "walk enter", "walk update"}));
}

TEST_F(StateHandlerTest, OnlyTheLastRequestBeforeAnUpdateCounts) {
    Add("idle");
    Add("walk");
    Add("run");
    m_Handler.SwitchState("idle");
    Update();
    m_Handler.SwitchState("walk");
    // Replaces the request for "walk", which is therefore neither entered nor left.
    m_Handler.SwitchState("run");
    EXPECT_EQ(Update(), (Journal{"idle leave", "run enter", "run update"}));

    m_Handler.SwitchState("walk");
    // An unknown name does not leave the earlier request standing: "walk" is dropped too, and
    // "run" goes on without being left or entered again.
    m_Handler.SwitchState("swim");   // no such state: nothing is pending any more
    EXPECT_EQ(Update(), (Journal{"run update"}));
    EXPECT_EQ(Active(), "run");
}

TEST_F(StateHandlerTest, ALeaveCallbackDecidesTheSwitchTaken) {
    Add("walk");
    Add("run");
    // The request made while leaving replaces the one that caused the leave. The handler therefore
    // looks up its target after the leave callback, and "walk" is skipped. "idle" writes nothing
    // to the journal.
    m_Handler.AddState("idle", nullptr, [this] { m_Handler.SwitchState("run"); }, nullptr);
    m_Handler.SwitchState("idle");
    Update();
    m_Handler.SwitchState("walk");
    EXPECT_EQ(Update(), (Journal{"run enter", "run update"}));
}

TEST_F(StateHandlerTest, ALeaveCallbackThatCancelsTheSwitchKeepsTheStateAndLogs) {
    Add("walk");
    // The unknown name clears the pending request in the middle of the switch. The leave callback
    // has run by then, but with no target the state stays active, is not entered again and still
    // gets its update.
    m_Handler.AddState("stubborn", nullptr, [this] { m_Handler.SwitchState("nowhere"); },
                       [this] { m_Journal.push_back("stubborn update"); });
    m_Handler.SwitchState("stubborn");
    Update();
    // Moves the clock so that the state has some time on it; a restart in the last update would be
    // visible as 0.
    engine::StepFrame(0.5f);
    Update();
    m_Handler.SwitchState("walk");
    EXPECT_EQ(Update(), (Journal{"stubborn update"}));
    EXPECT_EQ(Active(), "stubborn");
    EXPECT_GT(m_Handler.stateTime(), 0.0f);   // not restarted
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning,
                                      "StateHandler: leaving 'stubborn' cancelled the switch; the state stays active"));
}

TEST_F(StateHandlerTest, StateTimesAdvanceOnlyWithAnUpdateCallback) {
    Add("timed");
    Add("still", /*_withUpdate=*/false);
    engine::Time::SetTimeScale(0.5f);
    m_Handler.SwitchState("timed");
    // Four frames of 0.25 s make 1 s of real time and, at half speed, 0.5 s of game time. The
    // update that enters the state already counts its own frame.
    for (int i = 0; i < 4; ++i) {
        engine::StepFrame(0.25f);
        Update();
    }
    EXPECT_FLOAT_EQ(m_Handler.stateTime(), 0.5f);
    EXPECT_FLOAT_EQ(m_Handler.unscaledStateTime(), 1.0f);

    // Entering resets both times, from 0.5 and 1. Without an update callback they then stay at 0
    // however many frames pass.
    m_Handler.SwitchState("still");
    for (int i = 0; i < 4; ++i) {
        engine::StepFrame(0.25f);
        Update();
    }
    EXPECT_EQ(m_Handler.stateTime(), 0.0f);
    EXPECT_EQ(m_Handler.unscaledStateTime(), 0.0f);
}

TEST_F(StateHandlerTest, FindStateAnswersTheFirstOfEqualNames) {
    Add("Twin");
    Add("twin");
    ASSERT_NE(m_Handler.FindState("TWIN"), nullptr);
    // States are searched in the order they were added, and each keeps the spelling it was
    // registered with.
    EXPECT_EQ(m_Handler.FindState("TWIN")->stateName, "Twin");
    EXPECT_EQ(m_Handler.FindState("triplet"), nullptr);
}

} // namespace
} // namespace Veskor::Framework
