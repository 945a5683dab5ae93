// Animators: parameters, transitions, cross-fades, state notifications,
// clip events and state info.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace {

using engine::AnimatorConditionMode;
using engine::MakeClip;

// Collects enter and exit notes in one static list, because the controllers create the Notes
// behaviours and the tests hold no pointer to them. A test usually builds a controller, adds
// transitions, hands it to an animator through Make and moves time on by calling Evaluate
// directly. It then compares the current state, the trace or the events its EventLog received. The
// list outlives a single test, so the fixture empties it in SetUp.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

class Notes : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& s) override {
        Trace().push_back("enter " + s.name);
    }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& s) override {
        Trace().push_back("exit " + s.name);
    }
};

// Records the clip events its object receives, with the event's text.
class EventLog : public engine::Component {
public:
    // Registers for one message; others are not recorded. The handler copies the message name, as
    // the string passed in may be gone when an event arrives, and any_cast throws if the argument
    // is not an AnimationEvent.
    void Listen(const std::string& message) {
        Receive(message, [this, message](const std::any& arg) {
            const auto& event = std::any_cast<const engine::AnimationEvent&>(arg);
            seen.push_back(message + ":" + event.stringParameter);
            last = event;
        });
    }
    // Matches whole entries of the form message:text, so "OnStep:1" does not count "OnStep:10".
    [[nodiscard]] int Count(const std::string& entry) const {
        return static_cast<int>(std::count(seen.begin(), seen.end(), entry));
    }
    std::vector<std::string> seen;
    engine::AnimationEvent last;
};

class AnimatorTest : public testing::Test {
protected:
    void SetUp() override { Trace().clear(); }

    // a (1 s, looping) and b (2 s), both noting enter and exit.
    std::shared_ptr<engine::AnimatorController> TwoStates() {
        // State a is added first and no default is named, so animators start in it. Tests reach
        // the states by position, a as states[0] and b as states[1], to add transitions before the
        // animator takes the controller.
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddInt("action").AddFloat("speed").AddBool("moving").AddTrigger("touch");
        c->AddState("a", MakeClip("a", 1.0f, true)).AddBehaviour<Notes>();
        c->AddState("b", MakeClip("b", 2.0f)).AddBehaviour<Notes>();
        return c;
    }

    // Puts the log and the animator on the same object, where clip events are delivered. The log
    // member follows the newest object, so after a second call it no longer shows the first one's
    // events. The controller is taken by value and moved on, so a caller that moves its own
    // pointer in leaves the animator as the only owner.
    engine::Animator* Make(engine::AnimatorControllerRef controller) {
        engine::Object* o = engine::CreateObject("animal");
        log = o->AddComponent<EventLog>();
        auto* animator = o->AddComponent<engine::Animator>();
        animator->SetController(std::move(controller));
        return animator;
    }

    static std::string Current(const engine::Animator* a) { return a->GetCurrentAnimatorStateInfo().name; }

    EventLog* log = nullptr;
};

TEST_F(AnimatorTest, ParametersWorkWhileDisabledAndRefuseWrongNamesAndTypes) {
    engine::Animator* a = Make(TwoStates());
    a->SetEnabled(false);
    a->SetInteger("action", 5);
    a->SetFloat("speed", 1.5f);
    a->SetBool("moving", true);
    a->SetTrigger("touch");
    EXPECT_EQ(a->GetInteger("action"), 5);
    EXPECT_FLOAT_EQ(a->GetFloat("speed"), 1.5f);
    EXPECT_TRUE(a->GetBool("moving"));
    EXPECT_TRUE(a->GetBool("touch"));
    a->ResetTrigger("touch");
    EXPECT_FALSE(a->GetBool("touch"));

    engine::Log::Clear();
    a->SetInteger("speed", 3);          // a float
    a->SetBool("missing", true);
    EXPECT_FLOAT_EQ(a->GetFloat("speed"), 1.5f);
    EXPECT_EQ(a->GetInteger("missing"), 0);
    // One warning each for the integer written to a float, the bool written to a missing name and
    // the integer read from a missing name. The valid GetFloat in between adds none.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 3);
    EXPECT_TRUE(engine::Log::Contains("no parameter \"missing\""));
}

TEST_F(AnimatorTest, ConditionModes) {
    // Each row sets one parameter and expects state b if the condition holds. Greater is strict,
    // so 5 against 5 stays in a, and If on an integer does not fire even at 1.
    const struct {
        AnimatorConditionMode mode;
        const char* parameter;
        float value;
        float threshold;
        bool fires;
    } kCases[] = {
        {AnimatorConditionMode::Equals, "action", 5, 5, true},
        {AnimatorConditionMode::Equals, "action", 4, 5, false},
        {AnimatorConditionMode::NotEqual, "action", 4, 5, true},
        {AnimatorConditionMode::Greater, "action", 5, 5, false},
        {AnimatorConditionMode::Greater, "speed", 0.6f, 0.5f, true},
        {AnimatorConditionMode::Less, "speed", 0.6f, 0.5f, false},
        {AnimatorConditionMode::Less, "action", -1, 0, true},
        {AnimatorConditionMode::If, "moving", 1, 0, true},
        {AnimatorConditionMode::If, "moving", 0, 0, false},
        {AnimatorConditionMode::IfNot, "moving", 0, 0, true},
        {AnimatorConditionMode::If, "touch", 1, 0, true},
        {AnimatorConditionMode::If, "action", 1, 0, false},    // not a bool
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.parameter) + " = " + std::to_string(c.value));
        engine::ResetWorld();
        auto controller = TwoStates();
        controller->states[0].AddTransition("b").When(c.mode, c.parameter, c.threshold);
        engine::Animator* a = Make(controller);
        const std::string p = c.parameter;
        if (p == "action") a->SetInteger(p, static_cast<int>(c.value));
        if (p == "speed") a->SetFloat(p, c.value);
        if (p == "moving") a->SetBool(p, c.value != 0);
        if (p == "touch" && c.value != 0) a->SetTrigger(p);
        // A step of zero is enough: it enters the default state and tests its transitions in the
        // same call.
        a->Evaluate(0.0f);
        EXPECT_EQ(Current(a), c.fires ? "b" : "a");
    }
}

TEST_F(AnimatorTest, DefaultStateTriggersAndExitTimes) {
    auto c = TwoStates();
    c->states[0].AddTransition("b").When(AnimatorConditionMode::If, "touch");
    c->states[1].AddTransition("a").ExitTime(1.0f);
    engine::Animator* a = Make(c);

    a->Evaluate(0.1f);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"enter a"}));
    a->SetTrigger("touch");
    a->Evaluate(0.1f);
    EXPECT_EQ(Current(a), "b");
    EXPECT_FALSE(a->GetBool("touch"));          // used up by the transition
    EXPECT_EQ(Trace(), (std::vector<std::string>{"enter a", "exit a", "enter b"}));

    // b lasts 2 s; in 0.1 s steps the summed time must still reach its end.
    for (int i = 0; i < 19; ++i) a->Evaluate(0.1f);
    // Nineteen steps make 1.9 s, a normalized time of 0.95, still short of the exit time 1.0. The
    // twentieth brings it to 2 s, and the transition back to a needs no condition beyond that.
    EXPECT_EQ(Current(a), "b");
    a->Evaluate(0.1f);
    EXPECT_EQ(Current(a), "a");
    a->Evaluate(0.1f);
    EXPECT_EQ(Current(a), "a");                 // no trigger left to fire again
}

TEST_F(AnimatorTest, CrossFadeEntersAtOnceAndExitsWhenDone) {
    engine::Animator* a = Make(TwoStates());
    a->Evaluate(0.0f);
    Trace().clear();

    a->CrossFade("b", 0.5f);
    EXPECT_FALSE(a->IsInTransition());          // takes effect at the next evaluation
    a->Evaluate(0.0f);
    EXPECT_TRUE(a->IsInTransition());
    EXPECT_EQ(Current(a), "a");
    EXPECT_EQ(a->GetNextAnimatorStateInfo().name, "b");
    EXPECT_EQ(Trace(), (std::vector<std::string>{"enter b"}));

    // The fade lasts 0.5 s: 0.3 leaves it running and 0.2 more ends it. State b has advanced all
    // along, so it stands at 0.5 / 2 = 0.25 and is not restarted.
    a->Evaluate(0.3f);
    EXPECT_TRUE(a->IsInTransition());
    a->Evaluate(0.2f);
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_EQ(Current(a), "b");
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-5f);   // 0.5 s of 2 s
    EXPECT_EQ(Trace(), (std::vector<std::string>{"enter b", "exit a"}));

    // A new cross-fade completes the one under way first.
    a->CrossFade("a", 1.0f);
    a->Evaluate(0.0f);
    // The fade from b to a is cut short: a becomes current at once, and b starts again as the next
    // state at half its length, the third argument.
    a->CrossFade("b", 1.0f, 0.5f);
    a->Evaluate(0.0f);
    EXPECT_EQ(Current(a), "a");
    EXPECT_EQ(a->GetNextAnimatorStateInfo().name, "b");
    EXPECT_NEAR(a->GetNextAnimatorStateInfo().normalizedTime, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, PlaySwitchesOnTheNextEvaluationAndRestarts) {
    engine::Animator* a = Make(TwoStates());
    a->Evaluate(0.5f);
    // The second argument is a normalized start, a quarter of b's 2 s. The request waits, so a
    // stays current until Evaluate runs, even with a step of zero.
    a->Play("b", 0.25f);
    EXPECT_EQ(Current(a), "a");
    a->Evaluate(0.0f);
    EXPECT_EQ(Current(a), "b");
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-5f);

    Trace().clear();
    // A state can also be named by the hash of its layer and name. Playing the current state is a
    // full restart: it is left and entered again, at time 0.
    a->Play(engine::StringToHash("Base Layer.b"));
    a->Evaluate(0.0f);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"exit b", "enter b"}));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f, 1e-5f);

    engine::Log::Clear();
    a->Play("nowhere");
    a->Evaluate(0.0f);
    EXPECT_EQ(Current(a), "b");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "no state \"nowhere\""));
}

TEST_F(AnimatorTest, ClipEventsAreDeliveredOncePerPass) {
    // The counts follow from steps times step length. 34 steps of 0.1 s pass 0.5, 1.5 and 2.5,
    // hence 3. With events at both ends, 25 steps reach 0, 1 and 2 for the start but only 1 and 2
    // for the end, hence 3 and 2. One step of 3 s covers three whole loops. A one-shot clip is
    // stepped on past its end without repeating the event there.
    const struct {
        const char* label;
        float length;
        bool loop;
        std::vector<float> times;       // event times; the event's text is its index
        float step;
        int steps;
        std::vector<int> expected;      // deliveries per event
    } kCases[] = {
        {"at the end of a one-shot clip", 2.0f, false, {2.0f}, 0.25f, 12, {1}},
        {"at the end, frame times that do not add up exactly", 1.0f, false, {1.0f}, 1.0f / 60.0f, 90, {1}},
        {"at the start of a one-shot clip", 1.0f, false, {0.0f}, 0.1f, 20, {1}},
        {"middle of a looping clip", 1.0f, true, {0.5f}, 0.1f, 34, {3}},
        {"start and end of a looping clip", 1.0f, true, {0.0f, 1.0f}, 0.1f, 25, {3, 2}},
        {"several loops in one step", 1.0f, true, {0.25f, 0.75f}, 3.0f, 1, {3, 3}},
        {"beyond the clip: never", 1.0f, false, {1.5f}, 0.1f, 30, {0}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        engine::ResetWorld();
        std::vector<engine::AnimationEvent> events;
        for (size_t i = 0; i < c.times.size(); ++i) {
            events.push_back(engine::MakeEvent(c.times[i], "OnStep", std::to_string(i)));
        }
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("s", MakeClip("s", c.length, c.loop, events));
        engine::Animator* a = Make(controller);
        // Comes after Make, which creates a new log for every row.
        log->Listen("OnStep");
        for (int i = 0; i < c.steps; ++i) a->Evaluate(c.step);
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(log->Count("OnStep:" + std::to_string(i)), c.expected[i]) << "event " << i;
        }
    }
}

TEST_F(AnimatorTest, EventsCarryTheirParametersAndNeedAReceiver) {
    auto clipRef = std::make_shared<int>(7);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("s", MakeClip("s", 1.0f, false,
                                       {engine::MakeEvent(0.2f, "OnPlaySound", "x", 0.8f, 3, clipRef),
                                        engine::MakeEvent(0.4f, "OnNobody")}));
    engine::Animator* a = Make(controller);
    log->Listen("OnPlaySound");
    a->Evaluate(0.3f);
    ASSERT_EQ(log->seen, (std::vector<std::string>{"OnPlaySound:x"}));
    EXPECT_FLOAT_EQ(log->last.floatParameter, 0.8f);
    EXPECT_EQ(log->last.intParameter, 3);
    // The reference comes back as the exact type put in, and equal pointers show it is the same
    // object, not a copy of the int.
    EXPECT_EQ(std::any_cast<std::shared_ptr<int>>(log->last.objectReferenceParameter), clipRef);

    engine::Log::Clear();
    a->Evaluate(0.3f);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(engine::Log::Contains("OnNobody"));
}

TEST_F(AnimatorTest, StateInfoAndClips) {
    auto c = TwoStates();
    // Speed scales both figures below: 0.5 s of play covers 1 s of the 2 s clip, so the normalized
    // time is 0.5, and the state's length is 2 / 2 = 1 s. The clip's own length stays 2.
    c->states[1].speed = 2.0f;
    engine::Animator* a = Make(c);
    // Before the first evaluation the default state is about to start.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("a"));

    a->Play("b");
    a->Evaluate(0.5f);                  // applies, then 0.5 s at speed 2
    const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("b"));
    EXPECT_TRUE(info.IsName("Base Layer.b"));
    EXPECT_FALSE(info.IsName("a"));
    EXPECT_EQ(info.shortNameHash, engine::StringToHash("b"));
    EXPECT_FLOAT_EQ(info.length, 1.0f);           // 2 s at speed 2
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-5f);
    EXPECT_FALSE(info.loop);
    ASSERT_EQ(a->GetCurrentAnimatorClipInfo().size(), 1u);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorClipInfo()[0]->length, 2.0f);
    EXPECT_TRUE(a->HasState(engine::StringToHash("a")));
    EXPECT_FALSE(a->HasState(engine::StringToHash("c")));
}

TEST_F(AnimatorTest, UpdateFollowsScaledOrUnscaledTime) {
    engine::Animator* scaled = Make(TwoStates());
    engine::Animator* unscaled = Make(TwoStates());
    unscaled->updateMode = engine::Animator::UpdateMode::UnscaledTime;
    engine::Time::SetTimeScale(0.5f);
    // Four frames make 0.4 s of real time and 0.2 s at half scale. State a's clip lasts 1 s, so
    // these are the normalized times as well.
    for (int i = 0; i < 4; ++i) engine::StepFrame(0.1f);
    EXPECT_NEAR(scaled->GetCurrentAnimatorStateInfo().normalizedTime, 0.2f, 1e-4f);
    EXPECT_NEAR(unscaled->GetCurrentAnimatorStateInfo().normalizedTime, 0.4f, 1e-4f);

    scaled->SetEnabled(false);
    engine::StepFrame(0.1f);
    EXPECT_NEAR(scaled->GetCurrentAnimatorStateInfo().normalizedTime, 0.2f, 1e-4f);
}

TEST_F(AnimatorTest, ResetStateGoesBackToTheDefaultStateAndKeepsParameters) {
    auto c = TwoStates();
    // Names a default other than the first state, so a reset to states[0] would show.
    c->defaultState = "b";
    engine::Animator* a = Make(c);
    a->Evaluate(0.0f);
    a->Play("a");
    a->Evaluate(0.5f);
    a->SetInteger("action", 4);
    a->SetTrigger("touch");
    Trace().clear();

    a->ResetState();
    a->Evaluate(0.0f);
    EXPECT_EQ(Current(a), "b");
    // The reset forgets a without an exit note; only the entry into b follows.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"enter b"}));
    EXPECT_EQ(a->GetInteger("action"), 4);
    EXPECT_FALSE(a->GetBool("touch"));
}

// A behaviour that swaps its animator's controller while being notified.
class Swapper : public engine::StateMachineBehaviour {
public:
    engine::AnimatorControllerRef replacement;
    // Replaces the controller that owns this behaviour while its state is still being entered, so
    // code after the call cannot count on the animator to hold the old one.
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) override {
        animator.SetController(replacement);
    }
};

TEST_F(AnimatorTest, ReplacingTheControllerFromANotificationIsSafe) {
    auto replacement = TwoStates();
    auto c = std::make_shared<engine::AnimatorController>();
    // The callback sets up the new behaviour and holds its own shared pointer to the replacement.
    // The swap state has no Notes, so the trace later shows the replacement's entry alone.
    c->AddState("swap").AddBehaviour<Swapper>([replacement](Swapper& s) { s.replacement = replacement; });
    engine::Animator* a = Make(std::move(c));   // the animator holds the only reference
    a->Evaluate(0.1f);
    EXPECT_EQ(a->Controller(), replacement);
    a->Evaluate(0.1f);
    EXPECT_EQ(Current(a), "a");
    EXPECT_EQ(Trace(), (std::vector<std::string>{"enter a"}));
}

TEST_F(AnimatorTest, ReplacingTheControllerFromAClipEventIsSafe) {
    // The animator holds the only reference to the controller and its clip,
    // and a second receiver still reads the event's name after the first
    // replaced the controller.
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("s", MakeClip("s", 1.0f, false, {engine::MakeEvent(0.1f, "OnSwap")}));
    engine::Animator* a = Make(std::move(c));
    auto replacement = TwoStates();
    log->Receive("OnSwap", [a, replacement] { a->SetController(replacement); });
    auto* second = a->GetObject().AddComponent<EventLog>();
    second->Listen("OnSwap");
    a->Evaluate(0.2f);
    EXPECT_EQ(a->Controller(), replacement);
    EXPECT_EQ(second->Count("OnSwap:"), 1);
    a->Evaluate(0.1f);
    EXPECT_EQ(Current(a), "a");
}

TEST_F(AnimatorTest, TransitionsFollowTheControllerTakenLast) {
    // The same names at other places: states and parameters in another order.
    auto first = std::make_shared<engine::AnimatorController>();
    first->AddTrigger("go").AddFloat("speed");
    first->AddState("idle");
    first->AddState("run");
    first->states[0].AddTransition("run").When(AnimatorConditionMode::If, "go");
    auto second = std::make_shared<engine::AnimatorController>();
    // Here speed comes before go and run before idle, so a position remembered from the first
    // controller would read the wrong parameter or enter the wrong state.
    second->AddFloat("speed").AddTrigger("go");
    second->AddState("run");
    second->AddState("idle");
    second->AddState("walk");
    second->defaultState = "idle";
    second->states[1].AddTransition("walk").When(AnimatorConditionMode::If, "go");
    second->states[1].AddTransition("run").When(AnimatorConditionMode::Greater, "speed", 1.0f);

    engine::Animator* a = Make(first);
    a->Evaluate(0.1f);
    a->SetController(second);
    a->Evaluate(0.1f);
    EXPECT_EQ(Current(a), "idle");
    a->SetTrigger("go");
    a->Evaluate(0.1f);
    EXPECT_EQ(Current(a), "walk");
    EXPECT_FALSE(a->GetBool("go"));

    // The trigger was used up on the way to walk, so idle now holds until speed exceeds 1. The
    // walk transition is listed first but can no longer fire.
    a->Play("idle");
    a->Evaluate(0.1f);
    a->SetFloat("speed", 2.0f);
    a->Evaluate(0.1f);
    EXPECT_EQ(Current(a), "run");
}

TEST_F(AnimatorTest, AParameterChangedAfterQuietFramesStillFires) {
    auto c = TwoStates();
    c->states[0].AddTransition("b").When(AnimatorConditionMode::Equals, "action", 3);
    c->states[1].AddTransition("a").When(AnimatorConditionMode::IfNot, "moving");
    engine::Animator* a = Make(c);
    a->SetBool("moving", true);
    // Nothing changes for five steps, yet the transition must be tested again once action becomes
    // 3, not skipped because it failed before.
    for (int i = 0; i < 5; ++i) a->Evaluate(0.1f);
    a->SetInteger("action", 3);                // the same value again changes nothing
    a->SetInteger("action", 3);
    a->Evaluate(0.1f);
    EXPECT_EQ(Current(a), "b");
    // The bool is still true, which keeps the IfNot transition out of b from firing until it is
    // cleared.
    for (int i = 0; i < 5; ++i) a->Evaluate(0.1f);
    EXPECT_EQ(Current(a), "b");
    a->SetBool("moving", false);
    a->Evaluate(0.1f);
    EXPECT_EQ(Current(a), "a");
}

} // namespace
