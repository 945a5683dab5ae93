// The action tasks: animator states (cross-fades, waiting for the end, the
// loop parameter), sounds and effects (kept handles, re-entry stopping the
// previous one), transition overlays in game time, and menu screens.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/template_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/flow/tasks/enter_action_task.h"
#include "framework/flow/tasks/play_actor_effect_task.h"
#include "framework/flow/tasks/play_actor_sound_task.h"
#include "framework/flow/tasks/play_animation_task.h"
#include "framework/flow/tasks/play_sound_task.h"
#include "framework/flow/tasks/play_transition_task.h"
#include "framework/flow/tasks/pop_ui_screen_task.h"
#include "framework/flow/tasks/show_ui_screen_task.h"
#include "framework/flow/tasks/stop_transition_task.h"
#include "framework/flow/tasks/wait_for_animation_task.h"
#include "framework/flow/ui/transition_effect_manager.h"
#include "framework/foundation/effects/effect_manager.h"
#include "framework/foundation/effects/effect_root.h"
#include "tests/framework/sound/sound_test_scene.h"
#include "tests/framework/tasks/scripted_task.h"
#include "tests/framework/ui/menu_scene.h"
#include "tests/framework/ui/overlay_scene.h"

namespace Veskor::Framework {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// Runs the shared helper with this file's frame length. The result is the number of updates up to
// and including the one that succeeds, or -1 if none of _maxFrames does; multiplied by kStep it
// gives seconds.
int UpdatesUntilSuccess(AbstractTask* _task, int _maxFrames) {
    return testing_tasks::UpdatesUntilSuccess(_task, _maxFrames, kStep);
}

// --- animation ------------------------------------------------------------------

class AnimationTaskTest : public testing::Test {
protected:
    // Jump lasts one second and does not loop, and the waiting times expected below follow from
    // that length. The looping Idle clip gives the cross-fades a state to start from.
    void SetUp() override {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddBool("looping");
        controller->AddState("Idle", engine::MakeClip("idle", 1.0f, true));
        controller->AddState("Jump", engine::MakeClip("jump", 1.0f));
        engine::Object* actor = engine::CreateObject("Actor");
        animator = actor->AddComponent<engine::Animator>();
        animator->SetController(controller);
        engine::StepFrame(kStep);
        play = testing_tasks::AddChild<PlayAnimationTask>(actor, "jump");
        play->m_Animator = animator;
        play->m_AnimationStateName = "Jump";
    }
    engine::Animator* animator = nullptr;
    PlayAnimationTask* play = nullptr;
};

TEST_F(AnimationTaskTest, CrossFadeDurationPicksHowTheStateStarts) {
    struct Case {
        float crossFade;
        int framesInTransition;   // 0: switched at once
    };
    // A negative duration selects a default fade of about 30 frames, or 0.5 s. A positive one is
    // taken in seconds, so 0.2 s is 12 frames, and zero switches without a transition.
    for (const Case c : {Case{-1.0f, 30}, Case{0.2f, 12}, Case{0.0f, 0}}) {
        // Returns the animator to its starting state without letting time pass, so a case does not
        // begin in the Jump state left by the one before.
        animator->ResetState();
        animator->Evaluate(0.0f);
        play->m_CrossFadeDuration = c.crossFade;
        play->EnterState();
        if (c.framesInTransition == 0) {
            EXPECT_FALSE(animator->IsInTransition()) << c.crossFade;
            EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Jump")) << c.crossFade;
            continue;
        }
        EXPECT_TRUE(animator->IsInTransition()) << c.crossFade;
        // Checks two frames on either side of the expected end, since sums of 1/60 are not exact.
        // For 12 frames the fade must still run after 10 steps and be over after 14.
        for (int i = 0; i < c.framesInTransition - 2; ++i) engine::StepFrame(kStep);
        EXPECT_TRUE(animator->IsInTransition()) << c.crossFade;
        for (int i = 0; i < 4; ++i) engine::StepFrame(kStep);
        EXPECT_FALSE(animator->IsInTransition()) << c.crossFade;
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Jump")) << c.crossFade;
    }
}

TEST_F(AnimationTaskTest, WaitingForCompletionEndsWithinTheRemainingDuration) {
    play->m_CrossFadeDuration = 0.0f;
    play->EnterState();
    EXPECT_EQ(UpdatesUntilSuccess(play, 1), 1);   // not waiting: at once, the state runs on

    play->m_WaitForCompletion = true;
    // Entering again restarts Jump from its beginning, so the count below covers the whole wait.
    play->EnterState();
    const int updates = UpdatesUntilSuccess(play, 120);
    // Success comes at about 0.9 s of the one-second clip, a little before its end: 54 updates,
    // give or take two.
    EXPECT_NEAR(static_cast<float>(updates) * kStep, 0.9f, 2 * kStep);

    // The wait task has no animator of its own and follows the one of the play task it is linked
    // to. The play task is therefore entered first, and it is not updated while the other waits.
    auto* wait = testing_tasks::AddChild<WaitForAnimationTask>(&play->GetObject(), "wait");
    wait->m_PlayAnimationTask = play;
    play->EnterState();
    wait->EnterState();
    EXPECT_NEAR(static_cast<float>(UpdatesUntilSuccess(wait, 120)) * kStep, 0.9f, 2 * kStep);

    play->m_Animator = nullptr;   // no animator: nothing to wait for
    play->EnterState();
    // Waiting is still switched on, yet without an animator the task succeeds at its first update
    // and cannot hold up a sequence.
    EXPECT_EQ(UpdatesUntilSuccess(play, 1), 1);
}

TEST_F(AnimationTaskTest, LoopParameterIsHeldUntilTheStopTask) {
    play->m_AnimationLoopParameter = "looping";
    play->EnterState();
    EXPECT_TRUE(animator->GetBool("looping"));
    // The stop task is given nothing but the play task, and through it reaches the animator and
    // the parameter to clear. The parameter drops on entering, before any update.
    auto* stop = testing_tasks::AddChild<StopAnimationTask>(&play->GetObject(), "stop");
    stop->m_PlayAnimationTask = play;
    stop->EnterState();
    EXPECT_FALSE(animator->GetBool("looping"));
    EXPECT_EQ(stop->UpdateState(), TaskResult::Running);   // still fading into the state
}

// --- sounds and effects ---------------------------------------------------------

class SoundTaskTest : public sound_test::SoundScene {};

TEST_F(SoundTaskTest, ReenteringStopsThePreviousSoundAndTheStopTaskStopsTheKeptOne) {
    auto* play = engine::CreateObject("Hum")->AddComponent<PlaySoundTask>();
    play->m_Cue = sound_test::MakeCue({sound_test::MakeConfig("", "hum")});
    play->EnterState();
    // The task succeeds at once although the sound goes on; it does not wait for the end.
    EXPECT_EQ(play->UpdateState(), TaskResult::Success);
    // Keeps its own handle to the first sound, because after the next enter the task's handle
    // refers to the new one.
    const SoundHandle first = play->handle();
    Run(2);
    EXPECT_TRUE(first.isPlaying());

    play->EnterState();
    // The first sound is checked some frames later, not directly after the enter, so this does not
    // promise that it falls silent within the call.
    Run(30);
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(play->handle().isPlaying());

    auto* stop = engine::CreateObject("Quiet")->AddComponent<StopSoundTask>();
    stop->m_PlaySoundTask = play;
    // Stops the sound whose handle the play task holds now, which is the one from the second
    // enter.
    stop->EnterState();
    Run(30);
    EXPECT_FALSE(play->handle().isPlaying());
}

TEST_F(SoundTaskTest, TheActorSoundStopTaskStopsTheActorsSound) {
    auto* play = engine::CreateObject("Growl")->AddComponent<PlayActorSoundTask>();
    play->m_Cue = sound_test::MakeCue({sound_test::MakeConfig("", "growl")});
    play->EnterState();
    Run(2);
    EXPECT_TRUE(play->handle().isPlaying());

    auto* stop = engine::CreateObject("Hush")->AddComponent<StopActorSound>();
    stop->m_PlaySound = play;
    stop->EnterState();
    // The stop task also finishes at its first update, so a sequence moves on without waiting for
    // the sound to end.
    EXPECT_EQ(stop->UpdateState(), TaskResult::Success);
    Run(30);
    EXPECT_FALSE(play->handle().isPlaying());
}

TEST(EffectTaskTest, ReenteringStopsThePreviousEffectWhichFollowsItsBone) {
    engine::RegisterPrefab("fx/glow", [] {
        engine::Object* root = engine::CreateObject("Glow");
        auto* effect = root->AddComponent<EffectRoot>();
        // A looping effect does not end by itself, so when isPlaying turns false below, a stop
        // must have caused it.
        effect->m_Loop = true;
        effect->m_StopDuration = 0.1f;
        return root;
    });
    engine::Object* bone = engine::CreateObject("Hand");
    bone->GetTransform().localPosition = {1.0f, 2.0f, 3.0f};
    auto* play = engine::CreateObject("Glow task")->AddComponent<PlayActorEffectTask>();
    play->m_Effect = engine::LoadTemplate("fx/glow");
    play->m_Bone = bone;
    play->EnterState();
    const EffectHandle first = play->handle();
    EffectRoot* root = nullptr;
    // The assertion ends the test if no instance was spawned; otherwise the next lines would
    // dereference a null root.
    ASSERT_TRUE(first.TryGetInstance(0, root));
    // The effect hangs below the bone and so moves with it. The bone has no parent, so its local
    // position (1, 2, 3) is also the world position expected of the effect.
    EXPECT_EQ(root->GetTransform().Parent(), &bone->GetTransform());
    EXPECT_EQ(root->GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(first.isPlaying());

    play->EnterState();
    // No frame passes between the enter and this check: the handle stops reporting a playing
    // effect immediately, even though the prefab has a stop duration of 0.1 s.
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(play->handle().isPlaying());
    auto* stop = engine::CreateObject("Stop task")->AddComponent<StopEffectTask>();
    stop->m_PlayEffectTask = play;
    stop->EnterState();
    EXPECT_FALSE(play->handle().isPlaying());
}

// --- transition overlays --------------------------------------------------------

class TransitionTaskTest : public testing::Test {
protected:
    // The manager has to exist before the play task is entered, since without one the task gets no
    // overlay. The stop task takes its overlay from the play task.
    void SetUp() override {
        overlay_test::MakeTransitionManager();
        play = engine::CreateObject("Cover task")->AddComponent<PlayTransitionTask>();
        stop = engine::CreateObject("Uncover task")->AddComponent<StopTransitionTask>();
        stop->m_PlayTransition = play;
    }
    // Counts the overlays present in the world, which reveals a second one that the task itself
    // does not hold.
    static size_t Overlays() { return engine::FindObjectsOfType<TransitionEffect>().size(); }

    PlayTransitionTask* play = nullptr;
    StopTransitionTask* stop = nullptr;
};

TEST_F(TransitionTaskTest, CoversInAboutASecondOfGameTimeAndUncoversAgain) {
    play->EnterState();
    ASSERT_NE(play->transition(), nullptr);
    EXPECT_EQ(play->transition()->alpha(), 0.0f);
    // A full fade takes about 60 updates. The tolerance is one frame, plus a small margin for
    // float rounding at its edge.
    EXPECT_NEAR(static_cast<float>(UpdatesUntilSuccess(play, 120)) * kStep, 1.0f, kStep + 1e-4f);
    EXPECT_EQ(play->transition()->alpha(), 1.0f);
    EXPECT_EQ(play->transition()->state(), TransitionEffect::State::None);   // fades only when told

    // This reference turns null when the overlay is destroyed, so it can still be asked after the
    // task has let go; a raw pointer would dangle.
    const engine::Ref<TransitionEffect> overlay = play->transition();
    stop->EnterState();
    EXPECT_NEAR(static_cast<float>(UpdatesUntilSuccess(stop, 120)) * kStep, 1.0f, kStep + 1e-4f);
    EXPECT_EQ(play->transition(), nullptr);
    engine::StepFrame(kStep);
    EXPECT_EQ(overlay.Get(), nullptr);

    auto* second = engine::CreateObject("Second uncover")->AddComponent<StopTransitionTask>();
    second->m_PlayTransition = play;
    second->EnterState();
    // The play task holds no overlay any more, so a further stop has nothing to fade and succeeds
    // at its first update.
    EXPECT_EQ(second->UpdateState(), TaskResult::Success);
}

TEST_F(TransitionTaskTest, PausedGameTimeNeverCovers) {
    engine::Time::SetTimeScale(0.0f);
    play->EnterState();
    // With a time scale of 0 a frame adds no game time, so alpha stays at 0 and the helper gives
    // up with -1 after 120 updates. The task has no real-time fallback.
    EXPECT_EQ(UpdatesUntilSuccess(play, 120), -1);
    EXPECT_EQ(play->transition()->alpha(), 0.0f);
}

TEST_F(TransitionTaskTest, ReenteringGoesOnWithTheOverlayItHolds) {
    play->EnterState();
    // Thirty single updates cover half of the one-second fade. The helper's -1 from each call is
    // expected and dropped.
    for (int i = 0; i < 30; ++i) (void)UpdatesUntilSuccess(play, 1);
    const TransitionEffect* first = play->transition();
    play->EnterState();
    EXPECT_EQ(play->transition(), first);
    EXPECT_EQ(Overlays(), 1u);
    // Entering again keeps the alpha already reached, so about 30 updates remain; a restart would
    // need 60.
    EXPECT_NEAR(static_cast<float>(UpdatesUntilSuccess(play, 120)) * kStep, 0.5f, kStep + 1e-4f);

    play->Stop();
    engine::StepFrame(kStep);
    play->EnterState();   // the old overlay is gone: a new one
    EXPECT_NE(play->transition(), nullptr);
    // A count of one shows that the old overlay did not stay behind. Comparing pointers would
    // prove little, since a new object may reuse the address of a destroyed one.
    EXPECT_EQ(Overlays(), 1u);
}

TEST(TransitionTaskWithoutManagerTest, SucceedsAtOnceWithoutAnOverlay) {
    auto* play = engine::CreateObject("Cover task")->AddComponent<PlayTransitionTask>();
    play->EnterState();
    EXPECT_EQ(play->transition(), nullptr);
    // A missing manager counts as success, so a sequence goes on uncovered and does not hang.
    EXPECT_EQ(play->UpdateState(), TaskResult::Success);
}

// --- menu screens -----------------------------------------------------------------

class ScreenTaskTest : public testing::Test {
protected:
    // Works for any task type with m_Screen and m_WaitForFinish. Each call makes a separate
    // object, so several tasks can act on the same menu scene within one test.
    template <class T> T* Task(UIScreen* _screen, bool _wait) {
        auto* task = engine::CreateObject("Screen task")->AddComponent<T>();
        task->m_Screen = _screen;
        task->m_WaitForFinish = _wait;
        return task;
    }
    menu_test::MenuScene scene{{"A", "B"}};
};

TEST_F(ScreenTaskTest, ShowWaitsUntilTheScreenIsFullyShownAndPushDoesNotWait) {
    auto* show = Task<ShowUIScreenTask>(scene.screens[0], true);
    show->m_ShowType = ShowUIScreenTask::ShowType::Show;
    show->EnterState();
    EXPECT_EQ(scene.manager->activeScreen(), scene.screens[0]);
    EXPECT_EQ(show->UpdateState(), TaskResult::Running);   // shown at 0.99 at first
    EXPECT_EQ(UpdatesUntilSuccess(show, 10), 1);
    // Lets the first screen's transition finish, so the push below starts from a settled menu.
    scene.RunTransition();

    auto* push = Task<ShowUIScreenTask>(scene.screens[1], false);
    push->m_ShowType = ShowUIScreenTask::ShowType::Push;
    push->EnterState();
    // Without waiting, the push succeeds while the new screen's transition has yet to run; the
    // screen is already counted in the depth.
    EXPECT_EQ(push->UpdateState(), TaskResult::Success);
    EXPECT_EQ(scene.manager->screenDepth(), 2);

    // The show type is left at its default here, and entering then leaves the depth unchanged.
    auto* none = Task<ShowUIScreenTask>(scene.screens[0], true);
    none->EnterState();
    EXPECT_EQ(scene.manager->screenDepth(), 2);
}

TEST_F(ScreenTaskTest, PopActsOnlyOnTheActiveScreenAndWaitsForItsFadeOut) {
    scene.manager->PushScreen(scene.screens[0]);
    scene.RunTransition();
    scene.manager->PushScreen(scene.screens[1]);
    scene.RunTransition();

    auto* notActive = Task<PopUIScreenTask>(scene.screens[0], true);
    notActive->EnterState();
    // Screen A lies below B and is not active, so nothing is popped. The task succeeds at once
    // even though waiting is switched on, as there is no fade-out to wait for.
    EXPECT_EQ(notActive->UpdateState(), TaskResult::Success);
    EXPECT_EQ(scene.manager->screenDepth(), 2);

    auto* pop = Task<PopUIScreenTask>(scene.screens[1], true);
    pop->EnterState();
    // The screen leaves the stack on entering, before its fade-out is over, so the depth alone
    // does not tell that it has disappeared.
    EXPECT_EQ(scene.manager->screenDepth(), 1);
    const int updates = UpdatesUntilSuccess(pop, 60);
    // The fade-out takes about 0.25 s, or 15 updates give or take two, and success comes when the
    // screen is fully invisible.
    EXPECT_NEAR(static_cast<float>(updates) * kStep, 0.25f, 2 * kStep);
    EXPECT_FLOAT_EQ(scene.screens[1]->visibility(), 0.0f);
}

} // namespace
} // namespace Veskor::Framework
