// The widgets: explicit navigation past unusable buttons, the global submit
// filter, shortcut presses (cover test, one press per 0.5 s, the filter),
// the option control with buttons and a held pad direction, the scroll-view
// helpers and the spinner.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/host/headless_host.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/flow/ui/ui_button.h"
#include "framework/flow/ui/ui_button_shortcut.h"
#include "framework/flow/ui/ui_horizontal_scroll_rect.h"
#include "framework/flow/ui/ui_option_control.h"
#include "framework/flow/ui/ui_rotate.h"
#include "framework/flow/ui/ui_vertical_scroll_rect.h"
#include "framework/foundation/input/game_pad.h"
#include "tests/framework/ui/menu_scene.h"

namespace Veskor::Framework {
namespace {

using engine::ui::BaseEventData;
using engine::ui::PointerEventData;
using menu_test::kStep;
using menu_test::MenuScene;

// --- navigation and submit ------------------------------------------------------

class UIButtonTest : public testing::Test {
protected:
    // The buttons all sit at the same place, and Explicit mode makes the links set by the tests
    // the sole source of neighbours, so positions cannot influence a result.
    UIButton* Make(const std::string& _name) {
        auto* button = ui_test::MakeImage(_name, canvas, {0, 0}, {50, 20})->GetObject().AddComponent<UIButton>();
        button->navigation.mode = engine::ui::Navigation::Mode::Explicit;
        return button;
    }
    engine::ui::Canvas* canvas = ui_test::MakeCanvas("Canvas");
};

// The links run A to B to C to D on the right and D to C to A on the left. B is unusable because
// its object is inactive, C because it is not interactable, so the search to the right has to pass
// both kinds in a row, while the one to the left passes C alone.
TEST_F(UIButtonTest, ExplicitNavigationPassesOverUnusableButtons) {
    UIButton* a = Make("A");
    UIButton* b = Make("B");
    UIButton* c = Make("C");
    UIButton* d = Make("D");
    a->navigation.selectOnRight = b;
    b->navigation.selectOnRight = c;
    c->navigation.selectOnRight = d;
    d->navigation.selectOnLeft = c;
    c->navigation.selectOnLeft = a;
    b->GetObject().SetActive(false);
    c->SetInteractable(false);
    EXPECT_EQ(a->FindSelectableOnRight(), d);
    EXPECT_EQ(d->FindSelectableOnLeft(), a);
    EXPECT_EQ(a->FindSelectableOnLeft(), nullptr);      // no neighbour: the plain answer
    // The search from A now meets B, then C, then nothing. With no usable button found it falls
    // back to B, even though B is inactive.
    c->navigation.selectOnRight = nullptr;               // the chain ends nowhere
    EXPECT_EQ(a->FindSelectableOnRight(), b);            // the plain answer: the direct neighbour
}

// The limit keeps a long or circular chain from holding up the search. The links run start, u0, u1
// and so on to u104, none of them usable after start. Counting a hundred steps on from the direct
// neighbour u0 gives u100, and that button is returned although it is unusable, unlike the
// fallback to the direct neighbour when a chain ends early.
TEST_F(UIButtonTest, ALongUnusableChainStopsAfterAHundredSteps) {
    UIButton* start = Make("start");
    std::vector<UIButton*> chain;
    for (int i = 0; i < 105; ++i) {
        chain.push_back(Make("u" + std::to_string(i)));
        chain.back()->SetInteractable(false);
        (i == 0 ? start : chain[static_cast<size_t>(i) - 1])->navigation.selectOnDown = chain.back();
    }
    EXPECT_EQ(start->FindSelectableOnDown(), chain[100]);
}

// A submit asks the global handler first and presses the button if there is none or if it returns
// true. A pointer click does not ask it, so the refusing handler still lets the click through.
TEST_F(UIButtonTest, GlobalHandlerFiltersSubmitsButNotClicks) {
    struct Case {
        const char* name;
        UIButton::SubmitHandler handler;
        // Both counts are running totals for one button: the click is checked without a reset
        // after the submit. For "refuses" that gives 0 after the submit and 1 after the click.
        int afterSubmit;
        int afterClick;
    };
    const std::vector<Case> cases{
        {"none", nullptr, 1, 2},
        {"accepts", [](UIButton*) { return true; }, 1, 2},
        {"refuses", [](UIButton*) { return false; }, 0, 1},
    };
    for (const Case& c : cases) {
        UIButton* button = Make(c.name);
        int presses = 0;
        button->onClick.AddListener([&presses] { ++presses; });
        // The handler is shared by all buttons, so it has to be set anew for each case before the
        // submit is sent.
        UIButton::globalSubmitHandler = c.handler;
        BaseEventData submit(nullptr);
        // Execute hands the event straight to the button's object, so the test needs no event
        // system, selection or mouse position; the null in the event data stands for the missing
        // event system.
        engine::ui::Execute<engine::ui::ISubmitHandler>(&button->GetObject(), submit);
        EXPECT_EQ(presses, c.afterSubmit) << c.name;
        PointerEventData click(nullptr);
        engine::ui::Execute<engine::ui::IPointerClickHandler>(&button->GetObject(), click);
        EXPECT_EQ(presses, c.afterClick) << c.name;
    }
}

// --- shortcuts ------------------------------------------------------------------

struct FlagShortcut : UIButtonShortcutId {
    // Reading the flag does not clear it. The shortcut stays triggered for as long as the flag is
    // set, which is why Fire has to take it back after one frame.
    bool IsTriggered() override { return fired; }
    bool fired = false;
};

class ShortcutTest : public testing::Test {
protected:
    void SetUp() override {
        engine::CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        canvas = ui_test::MakeCanvas("Canvas");
        Run(31);   // past the first 0.5 s of real time
    }
    // The click listener keeps a raw pointer to this struct, so it must stay at one address and
    // live as long as the button can be pressed. That is why Make returns it in a unique_ptr
    // instead of by value.
    struct Pressable {
        UIButton* button = nullptr;
        std::shared_ptr<FlagShortcut> id;
        int presses = 0;
    };
    std::unique_ptr<Pressable> Make(const std::string& _name, glm::vec2 _position) {
        auto p = std::make_unique<Pressable>();
        p->button = ui_test::MakeImage(_name, canvas, _position, {80, 40})->GetObject().AddComponent<UIButton>();
        p->button->onClick.AddListener([raw = p.get()] { ++raw->presses; });
        auto* shortcut = p->button->GetObject().AddComponent<UIButtonShortcut>();
        shortcut->setButton(p->button);
        // The test and the shortcut component share this id: the component polls it, and the test
        // keeps the concrete type so that it can flip the flag.
        p->id = std::make_shared<FlagShortcut>();
        shortcut->m_ShortcutId = p->id;
        return p;
    }
    // One step is 1/60 s, so 30 frames make exactly half a second and the 31 used in these tests
    // lie just beyond it.
    static void Run(int _frames) {
        for (int i = 0; i < _frames; ++i) engine::StepFrame(kStep);
    }
    // Fires the shortcuts for one frame, then runs one more (a manager made
    // by the first hit starts its late passes in the next frame).
    static void Fire(const std::vector<Pressable*>& _shortcuts) {
        // All flags are set before the frame runs, so several shortcuts compete within the same
        // frame. They are cleared before the second frame so that the same hit is not reported
        // twice.
        for (Pressable* p : _shortcuts) p->id->fired = true;
        Run(1);
        for (Pressable* p : _shortcuts) p->id->fired = false;
        Run(1);
    }
    engine::ui::Canvas* canvas = nullptr;
};

TEST_F(ShortcutTest, PressesOnlyAnUncoveredButton) {
    auto back = Make("Back", {-200, 0});
    auto label = ui_test::MakeImage("Back label", back->button, {0, 0}, {60, 20});   // its own label, on top
    (void)label;
    Fire({back.get()});
    EXPECT_EQ(back->presses, 1);

    auto covered = Make("Covered", {200, 0});
    // The popup is a sibling made after the button and therefore drawn over it, unlike the label
    // above, which is a child of its button and does not count as a cover. At 300 units wide
    // around x = 200 it stays clear of Back at x = -200.
    ui_test::MakeImage("Popup", canvas, {200, 0}, {300, 300});   // another control over it
    // The wait outlasts the half second started by Back's press, so the missing press below can be
    // put down to the popup and not to the time limit.
    Run(31);
    Fire({covered.get()});
    EXPECT_EQ(covered->presses, 0);

    covered->button->SetInteractable(false);
    ui_test::MakeImage("Blocker", canvas, {-200, 0}, {1, 1})->raycastTarget = false;   // no target: passed over
    // This follows the refused press on Covered without a pause and still succeeds, so a press
    // stopped by the cover test does not start a new half-second wait.
    Fire({back.get()});
    EXPECT_EQ(back->presses, 2);
}

TEST_F(ShortcutTest, OnePressPerHalfSecondAndTheFilterPicks) {
    auto first = Make("First", {-200, 0});
    auto second = Make("Second", {200, 0});
    Fire({first.get(), second.get()});
    EXPECT_EQ(first->presses + second->presses, 1);
    EXPECT_EQ(first->presses, 1);   // without a filter: the first queued

    Run(16);   // 0.3 s after the press
    Fire({second.get()});
    EXPECT_EQ(second->presses, 0);
    // The press that came too early is dropped, not kept in the queue. Otherwise it would go off
    // by itself once the half second had passed.
    EXPECT_TRUE(UIButtonShortcut::UIButtonShortcutManager::instance()->buttons().empty());

    // Together with the 16 frames above and the 2 of the Fire between them, this makes 31 frames,
    // or about 0.52 s since the first press.
    Run(13);   // past 0.5 s
    // The filter gets the candidates in one list and its return value is the object to press.
    // Choosing the last one makes the outcome differ from the default, which takes the first
    // queued.
    UIButtonShortcut::filterObjects = [&](const std::vector<engine::Object*>& _candidates) {
        EXPECT_EQ(_candidates.size(), 2u);
        return _candidates.back();
    };
    Fire({first.get(), second.get()});
    EXPECT_EQ(first->presses, 1);
    EXPECT_EQ(second->presses, 1);
    EXPECT_NE(engine::Find("Zzz_UIButtonShortcutManager"), nullptr);
}

// --- option control -------------------------------------------------------------

class OptionControlTest : public testing::Test {
protected:
    void Build(std::vector<std::string> _values) {
        scene.manager->PushScreen(scene.screens[0]);
        scene.RunTransition();
        // The control's references and values are filled in within the batch that creates it.
        // After Build the tests find the first value already shown and the buttons already set,
        // without calling the control themselves.
        engine::ConstructBatch([&] {
            engine::Object& row = ui_test::MakeImage("Row", scene.screens[0], {0, -100}, {300, 40})->GetObject();
            row.AddComponent<engine::ui::Selectable>();
            auto* trigger = row.AddComponent<engine::ui::EventTrigger>();
            value = ui_test::MakeRect("Value", row.GetComponent<engine::ui::RectTransform>(), {0, 0}, {100, 40})
                        ->GetObject()
                        .AddComponent<engine::ui::Text>();
            minus = ui_test::MakeImage("Minus", value, {-100, 0}, {40, 40})->GetObject().AddComponent<engine::ui::Button>();
            plus = ui_test::MakeImage("Plus", value, {100, 0}, {40, 40})->GetObject().AddComponent<engine::ui::Button>();
            control = row.AddComponent<UIOptionControl>();
            control->m_Trigger = trigger;
            control->m_ValueText = value;
            control->m_MinusButton = minus;
            control->m_PlusButton = plus;
            control->stringValues = std::move(_values);
        });
        // The listener is added after the batch, so the list starts with the first change made by
        // a test and holds nothing from the setup.
        control->onChanged->AddListener([this](UIOptionControl* _c) { changes.push_back(_c->valueIndex()); });
    }

    MenuScene scene{{"A"}};
    UIOptionControl* control = nullptr;
    engine::ui::Text* value = nullptr;
    engine::ui::Button* minus = nullptr;
    engine::ui::Button* plus = nullptr;
    std::vector<int> changes;
};

// With two values, one step leads from one end to the other, so both end states of the buttons can
// be seen after a single press.
TEST_F(OptionControlTest, ButtonsStepThroughTheValuesWithinTheirEnds) {
    Build({"Off", "On"});
    // Cues are compared as a difference from this count, so sounds played while the scene was set
    // up do not matter.
    const int changeCues = MenuScene::Plays("change");
    EXPECT_EQ(value->text, "Off");
    EXPECT_FALSE(minus->Interactable());
    EXPECT_TRUE(plus->Interactable());
    EXPECT_EQ(scene.Selected(), &control->GetObject());

    // Build only handed the button to the control. That this click changes the value shows that
    // the control attached its own listener.
    plus->onClick.Invoke();
    EXPECT_EQ(control->valueIndex(), 1);
    EXPECT_EQ(value->text, "On");
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_EQ(MenuScene::Plays("change"), changeCues + 1);
    EXPECT_TRUE(minus->Interactable());
    EXPECT_FALSE(plus->Interactable());

    control->OnPlusButton();   // at the end: no change
    EXPECT_EQ(changes, (std::vector<int>{1}));

    // Index 7 has no entry in a list of two, so there is no new text to show. Minus is usable
    // because 7 is above 0, plus is not because 7 is past the last index 1.
    control->setValueIndex(7);   // unchecked: the text stays, only minus is usable
    EXPECT_EQ(value->text, "On");
    EXPECT_TRUE(minus->Interactable());
    EXPECT_FALSE(plus->Interactable());
}

// Minus stops at 0. Plus is limited to the last index, which for an empty list is 0 - 1 = -1, so
// code reading the index must expect a negative value here.
TEST_F(OptionControlTest, WithoutValuesTheIndexFallsToMinusOne) {
    Build({});
    control->OnMinusButton();
    EXPECT_EQ(control->valueIndex(), 0);
    control->OnPlusButton();
    EXPECT_EQ(control->valueIndex(), -1);
    EXPECT_FALSE(minus->Interactable());
    EXPECT_FALSE(plus->Interactable());
}

TEST_F(OptionControlTest, HeldPadDirectionStepsOnceThenAtTheRepeatRate) {
    engine::HeadlessHost host;
    engine::InputScript input{host};
    engine::CreateObject("Pad")->AddComponent<GamePad>();
    Build({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    host.RunFrames(10);
    // The key is held for 60 frames, and the runs below use them up: 1 + 40 + 19. The first step
    // comes at once, the next after the repeat delay.
    input.Key(1, engine::KeyCode::RightArrow, 60);
    host.RunFrames(1);
    EXPECT_EQ(control->valueIndex(), 1);
    host.RunFrames(40);   // 0.68 s: the repeat delay has not run out
    EXPECT_EQ(control->valueIndex(), 1);
    host.RunFrames(19);
    // At least two repeats fit into the last 19 frames. The lower bound leaves the exact moment of
    // each repeat open.
    EXPECT_GE(control->valueIndex(), 3);

    // Deselected, it no longer follows the pad.
    scene.system->SetSelectedGameObject(nullptr);
    // The index is at least 3 here, so a step to the left would be possible and would show if the
    // control still listened.
    const int held = control->valueIndex();
    input.Key(1, engine::KeyCode::LeftArrow, 10);
    host.RunFrames(12);
    EXPECT_EQ(control->valueIndex(), held);
}

// --- scroll views and the spinner ---------------------------------------------------

class ScrollFollowTest : public testing::Test {
protected:
    // A 200 x 100 viewport (pivot top left) over 1000 x 1000 content with one item.
    void Build(glm::vec2 _itemPosition) {
        system = engine::CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        engine::ui::Canvas* canvas = ui_test::MakeCanvas("Canvas");
        engine::ui::Image* viewImage = ui_test::MakeImage("View", canvas, {0, 0}, {200, 100});
        viewImage->GetRectTransform()->pivot = {0.0f, 1.0f};
        view = viewImage->GetObject().AddComponent<engine::ui::ScrollRect>();
        engine::ui::RectTransform* content = ui_test::MakeRect("Content", viewImage, {0, 0}, {1000, 1000});
        // With anchors and pivot at the top left, the content starts flush with the viewport's
        // corner. An item's x is then its distance from the left edge, and a negative y leads
        // downwards. 800 units stay hidden to the right and 900 below.
        content->anchorMin = content->anchorMax = content->pivot = {0.0f, 1.0f};
        view->content = content;
        view->movementType = engine::ui::ScrollRect::MovementType::Clamped;
        engine::ui::Image* itemImage = ui_test::MakeImage("Item", content, _itemPosition, {20, 20});
        itemImage->GetRectTransform()->anchorMin = itemImage->GetRectTransform()->anchorMax = {0.0f, 1.0f};
        itemImage->GetRectTransform()->pivot = {0.0f, 1.0f};
        // The selectable is a child of the item and not a direct child of the content, so the
        // tests select something nested deeper.
        item = ui_test::MakeImage("Icon", itemImage, {0, 0}, {10, 10})->GetObject().AddComponent<engine::ui::Button>();
    }
    engine::ui::EventSystem* system = nullptr;
    engine::ui::ScrollRect* view = nullptr;
    engine::ui::Button* item = nullptr;
};

TEST_F(ScrollFollowTest, ItemPastTheRightEdgeScrollsAtTheMinimumStep) {
    Build({190, 0});   // its right edge 10 units past the viewport's
    auto* follow = view->GetObject().AddComponent<UIHorizontalScrollRect>();
    follow->m_ScrollRect = view;
    // The view is assigned after AddComponent has returned. Switching the component off and on
    // gives it an enable with the reference in place.
    follow->SetEnabled(false);
    follow->SetEnabled(true);
    EXPECT_FLOAT_EQ(view->HorizontalNormalizedPosition(), 0.0f);
    system->SetSelectedGameObject(&item->GetObject());
    engine::StepFrame(kStep);
    // The overshoot of 10 is below the minimum step of 32, so 32 counts. Divided by the view width
    // of 200 and moved at 4 per second for one frame of 1/60 s, that is about 0.0107.
    EXPECT_NEAR(view->HorizontalNormalizedPosition(), 32.0f / 200.0f * 4.0f * kStep, 1e-4f);
}

TEST_F(ScrollFollowTest, ItemInsideTheViewOrAnotherViewDoesNotScroll) {
    // The item covers 50 to 70 of the 200 units across and 20 to 40 of the 100 down, so it is
    // fully visible.
    Build({50, -20});
    auto* follow = view->GetObject().AddComponent<UIHorizontalScrollRect>();
    follow->m_ScrollRect = view;
    system->SetSelectedGameObject(&item->GetObject());
    engine::StepFrame(kStep);
    EXPECT_FLOAT_EQ(view->HorizontalNormalizedPosition(), 0.0f);
    auto* vertical = view->GetObject().AddComponent<UIVerticalScrollRect>();
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1.0f);   // no view set: nothing moved
    (void)vertical;
}

struct ScrollCounter : engine::Component, engine::ui::IScrollHandler {
    void OnScroll(PointerEventData& _data) override { deltas.push_back(_data.scrollDelta); }
    std::vector<glm::vec2> deltas;
};

TEST_F(ScrollFollowTest, MouseWheelAlongTheAxisIsForwardedFromATenth) {
    Build({50, -20});
    auto* follow = view->GetObject().AddComponent<UIVerticalScrollRect>();
    follow->m_ScrollRect = view;
    auto* counter = item->GetObject().AddComponent<ScrollCounter>();
    // The canvas's world coordinates serve directly as mouse coordinates, which puts the pointer
    // over the item that carries the counter.
    const glm::vec2 centre = item->GetComponent<engine::ui::RectTransform>()->WorldRect().Center();
    engine::Input::SetMousePosition(centre);
    struct Case {
        glm::vec2 wheel;
        size_t forwarded;
    };
    // The first wheel move is along the axis but below a tenth, the second is large but across the
    // axis. The third is negative and still forwarded, so its size counts and not its sign.
    for (const Case& c : {Case{{0.0f, 0.05f}, 0u}, Case{{1.0f, 0.0f}, 0u}, Case{{0.0f, -1.0f}, 1u}}) {
        counter->deltas.clear();
        engine::Input::AddMouseScroll(c.wheel);
        engine::StepFrame(kStep);
        EXPECT_EQ(counter->deltas.size(), c.forwarded) << c.wheel.x << ", " << c.wheel.y;
    }
}

// A time scale of 0 stops scaled time, so any turn must come from real time: 30 frames of 1/60 s
// at 90 degrees per second make 45 degrees.
TEST(UIRotateTest, SpinsInRealTime) {
    auto* rect = ui_test::MakeRect("Spinner", ui_test::MakeCanvas("Canvas"), {0, 0}, {32, 32});
    auto* spinner = rect->GetObject().AddComponent<UIRotate>();
    spinner->m_Transform = rect;
    spinner->m_Speed = 90.0f;
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 30; ++i) engine::StepFrame(kStep);
    EXPECT_NEAR(rect->GetTransform().LocalEulerAngles().z, 45.0f, 0.01f);
}

} // namespace
} // namespace Veskor::Framework
