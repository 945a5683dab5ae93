// The screen stack: the order and timing of a change's messages and cues,
// refusals while a change runs, the history operations, selection memory
// by platform, the pad's focus recovery and cancel, language refreshes,
// colour fades and the tooltip bar.
#include "framework/flow/ui/ui_screen_manager.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "framework/flow/ui/ui_tooltip_bar.h"
#include "framework/foundation/input/game_pad.h"
#include "framework/foundation/messages/framework_messages.h"
#include "framework/foundation/platform/platform_utility.h"
#include "tests/framework/ui/menu_scene.h"

namespace Veskor::Framework {
namespace {

using menu_test::Journal;
using menu_test::kStep;
using menu_test::MenuScene;

// The scene is a member, so its three screens have been built and have woken before a test body
// runs. Tests that reset the world must use a scene of their own afterwards, because the objects
// behind this one are gone.
class ScreenManagerTest : public testing::Test {
protected:
    // A shown, fully entered first screen A (the journal emptied).
    void ShowA() {
        scene.manager->PushScreen(A());
        // RunTransition gives -1 when the change does not end in time. A failed ASSERT leaves just
        // this helper, so the calling test still goes on.
        ASSERT_GT(scene.RunTransition(), 0);
        scene.Take();
    }
    UIScreen* A() { return scene.screens[0]; }
    UIScreen* B() { return scene.screens[1]; }
    UIScreen* C() { return scene.screens[2]; }

    MenuScene scene{{"A", "B", "C"}};
};

// No frame is stepped, so the manager must have hidden and claimed the screens while the scene was
// being built.
TEST_F(ScreenManagerTest, ScreensStartHiddenInactiveAndOwned) {
    for (UIScreen* screen : scene.screens) {
        EXPECT_FALSE(screen->GetObject().ActiveSelf()) << screen->Name();
        EXPECT_EQ(screen->visibility(), 0.0f);
        EXPECT_FALSE(screen->interactable());
        EXPECT_EQ(screen->screenManager(), scene.manager);
    }
}

// With no earlier screen to fade out, the push activates A and plays the open cue inside the call.
TEST_F(ScreenManagerTest, FirstPushShowsAtOnceWithoutThePopCue) {
    scene.manager->PushScreen(A());
    EXPECT_TRUE(A()->GetObject().ActiveSelf());
    // Just short of full, so the change is still running and finishes over the next frames.
    EXPECT_FLOAT_EQ(A()->visibility(), 0.99f);
    EXPECT_EQ(scene.manager->activeScreen(), A());
    EXPECT_EQ(MenuScene::Plays("open"), 1);
    EXPECT_EQ(MenuScene::Plays("pop"), 0);
    MenuScene::Run(1);
    EXPECT_FLOAT_EQ(A()->visibility(), 1.0f);
    EXPECT_TRUE(A()->interactable());
    scene.RunTransition();
    // The journal was not emptied in between, so this is the whole entry; no exit message precedes
    // it.
    EXPECT_EQ(scene.Take(), (Journal{"A OnBeforeScreenEnter", "A OnScreenEnter"}));
    EXPECT_EQ(scene.Selected(), &scene.buttons[0]->GetObject());
}

TEST_F(ScreenManagerTest, ChangeFromAToBSendsTheFourMessagesInOrderWithQuarterSecondFades) {
    ShowA();
    scene.manager->PushScreen(B());
    // The first message and the pop cue come from within PushScreen, and the history already
    // counts both screens, though B is not shown yet.
    EXPECT_EQ(scene.Take(), (Journal{"A OnBeforeScreenExit"}));
    EXPECT_EQ(MenuScene::Plays("pop"), 1);
    EXPECT_EQ(scene.manager->screenDepth(), 2);

    // A fades out in real time, at 4 visibility per second.
    int frames = 0;
    // Ends at the first new message; the limit of 60 frames keeps a change that hangs from looping
    // forever.
    while (scene.journal.empty() && frames < 60) {
        MenuScene::Run(1);
        ++frames;
    }
    const float fadeOut = static_cast<float>(frames) * kStep;
    // 0.25 s is 15 frames. With two frames for the handover the centre is 17, and one frame either
    // way is accepted.
    EXPECT_NEAR(fadeOut, 0.25f + 2 * kStep, kStep + 1e-4f);
    EXPECT_EQ(scene.Take(), (Journal{"A OnScreenExit"}));
    EXPECT_FALSE(A()->GetObject().ActiveSelf());
    EXPECT_EQ(MenuScene::Plays("open"), 1);   // only the first screen's so far

    // B enters one frame after A's exit, so the two messages never share a frame and the open cue
    // waits for the entry.
    MenuScene::Run(1);
    EXPECT_EQ(scene.Take(), (Journal{"B OnBeforeScreenEnter"}));
    EXPECT_EQ(MenuScene::Plays("open"), 2);
    EXPECT_EQ(scene.manager->activeScreen(), B());
    const int fadeIn = scene.RunTransition();
    EXPECT_EQ(scene.Take(), (Journal{"B OnScreenEnter"}));
    // 15 frames of fading and three around it, 18 in all, give or take one.
    EXPECT_NEAR(static_cast<float>(fadeIn) * kStep, 0.25f + 3 * kStep, kStep + 1e-4f);
    EXPECT_FLOAT_EQ(B()->visibility(), 1.0f);
    EXPECT_TRUE(B()->interactable());
}

TEST_F(ScreenManagerTest, FadesIgnoreTheGameTimeScale) {
    ShowA();
    engine::Time::SetTimeScale(0.0f);
    scene.manager->PushScreen(B());
    // A fade on game time would stand still at scale 0 and this would return -1.
    const int frames = scene.RunTransition();
    EXPECT_GT(frames, 0);
    // Two fades of 0.25 s make 0.5 s; the rest of the 0.7 s leaves room for the handover frames.
    EXPECT_LT(static_cast<float>(frames) * kStep, 0.7f);
    EXPECT_EQ(scene.manager->activeScreen(), B());
}

// Each operation is tried while A gives way to B. It must leave no trace, and the change already
// running must still arrive at B.
TEST_F(ScreenManagerTest, OperationsAreRefusedWhileAChangeRuns) {
    struct Case {
        const char* name;
        std::function<void(UIScreenManager&, UIScreen*)> operation;
    };
    const std::vector<Case> cases{
        {"push", [](UIScreenManager& _m, UIScreen* _c) { _m.PushScreen(_c); }},
        {"pop", [](UIScreenManager& _m, UIScreen*) { _m.PopScreen(); }},
        {"show", [](UIScreenManager& _m, UIScreen* _c) { _m.ShowScreen(_c); }},
        {"refresh", [](UIScreenManager& _m, UIScreen*) { _m.Refresh(); }},
        {"language", [](UIScreenManager&, UIScreen*) { Message::Send(LanguageChangedMessage{}); }},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh world, so one that went wrong cannot disturb the next. From here
        // on the fixture's own scene must not be touched.
        engine::ResetWorld();
        MenuScene local({"A", "B", "C"});
        local.manager->PushScreen(local.screens[0]);
        local.RunTransition();
        local.manager->PushScreen(local.screens[1]);
        // Two frames into a fade of about 15, so A is still on its way out.
        MenuScene::Run(2);
        // Drops A's first exit message, so that an empty journal later means the operation sent
        // nothing.
        local.Take();
        c.operation(*local.manager, local.screens[2]);
        // An accepted push would make this 3, an accepted pop or show 1.
        EXPECT_EQ(local.manager->screenDepth(), 2) << c.name;
        EXPECT_FALSE(local.screens[2]->GetObject().ActiveSelf()) << c.name;
        EXPECT_TRUE(local.Take().empty()) << c.name;
        local.RunTransition();
        EXPECT_EQ(local.manager->activeScreen(), local.screens[1]) << c.name;
    }
}

TEST_F(ScreenManagerTest, PopNeedsTwoScreensAndThePadCancelPops) {
    ShowA();
    // The last screen cannot be popped, neither by this call nor by the pad's cancel below.
    scene.manager->PopScreen();
    GamePad::menuCancel.click = true;
    MenuScene::Run(1);
    EXPECT_FALSE(scene.manager->isInTransition());
    EXPECT_EQ(scene.manager->activeScreen(), A());

    // The flag is static and was set by hand, so it has to be cleared by hand too, or the cancel
    // would carry over into the next push.
    GamePad::menuCancel.click = false;
    scene.manager->PushScreen(B());
    scene.RunTransition();
    GamePad::menuCancel.click = true;
    MenuScene::Run(1);
    GamePad::menuCancel.click = false;
    // The history shrinks as soon as the pop is accepted, while the screens are still changing.
    EXPECT_EQ(scene.manager->screenDepth(), 1);
    scene.RunTransition();
    EXPECT_EQ(scene.manager->activeScreen(), A());
}

TEST_F(ScreenManagerTest, ComingBackRestoresTheSelectionExceptOnTouchPlatforms) {
    struct Case {
        HostPlatform platform;
        bool selects;
    };
    for (const Case c : {Case{HostPlatform::LinuxPlayer, true}, Case{HostPlatform::Android, false},
                         Case{HostPlatform::IosPlayer, false}}) {
        engine::ResetWorld();
        // Set after the reset and before the scene is built, so that all of the scene's code runs
        // on the chosen platform.
        PlatformUtility::SetRuntimePlatform(c.platform);
        MenuScene local({"A", "B"});
        // A button other than the first selected element, so a restored selection can be told from
        // the default one.
        engine::ui::Button* other = ui_test::MakeImage("A other", local.screens[0], {0, 100}, {100, 40})
                                        ->GetObject()
                                        .AddComponent<engine::ui::Button>();
        local.manager->PushScreen(local.screens[0]);
        local.RunTransition();
        const std::string platform = PlatformUtility::MemberName(c.platform);
        EXPECT_EQ(local.Selected(), c.selects ? &local.buttons[0]->GetObject() : nullptr) << platform;
        local.system->SetSelectedGameObject(&other->GetObject());
        local.manager->PushScreen(local.screens[1]);
        local.RunTransition();
        // The element is remembered on all three platforms; just the selecting on return differs.
        EXPECT_EQ(local.screens[0]->focusRestoreElement(), &other->GetObject()) << platform;
        local.manager->PopScreen();
        local.RunTransition();
        EXPECT_EQ(local.Selected(), c.selects ? &other->GetObject() : nullptr) << platform;

        // The pad's menu input recovers a lost selection, again except on touch platforms.
        local.system->SetSelectedGameObject(nullptr);
        // The recovery goes to the screen's first element, buttons[0], and not to the remembered
        // `other`.
        GamePad::menuDown.click = true;
        MenuScene::Run(1);
        GamePad::menuDown.click = false;
        EXPECT_EQ(local.Selected(), c.selects ? &local.buttons[0]->GetObject() : nullptr) << platform;
    }
}

// From the history A, B the manager goes back to A alone. B, the active screen, gets its normal
// fade, while other visible screens are switched off inside the call.
TEST_F(ScreenManagerTest, ShowScreenLeavesOneScreenAndHidesTheRestAtOnce) {
    ShowA();
    scene.manager->PushScreen(B());
    scene.RunTransition();
    // Switched on behind the manager's back and never in the history, so hiding has to cover all
    // the manager's screens and not just those it has shown.
    C()->GetObject().SetActive(true);   // a stray screen left on
    scene.manager->ShowScreen(A());
    EXPECT_EQ(scene.manager->screenDepth(), 1);
    EXPECT_FALSE(C()->GetObject().ActiveSelf());
    EXPECT_TRUE(B()->GetObject().ActiveSelf());   // still fading out
    scene.RunTransition();
    EXPECT_FALSE(B()->GetObject().ActiveSelf());
    EXPECT_EQ(scene.manager->activeScreen(), A());
}

TEST_F(ScreenManagerTest, ShowScreenCallsBackWithTheScreenAsItEnters) {
    ShowA();
    std::vector<UIScreen*> entered;
    scene.manager->ShowScreenWithCallback(B(), [&](UIScreen* _s) {
        entered.push_back(_s);
        // At the callback the newest entry is still A's exit, so it runs before B's own enter
        // message.
        EXPECT_TRUE(scene.journal.back() == "A OnScreenExit");
    });
    EXPECT_TRUE(entered.empty());
    scene.RunTransition();
    // Exactly one call, with the screen that was asked for.
    EXPECT_EQ(entered, (std::vector<UIScreen*>{B()}));
}

TEST_F(ScreenManagerTest, ClearingTheHistoryEndsARunningChange) {
    ShowA();
    scene.manager->PushScreen(B());
    // About a fifth of A's fade has run when the change is cut off.
    MenuScene::Run(3);
    scene.manager->ClearHistory(true);
    EXPECT_FALSE(scene.manager->isInTransition());
    EXPECT_EQ(scene.manager->activeScreen(), nullptr);
    EXPECT_EQ(scene.manager->screenDepth(), 0);
    // With no active screen left, this push behaves like a first one and has nothing to fade out.
    scene.manager->PushScreen(C());
    scene.RunTransition();
    // Another half second, longer than a fade, gives anything left of the old change time to show
    // itself. A's missing exit message proves that it did not go on.
    MenuScene::Run(30);
    // The abandoned change from A to B never resumes beside the new one.
    EXPECT_EQ(scene.Take(), (Journal{"A OnBeforeScreenExit", "C OnBeforeScreenEnter", "C OnScreenEnter"}));
    EXPECT_EQ(scene.manager->activeScreen(), C());
    EXPECT_FALSE(A()->GetObject().ActiveSelf());
    EXPECT_FALSE(B()->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(C()->visibility(), 1.0f);
}

TEST_F(ScreenManagerTest, LanguageChangeReplaysTheActiveScreenOnceUnlessSuppressed) {
    ShowA();
    // The refresh starts inside Send, so the message below it already meets a running change and
    // is dropped, not queued.
    Message::Send(LanguageChangedMessage{});
    Message::Send(PlatformChangedMessage{});   // same frame: a change already runs
    EXPECT_EQ(scene.Take(), (Journal{"A OnBeforeScreenExit"}));
    scene.RunTransition();
    // The screen is replayed once. A second refresh would add four more entries.
    EXPECT_EQ(scene.Take(), (Journal{"A OnScreenExit", "A OnBeforeScreenEnter", "A OnScreenEnter"}));
    EXPECT_EQ(scene.manager->activeScreen(), A());
    EXPECT_FLOAT_EQ(A()->visibility(), 1.0f);

    // Holds for the current frame only, so it must be set again for each frame in which a refresh
    // is unwanted.
    scene.manager->suppressRefresh = true;
    Message::Send(LanguageChangedMessage{});
    EXPECT_FALSE(scene.manager->isInTransition());
    MenuScene::Run(1);   // the late pass lifts the suppression
    Message::Send(LanguageChangedMessage{});
    EXPECT_TRUE(scene.manager->isInTransition());
}

TEST_F(ScreenManagerTest, SelectCueSoundsOnlyWhileTheScreenIsFullyShown) {
    ShowA();
    // Later counts are measured from here, so the test does not depend on how often the entry
    // itself sounded.
    const int entered = MenuScene::Plays("select");   // the entry's own selection counts
    engine::ui::Button* other =
        ui_test::MakeImage("A other", A(), {0, 100}, {100, 40})->GetObject().AddComponent<engine::ui::Button>();
    scene.system->SetSelectedGameObject(&other->GetObject());
    // The manager notices a new selection when a frame runs, not at the moment it is set.
    MenuScene::Run(1);
    EXPECT_EQ(MenuScene::Plays("select"), entered + 1);
    MenuScene::Run(1);
    EXPECT_EQ(MenuScene::Plays("select"), entered + 1);   // no change, no sound

    A()->setVisibility(0.6f);   // seen, but not fully shown
    // This change passes in silence and is not made up for: once the screen is full again, the
    // manager takes the new selection as known and plays nothing.
    scene.system->SetSelectedGameObject(&scene.buttons[0]->GetObject());
    MenuScene::Run(1);
    A()->setVisibility(1.0f);
    MenuScene::Run(1);
    EXPECT_EQ(MenuScene::Plays("select"), entered + 1);
}

TEST_F(ScreenManagerTest, ColourFadesTakeTheirDurationAndRetargetFromTheCurrentColour) {
    engine::ui::Image* image = ui_test::MakeImage("Swatch", scene.manager, {0, 0}, {10, 10});
    image->color = engine::Color::Black();

    // A negative duration lasts 0.2 s and ends exactly on the target.
    scene.manager->FadeColor(image, engine::Color::Black(), engine::Color::White(), -1.0f);
    // 6 of the 12 frames that make 0.2 s, so the colour is about half way.
    MenuScene::Run(6);
    EXPECT_GT(image->color.r, 0.0f);
    EXPECT_LT(image->color.r, 1.0f);
    // 13 frames in all, about 0.22 s. The exact comparison works because the end sets the target
    // itself and not a rounded mix.
    MenuScene::Run(7);
    EXPECT_EQ(image->color, engine::Color::White());
    // One frame after the end the finished job must be gone, or the list would grow with each
    // fade.
    MenuScene::Run(1);
    EXPECT_TRUE(scene.manager->fadeJobs().empty());

    // A second fade of the same graphic starts where the first one stands; its source colour is ignored.
    scene.manager->FadeColor(image, engine::Color::White(), engine::Color::Black(), 1.0f);
    // 0.5 s of a one-second fade from white to black, so red stands near 0.5.
    MenuScene::Run(30);
    const float halfway = image->color.r;
    EXPECT_NEAR(halfway, 0.5f, 0.05f);
    scene.manager->FadeColor(image, engine::Color::Black(), engine::Color{0.0f, 0.0f, 1.0f, 1.0f}, 0.5f);
    // Still one job: the new fade takes the place of the old one, as two on the same graphic would
    // write its colour against each other.
    ASSERT_EQ(scene.manager->fadeJobs().size(), 1u);
    // Black was passed as the source, which would be 0 here. The job holds the value the image
    // showed at that moment.
    EXPECT_EQ(scene.manager->fadeJobs()[0].sourceColor.r, halfway);
    // 31 frames are just over the 0.5 s of the new fade.
    MenuScene::Run(31);
    EXPECT_EQ(image->color, (engine::Color{0.0f, 0.0f, 1.0f, 1.0f}));
}

// Adds a tooltip bar with three key hints and an animator to the scene. It is attached after the
// manager has woken, so the manager has to look at m_Tooltip when it is used.
class TooltipBarTest : public ScreenManagerTest {
protected:
    void SetUp() override {
        engine::Object* barObject = engine::CreateObject("Tooltip", &scene.manager->GetTransform());
        bar = barObject->AddComponent<UITooltipBar>();
        auto* label = ui_test::MakeRect("Tip", bar, {0, 0}, {200, 20})->GetObject().AddComponent<engine::ui::Text>();
        // Old text, so that a clearing can be told from a label that was empty all along.
        label->text = "stale";
        bar->m_Tooltip = label;
        bar->m_ButtonOK = engine::CreateObject("OK", &barObject->GetTransform());
        bar->m_ButtonBack = engine::CreateObject("Back", &barObject->GetTransform());
        bar->m_ButtonNavigate = engine::CreateObject("Navigate", &barObject->GetTransform());
        auto controller = std::make_shared<engine::AnimatorController>();
        // The bar asks for FadeIn and FadeOut by name; Idle is a third state, so neither fade is
        // mistaken for the start.
        controller->AddState("Idle");
        controller->AddState("FadeIn");
        controller->AddState("FadeOut");
        bar->m_Animator = barObject->AddComponent<engine::Animator>();
        bar->m_Animator->SetController(controller);
        scene.manager->m_Tooltip = bar;
    }
    // In the order OK, Back, Navigate, which the expected lists must follow.
    [[nodiscard]] std::vector<bool> Shown() const {
        return {bar->m_ButtonOK->ActiveSelf(), bar->m_ButtonBack->ActiveSelf(), bar->m_ButtonNavigate->ActiveSelf()};
    }
    UITooltipBar* bar = nullptr;
};

TEST_F(TooltipBarTest, KeyhelpMaskShowsItsButtons) {
    struct Case {
        KeyhelpButtonMask mask;
        std::vector<bool> shown;   // OK, Back, Navigate
    };
    // The cases run one after another on the same bar, so each has to switch off what the one
    // before left on. Move in the mask belongs to the Navigate object.
    for (const Case& c : {Case{KeyhelpButtonMask::Move | KeyhelpButtonMask::Back | KeyhelpButtonMask::OK, {true, true, true}},
                          Case{KeyhelpButtonMask::Nothing, {false, false, false}},
                          Case{KeyhelpButtonMask::OK, {true, false, false}},
                          Case{KeyhelpButtonMask::Back | KeyhelpButtonMask::Move, {false, true, true}}}) {
        scene.manager->SetKeyhelp(c.mask);
        EXPECT_EQ(Shown(), c.shown) << static_cast<uint32_t>(c.mask);
    }
}

TEST_F(TooltipBarTest, EnteringAScreenTakesItsKeyhelpAndClearsTheTooltip) {
    // Set before the push, because the bar takes over the mask as the screen enters.
    A()->setKeyhelpMask(KeyhelpButtonMask::Back);
    scene.manager->SetTooltip("Volume");
    // The bar holds its label under a more general type. The cast is valid because SetUp put a
    // Text there.
    EXPECT_EQ(static_cast<engine::ui::Text*>(bar->m_Tooltip.Get())->text, "Volume");
    scene.manager->PushScreen(A());
    // No frame is stepped: a first push enters within the call, and the key hints and the empty
    // tooltip come with it.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(static_cast<engine::ui::Text*>(bar->m_Tooltip.Get())->text, "");
}

TEST_F(TooltipBarTest, ShowingActivatesTheBarAndHidingKeepsItActive) {
    // Starts switched off, so showing must first activate the object before its animator can play.
    bar->GetObject().SetActive(false);
    scene.manager->SetTooltipVisible(true);
    EXPECT_TRUE(bar->GetObject().ActiveSelf());
    // Evaluating with zero time carries out the requested state change without moving the
    // animation on.
    bar->m_Animator->Evaluate(0.0f);
    EXPECT_TRUE(bar->m_Animator->GetCurrentAnimatorStateInfo().IsName("FadeIn"));
    scene.manager->SetTooltipVisible(false);
    bar->m_Animator->Evaluate(0.0f);
    // Hiding only plays the fade. Switching the object off here would stop the animator before
    // FadeOut could be seen.
    EXPECT_TRUE(bar->GetObject().ActiveSelf());
    EXPECT_TRUE(bar->m_Animator->GetCurrentAnimatorStateInfo().IsName("FadeOut"));
}

} // namespace
} // namespace Veskor::Framework
