// The component state machine, replayed update by update.
#include "framework/flow/statemachine/state_machine.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "framework/flow/statemachine/null_state.h"

namespace Veskor::Framework {
namespace {

using Journal = std::vector<std::string>;
using Result = StateMachine::UpdateResult;

// Replays a StateMachine one frame at a time with states that return scripted results and write
// each callback to a shared journal. In a frame the active state is updated, its result selects a
// list of transitions, and the first target that can be entered takes over; otherwise the
// permanent states get their chance. A target entered this way waits for the next frame before its
// first update, while the default state is entered and updated in the same frame. Most tests do
// not call Initialize, which is why "init" is missing from their journals.
class ScriptedState : public StateMachine::AbstractState {
public:
    std::vector<Result> script{Result::Running};   // results since the last enter; the last repeats
    bool canEnter = true;
    Journal* journal = nullptr;

protected:
    void OnInitialize() override { Write("init"); }
    void OnEnterState() override {
        // A state entered again starts its script from the beginning.
        m_Step = 0;
        Write("enter");
    }
    bool OnCanEnterState() override { return canEnter; }
    void OnLeaveState() override { Write("leave"); }
    Result OnUpdateState() override {
        Write("update");
        // Past the end the last entry repeats: {Running, Success} gives Running, Success, Success
        // and so on. The script must not be empty, because size() - 1 would then wrap around and
        // the index would be out of range.
        return script[std::min(m_Step++, script.size() - 1)];
    }

private:
    void Write(const char* _what) {
        // Nothing is written until a journal is attached. The name is that of the object, so a
        // state placed on the machine's own object writes as "machine".
        if (journal != nullptr) journal->push_back(Name() + " " + _what);
    }
    size_t m_Step = 0;
};

class StateMachineTest : public testing::Test {
protected:
    void SetUp() override { m_Machine = engine::CreateObject("machine")->AddComponent<StateMachine>(); }

    // The state goes on a new object below the machine, or below _parent, where Initialize can
    // find it. The journal is attached after the component exists, so callbacks made while adding
    // it would not be recorded.
    ScriptedState* AddState(const std::string& _name, std::vector<Result> _script = {Result::Running},
                            engine::Object* _parent = nullptr) {
        engine::Object* parent = _parent ? _parent : &m_Machine->GetObject();
        auto* state = engine::CreateObject(_name, &parent->GetTransform())->AddComponent<ScriptedState>();
        state->script = std::move(_script);
        state->journal = &m_Journal;
        return state;
    }
    // One frame: the owner's ManagedUpdate; what it did, in order.
    Journal Frame() {
        // The clock moves before the machine runs, so a state entered in the first frame sees a
        // time later than 0.
        engine::StepFrame(0.25f);
        m_Machine->ManagedUpdate();
        Journal taken;
        taken.swap(m_Journal);
        return taken;
    }
    static void Link(std::vector<StateMachine::Transition>& _list, StateMachine::AbstractState* _target) {
        // A null target is accepted on purpose, for the test of transitions that lead nowhere.
        _list.push_back({"to " + (_target ? _target->Name() : std::string("nothing")), _target});
    }

    StateMachine* m_Machine = nullptr;
    Journal m_Journal;
};

TEST_F(StateMachineTest, TheFirstUpdateEntersTheDefaultAndUpdatesIt) {
    ScriptedState* idle = AddState("idle", {Result::Running, Result::Success});
    ScriptedState* walk = AddState("walk");
    m_Machine->m_DefaultState = idle;
    Link(idle->m_SuccessTransitions, walk);

    EXPECT_EQ(Frame(), (Journal{"idle enter", "idle update"}));
    // The change happens at the end of the frame: "walk" is entered now and gets its first update
    // in the next one.
    EXPECT_EQ(Frame(), (Journal{"idle update", "idle leave", "walk enter"}));
    EXPECT_EQ(m_Machine->activeState(), walk);
    EXPECT_EQ(m_Machine->previousState(), idle);
    EXPECT_EQ(Frame(), (Journal{"walk update"}));
}

TEST_F(StateMachineTest, TheResultPicksTheTransitionList) {
    struct Case {
        Result result;
        const char* taken;   // the target entered, or "" when the state stays
    };
    for (const Case& c : {Case{Result::Running, "on running"}, Case{Result::Success, "on success"},
                          Case{Result::Failure, "on failure"}, Case{Result::None, ""}}) {
        // Each case needs a fresh machine. The reset removes the old world, so SetUp must follow
        // at once to replace m_Machine, and the journal is already empty because Frame took it.
        engine::ResetWorld();
        SetUp();
        ScriptedState* start = AddState("start", {c.result});
        m_Machine->m_DefaultState = start;
        // All three lists are filled in every case, so taking the wrong one would show in the
        // journal as the wrong target.
        Link(start->m_RunningTransitions, AddState("on running"));
        Link(start->m_SuccessTransitions, AddState("on success"));
        Link(start->m_FailureTransitions, AddState("on failure"));
        Journal expected{"start enter", "start update"};
        if (*c.taken != '\0') {
            expected.push_back("start leave");
            expected.push_back(std::string(c.taken) + " enter");
        }
        EXPECT_EQ(Frame(), expected) << static_cast<int>(c.result);
    }
}

TEST_F(StateMachineTest, TheFirstTargetThatCanEnterWinsAndASelfTransitionReenters) {
    ScriptedState* loop = AddState("loop", {Result::Success});
    ScriptedState* closed = AddState("closed");
    closed->canEnter = false;
    ScriptedState* disabled = AddState("disabled");
    // The three unusable targets fail for different reasons: by their own refusal, by a disabled
    // component, and by an inactive parent above an object that is itself active.
    disabled->SetEnabled(false);
    engine::Object* hidden = engine::CreateObject("hidden", &m_Machine->GetTransform());
    hidden->SetActive(false);
    ScriptedState* underHidden = AddState("under hidden", {Result::Running}, hidden);   // inactive in the hierarchy
    m_Machine->m_DefaultState = loop;
    // `loop` comes last, so it is reached just when all three before it have been passed over.
    for (auto* target : {static_cast<StateMachine::AbstractState*>(closed), static_cast<StateMachine::AbstractState*>(disabled),
                         static_cast<StateMachine::AbstractState*>(underHidden), static_cast<StateMachine::AbstractState*>(loop)}) {
        Link(loop->m_SuccessTransitions, target);
    }

    EXPECT_EQ(Frame(), (Journal{"loop enter", "loop update", "loop leave", "loop enter"}));
    EXPECT_EQ(m_Machine->activeState(), loop);
}

TEST_F(StateMachineTest, AStateThatCannotMoveOnStaysUntilAPermanentStateTakesOver) {
    ScriptedState* waiting = AddState("waiting", {Result::Success});
    ScriptedState* blocked = AddState("blocked");
    blocked->canEnter = false;
    ScriptedState* alarm = AddState("alarm");
    alarm->canEnter = false;
    m_Machine->m_DefaultState = waiting;
    Link(waiting->m_SuccessTransitions, blocked);
    // "waiting" comes first in the list, so it would be tried first in each frame if the active
    // state were not left out.
    m_Machine->m_PermanentStates = {waiting, alarm};   // the active one is never re-entered

    // The one transition leads to a state that refuses, and "alarm" refuses too, so "waiting"
    // stays active without being left and entered again.
    EXPECT_EQ(Frame(), (Journal{"waiting enter", "waiting update"}));
    EXPECT_EQ(Frame(), (Journal{"waiting update"}));
    alarm->canEnter = true;
    EXPECT_EQ(Frame(), (Journal{"waiting update", "waiting leave", "alarm enter"}));
    // Now "waiting", first of the permanent states and not active, takes over in turn.
    EXPECT_EQ(Frame(), (Journal{"alarm update", "alarm leave", "waiting enter"}));
}

TEST_F(StateMachineTest, ANoneResultStillLetsAPermanentStateTakeOver) {
    ScriptedState* quiet = AddState("quiet", {Result::None});
    ScriptedState* other = AddState("other");
    m_Machine->m_DefaultState = quiet;
    // This transition must stay unused: None is not treated as Running. It skips the transitions
    // but not the check of the permanent states that follows.
    Link(quiet->m_RunningTransitions, AddState("unused"));
    m_Machine->m_PermanentStates = {other};
    EXPECT_EQ(Frame(), (Journal{"quiet enter", "quiet update", "quiet leave", "other enter"}));
}

TEST_F(StateMachineTest, ANullStateDefaultMovesOnAtOnceAndIsNeverEnteredAgain) {
    auto* null = engine::CreateObject("null", &m_Machine->GetTransform())->AddComponent<NullState>();
    ScriptedState* first = AddState("first", {Result::Success});
    m_Machine->m_DefaultState = null;
    Link(null->m_SuccessTransitions, first);
    Link(first->m_SuccessTransitions, null);
    m_Machine->m_PermanentStates = {null};

    // The null state is passed through within the frame and leaves no trace in the journal.
    // "first" counts as the target of a transition and so is not updated yet.
    EXPECT_EQ(Frame(), (Journal{"first enter"}));
    // Both ways back are closed: the null state refuses as a transition target and as a permanent
    // state, so "first" stays active.
    EXPECT_EQ(Frame(), (Journal{"first update"}));
    EXPECT_EQ(m_Machine->activeState(), first);
}

TEST_F(StateMachineTest, InitializeCollectsEveryStateBelowInHierarchyOrder) {
    ScriptedState* a = AddState("a");
    engine::Object* group = engine::CreateObject("group", &m_Machine->GetTransform());
    // An inactive object does not hide its states from the collection; "b" below is found like the
    // others.
    group->SetActive(false);
    ScriptedState* b = AddState("b", {Result::Running}, group);
    ScriptedState* c = AddState("c");
    // Added last but expected first, which shows that the order follows the hierarchy and not the
    // time of creation.
    auto* own = m_Machine->GetObject().AddComponent<ScriptedState>();   // on the machine's object: first
    own->journal = &m_Journal;

    m_Machine->Initialize();
    ASSERT_EQ(m_Machine->stateCount(), 4);
    EXPECT_EQ(m_Machine->GetState(0), own);
    EXPECT_EQ(m_Machine->GetState(1), a);
    EXPECT_EQ(m_Machine->GetState(2), b);
    EXPECT_EQ(m_Machine->GetState(3), c);
    // An index past the end answers null.
    EXPECT_EQ(m_Machine->GetState(4), nullptr);
    EXPECT_EQ(m_Journal, (Journal{"machine init", "a init", "b init", "c init"}));

    // Existing entries are kept, so a second call lists each of the four states twice.
    m_Machine->Initialize();   // appends again
    EXPECT_EQ(m_Machine->stateCount(), 8);
}

TEST_F(StateMachineTest, StateTimesFollowGameAndRealTime) {
    ScriptedState* idle = AddState("idle", {Result::Running, Result::Success});
    ScriptedState* walk = AddState("walk");
    m_Machine->m_DefaultState = idle;
    Link(idle->m_SuccessTransitions, walk);
    engine::Time::SetTimeScale(0.5f);

    Frame();   // game time 0.125, real time 0.25: idle enters and runs one frame
    EXPECT_FLOAT_EQ(idle->enterStateTime(), 0.125f);
    EXPECT_FLOAT_EQ(idle->enterStateUnscaledTime(), 0.25f);
    // The state was entered at 0.125 and the clock still stands there, yet the elapsed time is
    // already one frame: it is added by the update, not taken as a difference from the entry time.
    EXPECT_FLOAT_EQ(idle->elapsedStateTime(), 0.125f);
    EXPECT_FLOAT_EQ(idle->elapsedStateUnscaledTime(), 0.25f);
    Frame();   // idle succeeds and is left at game time 0.25
    EXPECT_FLOAT_EQ(idle->leaveStateTime(), 0.25f);
    EXPECT_FLOAT_EQ(walk->enterStateUnscaledTime(), 0.5f);
    // "walk" was entered after this frame's update, so it has run for no time yet.
    EXPECT_EQ(walk->elapsedStateTime(), 0.0f);
}

TEST_F(StateMachineTest, UsageErrorsDoNothingAndLogOnce) {
    EXPECT_EQ(Frame(), Journal{});   // no default state
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_EQ(m_Machine->activeState(), nullptr);
    // Two frames without a default state give one warning, not one per frame.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(engine::Log::Contains("StateMachine: 'machine' has no default state; nothing runs"));

    ScriptedState* start = AddState("start", {Result::Success});
    ScriptedState* next = AddState("next");
    m_Machine->m_DefaultState = start;
    // The null target comes first, so the machine has to step over it to reach "next".
    Link(start->m_SuccessTransitions, nullptr);
    Link(start->m_SuccessTransitions, next);
    EXPECT_EQ(Frame(), (Journal{"start enter", "start update", "start leave", "next enter"}));
    // A switch requested from outside takes effect in the next frame, and there the state is
    // entered and updated at once, unlike the target of a transition.
    m_Machine->SwitchState(start);
    EXPECT_EQ(Frame(), (Journal{"next leave", "start enter", "start update", "start leave", "next enter"}));
    // The null transition has been met twice by now but adds one warning, on top of the one about
    // the missing default state.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(engine::Log::Contains("StateMachine: 'machine' has a transition without a target state; it is skipped"));
}

} // namespace
} // namespace Veskor::Framework
