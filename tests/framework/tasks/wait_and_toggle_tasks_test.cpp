// The wait tasks (time spans by clock, any pad input) and the switching
// tasks (objects, script components and colliders; the free-look pause).
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/image.h"
#include "framework/flow/tasks/enter_action_task.h"
#include "framework/flow/tasks/toggle_object_task.h"
#include "framework/flow/tasks/wait_for_input_task.h"
#include "framework/flow/tasks/wait_for_time_task.h"
#include "framework/foundation/input/game_pad.h"
#include "tests/framework/tasks/scripted_task.h"

namespace Veskor::Framework {
namespace {

// The 0.42 s spans below fall between multiples of this step, and also between multiples of its
// half, so float rounding cannot shift an expected count by one.
constexpr float kStep = 0.1f;

// Forwards to the shared helper with the fixed step. That helper steps a frame before each update
// but does not enter the task, so the caller has to call EnterState first.
int UpdatesUntilSuccess(AbstractTask* _task, int _maxFrames) {
    return testing_tasks::UpdatesUntilSuccess(_task, _maxFrames, kStep);
}

// The expected counts fit a clock that reads zero at the first update. A zero span is therefore
// over at update 1. A span of 0.42 s needs five more steps of 0.1 s (0.5 s), which is update 6,
// and at half speed nine more of 0.05 s (0.45 s), which is update 10. With the time scale at 0,
// only the unscaled mode still gets there.
TEST(WaitForTimeTaskTest, CountsOnItsClock) {
    struct Case {
        const char* name;
        FloatRange duration;
        UpdateMode mode;
        float timeScale;
        int updates;   // -1: not within 20
    };
    const std::vector<Case> cases{
        {"zero span", {0.0f, 0.0f}, UpdateMode::Normal, 1.0f, 1},
        {"game time", {0.42f, 0.42f}, UpdateMode::Normal, 1.0f, 6},
        {"half speed", {0.42f, 0.42f}, UpdateMode::Normal, 0.5f, 10},
        {"paused game time", {0.42f, 0.42f}, UpdateMode::Normal, 0.0f, -1},
        {"paused physics", {0.42f, 0.42f}, UpdateMode::Physics, 0.0f, -1},
        {"paused real time", {0.42f, 0.42f}, UpdateMode::UnscaledTime, 0.0f, 6},
    };
    for (const Case& c : cases) {
        // Every case starts from a reset world and sets its own scale after the reset, so no case
        // counts with the scale of the one before it.
        engine::ResetWorld();
        engine::Time::SetTimeScale(c.timeScale);
        auto* wait = engine::CreateObject("Wait")->AddComponent<WaitForTimeTask>();
        wait->m_Duration = c.duration;
        wait->m_UpdateMode = c.mode;
        wait->EnterState();
        EXPECT_EQ(UpdatesUntilSuccess(wait, 20), c.updates) << c.name;
    }
}

// The span is drawn inside EnterState, so value() is read right after it with no frame or update
// in between.
TEST(WaitForTimeTaskTest, DrawsANewSpanAtEachEnter) {
    auto* wait = engine::CreateObject("Wait")->AddComponent<WaitForTimeTask>();
    wait->m_Duration = {1.0f, 2.0f};
    std::vector<float> spans;
    for (int i = 0; i < 8; ++i) {
        wait->EnterState();
        EXPECT_GE(wait->value(), 1.0f);
        EXPECT_LE(wait->value(), 2.0f);
        spans.push_back(wait->value());
    }
    // The first span counts itself, so the count reaches 8 only when all the draws are equal; a
    // single different one is enough to pass.
    EXPECT_NE(std::count(spans.begin(), spans.end(), spans.front()), 8);
}

TEST(WaitForInputTaskTest, WaitsForAnyPadInput) {
    auto* wait = engine::CreateObject("Wait")->AddComponent<WaitForInputTask>();
    wait->EnterState();
    EXPECT_EQ(wait->UpdateState(), TaskResult::Running);
    GamePad::anyInput = true;
    EXPECT_EQ(wait->UpdateState(), TaskResult::Success);
    // The flag is static and outlives this test, so it is put back for whatever runs next. The
    // checks above are EXPECTs, which do not return early, so this line is reached even if one of
    // them fails.
    GamePad::anyInput = false;
}

// NewValue depends only on its two arguments, so no scene is needed. Toggle inverts the current
// state, Activate gives true from either state, and None turns true into false just as Deactivate
// does.
TEST(ToggleObjectTaskTest, OptionsGiveTheirValues) {
    using Option = ToggleObjectTask::Entry::Option;
    struct Case {
        Option option;
        bool current;
        bool result;
    };
    for (const Case c : {Case{Option::Toggle, true, false}, Case{Option::Toggle, false, true},
                         Case{Option::Activate, false, true}, Case{Option::Activate, true, true},
                         Case{Option::Deactivate, true, false}, Case{Option::None, true, false}}) {
        EXPECT_EQ(ToggleObjectTask::NewValue(c.option, c.current), c.result)
            << static_cast<int>(c.option) << " from " << c.current;
    }
}

TEST(ToggleObjectTaskTest, SwitchesObjectsScriptsAndCollidersOnly) {
    using Option = ToggleObjectTask::Entry::Option;
    engine::Object* lamp = engine::CreateObject("Lamp");
    auto* script = engine::CreateObject("Script")->AddComponent<testing_tasks::ScriptedTask>();
    auto* collider = engine::CreateObject("Wall")->AddComponent<engine::BoxCollider>();
    auto* image = engine::CreateObject("Picture")->AddComponent<engine::ui::Image>();
    auto* task = engine::CreateObject("Toggle")->AddComponent<ToggleObjectTask>();
    task->m_ObjectList = {
        {engine::Ref<engine::Object>(lamp), Option::None},
        {engine::Ref<engine::Component>(script), Option::Toggle},
        {engine::Ref<engine::Component>(collider), Option::Deactivate},
        {engine::Ref<engine::Component>(image), Option::Deactivate},   // an engine component: left alone
        {engine::Ref<engine::Object>(nullptr), Option::Activate},      // no target: skipped
    };
    // The switching happens on entering; the update further down has nothing to wait for and
    // reports Success at once.
    task->EnterState();
    // None does not mean "leave as it is": the lamp was active and goes off.
    EXPECT_FALSE(lamp->ActiveSelf());
    EXPECT_FALSE(script->Enabled());
    EXPECT_FALSE(collider->Enabled());
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(task->UpdateState(), TaskResult::Success);

    task->EnterState();   // toggles back, the rest stays
    EXPECT_TRUE(script->Enabled());
    EXPECT_FALSE(lamp->ActiveSelf());
}

// Both tasks act on the same input as they are entered. The pause task is never left here, so the
// flag is cleared by entering the unpause task and not by the end of the pause.
TEST(FreeLookTaskTest, PauseAndUnpauseTheCameraInput) {
    auto* input = engine::CreateObject("Rig")->AddComponent<FreeLookCameraInput>();
    auto* pause = engine::CreateObject("Hold")->AddComponent<PauseFreeLookTask>();
    auto* unpause = engine::CreateObject("Release")->AddComponent<UnpauseFreeLookTask>();
    pause->m_FreeLook = input;
    unpause->m_FreeLook = input;
    pause->EnterState();
    EXPECT_TRUE(input->pause());
    EXPECT_EQ(pause->UpdateState(), TaskResult::Success);
    unpause->EnterState();
    EXPECT_FALSE(input->pause());
}

} // namespace
} // namespace Veskor::Framework
