// The UI event reactions: how trigger events and screen messages become
// event types, the interactable gates, masks, and each reaction's effect
// (callbacks, delayed animator plays, sequencers, sounds, colour fades,
// sprites, localised texts and tooltips).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/text.h"
#include "framework/flow/tasks/sequencer.h"
#include "framework/flow/ui/ui_event_call_method.h"
#include "framework/flow/ui/ui_event_play_animator.h"
#include "framework/flow/ui/ui_event_play_sequence.h"
#include "framework/flow/ui/ui_event_play_sound.h"
#include "framework/flow/ui/ui_event_set_color.h"
#include "framework/flow/ui/ui_event_set_image.h"
#include "framework/flow/ui/ui_event_set_text.h"
#include "framework/flow/ui/ui_event_set_tooltip.h"
#include "framework/flow/ui/ui_tooltip_bar.h"
#include "framework/foundation/loca/loca_text_asset.h"
#include "tests/framework/ui/menu_scene.h"

namespace Veskor::Framework {
namespace {

using menu_test::Journal;
using menu_test::MenuScene;
using engine::ui::BaseEventData;
using engine::ui::PointerEventData;

// A type with value n is held by bit n of a mask. Nothing is therefore not the same as an empty
// mask: it carries the bit of None, while UIEventTypes{} carries no bit.
TEST(UIEventTypesTest, MaskBitIsTheTypeValue) {
    struct Case {
        UIEventTypes mask;
        UIEventType type;
        bool contained;
    };
    const std::vector<Case> cases{
        {UIEventTypes::Submit, UIEventType::Submit, true},
        {UIEventTypes::Select | UIEventTypes::Deselect, UIEventType::Select, true},
        {UIEventTypes::Select | UIEventTypes::Deselect, UIEventType::Deselect, true},
        {UIEventTypes::Select | UIEventTypes::Deselect, UIEventType::Submit, false},
        {UIEventTypes::Nothing, UIEventType::None, true},   // the bit of None, never raised
        {UIEventTypes::Nothing, UIEventType::BeforeScreenEnter, false},
        {UIEventTypes::ScreenExit, UIEventType::ScreenExit, true},
        {UIEventTypes{}, UIEventType::ScreenEnter, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AbstractUIEvent::ContainsType(c.mask, c.type), c.contained)
            << static_cast<uint32_t>(c.mask) << " / " << static_cast<int>(c.type);
    }
    // Pins the numeric layout: 96 is 32 + 64, so the two types occupy bits 5 and 6. Reordering the
    // event types would change this sum.
    EXPECT_EQ(static_cast<uint32_t>(UIEventTypes::Select | UIEventTypes::Deselect), 96u);
}

// A shown screen A with a control (a button with an event trigger) and
// reactions made on the control with their settings in place before they wake.
class ReactionTest : public testing::Test {
protected:
    // The screen is pushed and its transition run to the end first, so the tests start from a
    // screen at rest. The last line discards the messages that showing it left in the scene's
    // journal.
    void SetUp() override {
        scene.manager->PushScreen(scene.screens[0]);
        scene.RunTransition();
        engine::ui::Image* image = ui_test::MakeImage("Control", scene.screens[0], {0, -80}, {100, 40});
        control = image->GetObject().AddComponent<engine::ui::Button>();
        trigger = image->GetObject().AddComponent<engine::ui::EventTrigger>();
        scene.Take();
    }

    // The batch holds back waking until the lambda returns, so the reaction already has its
    // trigger and settings when it wakes. The configure function runs before AddReaction returns,
    // which is why callers can capture locals by reference.
    template <class T, class F> T* AddReaction(F&& _configure) {
        T* reaction = nullptr;
        engine::ConstructBatch([&] {
            reaction = control->GetObject().AddComponent<T>();
            reaction->m_Trigger = trigger;
            _configure(*reaction);
        });
        return reaction;
    }

    // A callback reaction writing "<label> <event>" for each task.
    UIEventCallMethod* AddRecorder(const std::vector<std::pair<std::string, UIEventTypes>>& _tasks) {
        return AddReaction<UIEventCallMethod>([&](UIEventCallMethod& _r) {
            for (const auto& [label, mask] : _tasks) {
                _r.m_Tasks.push_back({mask, {}});
                // The listener is attached to the stored task, after the push. It gets its own
                // copy of the label because it runs long after the loop variable is gone. Only the
                // label is written, so a test that must tell two events apart gives each its own
                // label.
                _r.m_Tasks.back().method.AddListener([this, label = label] { journal.push_back(label); });
            }
        });
    }

    void Select(engine::Object* _object) { scene.system->SetSelectedGameObject(_object); }
    // Submit, Click and Hover run the handlers directly on the control, with no pointer position
    // or input device involved, and whether or not the control is selected.
    void Submit() {
        BaseEventData data(scene.system);
        engine::ui::Execute<engine::ui::ISubmitHandler>(&control->GetObject(), data);
    }
    void Click() {
        PointerEventData data(scene.system);
        engine::ui::Execute<engine::ui::IPointerClickHandler>(&control->GetObject(), data);
    }
    // Returns whether a handler used the event, which is how a test sees that the hover was
    // accepted and not ignored.
    bool Hover() {
        PointerEventData data(scene.system);
        engine::ui::Execute<engine::ui::IPointerEnterHandler>(&control->GetObject(), data);
        return data.Used();
    }
    Journal Take() {
        Journal taken;
        taken.swap(journal);
        return taken;
    }

    MenuScene scene{{"A"}};
    engine::ui::Button* control = nullptr;
    engine::ui::EventTrigger* trigger = nullptr;
    // Filled by the callbacks of AddRecorder. It is separate from the scene's journal, which takes
    // the messages of the screen's own recorder.
    Journal journal;
};

TEST_F(ReactionTest, ClickAndSubmitBothRaiseSubmitAndSelectionChangesRaiseSelectAndDeselect) {
    AddRecorder({{"submit", UIEventTypes::Submit}, {"selection", UIEventTypes::Select | UIEventTypes::Deselect}});
    Click();
    Submit();
    EXPECT_EQ(Take(), (Journal{"submit", "submit"}));
    // The three changes raise Select, Deselect and Select again on the control. Both types share
    // one mask and one label, hence three equal entries. The other button has no recorder, so its
    // own events do not show.
    Select(&control->GetObject());
    Select(&scene.buttons[0]->GetObject());
    Select(&control->GetObject());
    EXPECT_EQ(Take(), (Journal{"selection", "selection", "selection"}));
}

// The tasks are listed with the enter events first, while a refresh exits the screen before
// entering it again, so the journal order comes from the events and not from the list. The
// "nothing" task stays silent.
TEST_F(ReactionTest, ScreenMessagesBecomeTheirTypes) {
    AddRecorder({{"before enter", UIEventTypes::BeforeScreenEnter}, {"enter", UIEventTypes::ScreenEnter},
                 {"before exit", UIEventTypes::BeforeScreenExit}, {"exit", UIEventTypes::ScreenExit},
                 {"nothing", UIEventTypes::Nothing}});
    scene.manager->Refresh();
    scene.RunTransition();
    EXPECT_EQ(Take(), (Journal{"before exit", "exit", "before enter", "enter"}));
}

// The event system still makes the control its selection, otherwise clearing it could not raise
// Deselect. The gate only holds back Select and Submit, so a reaction can get a Deselect with no
// Select before it.
TEST_F(ReactionTest, NonInteractableSelectionRaisesOnlyDeselect) {
    AddRecorder({{"select", UIEventTypes::Select}, {"deselect", UIEventTypes::Deselect}, {"submit", UIEventTypes::Submit}});
    control->SetInteractable(false);
    Select(&control->GetObject());
    Click();
    Submit();
    EXPECT_TRUE(Take().empty());
    Select(nullptr);
    EXPECT_EQ(Take(), (Journal{"deselect"}));
}

// Here the gate is the screen, not the button: while the screen is not interactable, a hover is
// neither used nor turned into a selection, and a click raises no Submit. Once it is interactable,
// hovering selects the control and leaving it clears the selection.
TEST_F(ReactionTest, HoverSelectsTheControlOnlyWhileTheScreenIsInteractable) {
    AddRecorder({{"select", UIEventTypes::Select}, {"submit", UIEventTypes::Submit}});
    scene.screens[0]->setInteractable(false);   // as while fading in, up to visibility 0.25
    EXPECT_FALSE(Hover());
    Click();
    EXPECT_NE(scene.Selected(), &control->GetObject());
    EXPECT_TRUE(Take().empty());

    scene.screens[0]->setInteractable(true);
    EXPECT_TRUE(Hover());
    EXPECT_EQ(scene.Selected(), &control->GetObject());
    EXPECT_EQ(Take(), (Journal{"select"}));
    PointerEventData exit(scene.system);
    engine::ui::Execute<engine::ui::IPointerExitHandler>(&control->GetObject(), exit);
    EXPECT_EQ(scene.Selected(), nullptr);
}

// The button and the trigger stay enabled, so the click still arrives at the control; it is the
// disabled reaction that must not respond.
TEST_F(ReactionTest, DisabledReactionsIgnoreEvents) {
    UIEventCallMethod* recorder = AddRecorder({{"submit", UIEventTypes::Submit}});
    recorder->SetEnabled(false);
    Click();
    scene.manager->Refresh();
    scene.RunTransition();
    EXPECT_TRUE(Take().empty());
}

class AnimatorReactionTest : public ReactionTest {
protected:
    void SetUp() override {
        // The base set-up has to run first because it creates the control. The animator must exist
        // before the reaction is added, since the configure lambda copies its pointer into the
        // task.
        ReactionTest::SetUp();
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("Idle");
        controller->AddState("Pulse");
        animator = control->GetObject().AddComponent<engine::Animator>();
        animator->SetController(controller);
        reaction = AddReaction<UIEventPlayAnimator>([this](UIEventPlayAnimator& _r) {
            _r.m_Tasks.push_back({UIEventTypes::Select, animator, "Pulse"});
            // Half a second is 30 frames of 1/60 s; the frame counts in the tests below are chosen
            // a few frames to either side of it.
            _r.m_Tasks.back().delay = 0.5f;
        });
    }
    bool Pulsing() const { return animator->GetCurrentAnimatorStateInfo().IsName("Pulse"); }

    engine::Animator* animator = nullptr;
    UIEventPlayAnimator* reaction = nullptr;
};

TEST_F(AnimatorReactionTest, DelayedPlayWaitsInRealTimeAndDisablingCancelsIt) {
    // With the scale at 0, only a delay measured in unscaled time can run out. The animator is
    // switched to unscaled time as well, so that it keeps going during the pause.
    engine::Time::SetTimeScale(0.0f);
    animator->updateMode = engine::Animator::UpdateMode::UnscaledTime;
    Select(&control->GetObject());
    MenuScene::Run(27);   // 0.45 s
    EXPECT_FALSE(Pulsing());
    // 32 frames in total, about 0.53 s, so the delay is over.
    MenuScene::Run(5);
    EXPECT_TRUE(Pulsing());

    animator->Play("Idle");
    // The control is still selected from the first part, so the selection is cleared to get a new
    // Select event.
    Select(nullptr);
    Select(&control->GetObject());
    MenuScene::Run(12);   // 0.2 s
    // Disabling drops the pending play and enabling does not bring it back: 72 frames (1.2 s)
    // after the event, well past the delay, the animator is still not in Pulse.
    reaction->SetEnabled(false);
    reaction->SetEnabled(true);
    MenuScene::Run(60);
    EXPECT_FALSE(Pulsing());
}

// The first play would fall due at frame 30. The second event comes at frame 24, so at frame 48
// the first delay would be long over while the new one stands at 0.4 s. Eight frames later it has
// run for 32 frames, and the play happens once.
TEST_F(AnimatorReactionTest, ANewEventRestartsThePendingDelay) {
    animator->updateMode = engine::Animator::UpdateMode::UnscaledTime;
    Select(&control->GetObject());
    MenuScene::Run(24);   // 0.4 s
    Select(nullptr);
    Select(&control->GetObject());
    MenuScene::Run(24);
    EXPECT_FALSE(Pulsing());
    MenuScene::Run(8);
    EXPECT_TRUE(Pulsing());
}

// Four reactions share one trigger, and a single Submit sets off all of them. The sequence, the
// sound and the sprite take effect within that call, while the colour only queues a fade on the
// screen manager and needs frames to finish.
TEST_F(ReactionTest, TaskReactionsDoTheirEffectOnTheirEvent) {
    engine::Object* sequenceObject = engine::CreateObject("Sequence");
    auto* sequencer = sequenceObject->AddComponent<Sequencer>();
    engine::ui::Image* icon = ui_test::MakeImage("Icon", control, {0, 0}, {20, 20});
    AddReaction<UIEventPlaySequence>([&](UIEventPlaySequence& _r) { _r.m_Tasks.push_back({UIEventTypes::Submit, sequencer}); });
    AddReaction<UIEventPlaySound>([](UIEventPlaySound& _r) { _r.m_Tasks.push_back({UIEventTypes::Submit, menu_test::Cue("click")}); });
    AddReaction<UIEventSetImage>([&](UIEventSetImage& _r) { _r.m_Tasks.push_back({UIEventTypes::Submit, icon, "pressed"}); });
    AddReaction<UIEventSetColor>([&](UIEventSetColor& _r) {
        _r.m_Tasks.push_back({UIEventTypes::Submit, icon, engine::Color::Black()});   // duration -1
    });
    EXPECT_FALSE(sequencer->isInState());
    Submit();
    EXPECT_TRUE(sequencer->isInState());
    EXPECT_EQ(MenuScene::Plays("click"), 1);
    EXPECT_EQ(icon->sprite, "pressed");
    ASSERT_EQ(scene.manager->fadeJobs().size(), 1u);
    // The task's duration of -1 is not used as a time: the queued job gets 0.2 s. The 13 frames
    // that follow are about 0.217 s, just enough to end on the full colour.
    EXPECT_FLOAT_EQ(scene.manager->fadeJobs()[0].duration, 0.2f);
    MenuScene::Run(13);
    EXPECT_EQ(icon->color, engine::Color::Black());
}

TEST_F(ReactionTest, TextReactionAppliesItsScreenEntryOnEnable) {
    auto hello = std::make_shared<LocaTextAsset>();
    hello->name = "hello";
    hello->m_ENUS = "Hello";
    engine::Object* labelObject = &ui_test::MakeRect("Label", control, {0, 0}, {80, 20})->GetObject();
    auto* label = labelObject->AddComponent<engine::ui::Text>();
    // Switching the object off before the reaction is added keeps it from being enabled until its
    // task is filled in, which does here what the batch does elsewhere.
    labelObject->SetActive(false);
    auto* text = labelObject->AddComponent<UIEventSetText>();
    LocaString helloText;
    helloText.m_Asset = hello;
    text->m_Tasks.push_back({UIEventTypes::BeforeScreenEnter, label, helloText});
    EXPECT_EQ(label->text, "");
    // No screen message is sent here. Enabling alone applies the BeforeScreenEnter entry, so a
    // label switched on after its screen has entered still gets its text.
    labelObject->SetActive(true);
    EXPECT_EQ(label->text, "Hello");
}

// The reaction holds no reference to the bar; it gets there through the screen manager, whose
// m_Tooltip must be set before the selection changes.
TEST_F(ReactionTest, TooltipFollowsTheSelectionWhenAManagerExists) {
    auto* bar = engine::CreateObject("Bar", &scene.manager->GetTransform())->AddComponent<UITooltipBar>();
    auto* tip = ui_test::MakeRect("Tip", bar, {0, 0}, {80, 20})->GetObject().AddComponent<engine::ui::Text>();
    bar->m_Tooltip = tip;
    scene.manager->m_Tooltip = bar;
    auto hint = std::make_shared<LocaTextAsset>();
    hint->m_ENUS = "Turns the music up";
    AddReaction<UIEventSetTooltip>([&](UIEventSetTooltip& _r) { _r.m_Text.m_Asset = hint; });
    Select(&control->GetObject());
    EXPECT_EQ(tip->text, "Turns the music up");

    // Outside any screen there is no manager to tell.
    engine::Object* loose = engine::CreateObject("Loose");
    auto* looseTrigger = loose->AddComponent<engine::ui::EventTrigger>();
    // AddReaction only builds on the control, so the batch is written out here for the loose
    // object.
    engine::ConstructBatch([&] {
        auto* reaction = loose->AddComponent<UIEventSetTooltip>();
        reaction->m_Trigger = looseTrigger;
        reaction->m_Text.m_Asset = hint;
    });
    // Cleared first, because both reactions use the same hint: otherwise the old text would look
    // just like a newly written one.
    tip->text = "";
    Select(loose);
    EXPECT_EQ(tip->text, "");
}

} // namespace
} // namespace Veskor::Framework
