// Scripted touches through the whole input road: the headless host's input,
// the gesture recognisers, the immediate-mode GUI's buttons and the focus
// manager's grant, on the scaled virtual screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/host/headless_host.h"
#include "engine/input/drag_recognizer.h"
#include "engine/input/input_script.h"
#include "hud/gui/gui_scaling.h"
#include "hud/gui/scrollable_window.h"
#include "shell/focus/focus_manager.h"

namespace {

// A button on the virtual screen that acts only once the focus is granted.
class FocusButton : public engine::Component {
public:
    engine::Rect rect;
    std::string label;
    FocusPriority priority = FocusPriority::UI;
    std::vector<int> actedInFrames;

    FocusButton() {
        Receive(FocusManager::kGetFocusMessage, [this] {
            if (FocusManager::GetFocusPriority() == priority) actedInFrames.push_back(engine::Time::FrameCount());
            FocusManager::ReleaseFocus(&GetObject());
        });
    }
    void OnGUI() override {
        GuiScaling::SetScaling(true);
        if (engine::gui::Button(rect, label)) FocusManager::RequestFocus(&GetObject(), priority);
    }
};

// A tall list whose one button bids at Popup unless the list is being dragged.
class ScrolledList : public IScrollableWindow {
public:
    std::vector<int> collectedInFrames;

    ScrolledList() {
        Receive(FocusManager::kGetFocusMessage, [this] {
            collectedInFrames.push_back(engine::Time::FrameCount());
            FocusManager::ReleaseFocus(&GetObject());
        });
    }
    std::string GetSaveData() override { return {}; }
    void SetSaveData(int, const std::string&) override {}
    void OnGUI() override {
        GuiScaling::SetScaling(true);
        engine::gui::BeginGroup({0, scrolling, rectGroup.width, rectGroup.height});
        if (engine::gui::Button({100, 100, 400, 300}, "Collect") && !buttonLocked) {
            FocusManager::RequestFocus(&GetObject(), FocusPriority::Popup);
        }
        engine::gui::EndGroup();
    }
};

class TouchToFocusTest : public testing::Test {
protected:
    engine::HeadlessHost host;
    engine::InputScript input{host};

    void SetUp() override {
        engine::Screen::SetSize(1920, 1080);     // factor 1.40625
        engine::ConstructBatch([] {
            engine::CreateObject("GuiScaling")->AddComponent<GuiScaling>();
            engine::CreateObject("FocusManager")->AddComponent<FocusManager>();
        });
    }
    static FocusButton* MakeButton(const char* _label, engine::Rect _rect, FocusPriority _prio) {
        auto* b = engine::CreateObject(_label)->AddComponent<FocusButton>();
        b->label = _label;
        b->rect = _rect;
        b->priority = _prio;
        return b;
    }
    // Where a drawn button is, as a touch position.
    static glm::vec2 Where(const char* _label) {
        const engine::gui::DrawCommand* b = engine::gui::LastFrame().FindButton(_label);
        EXPECT_TRUE(b) << _label;
        return b ? b->TouchPosition() : glm::vec2{-1.0f};
    }
};

TEST_F(TouchToFocusTest, TappedButtonActsOneLatePassAfterItsRelease) {
    FocusButton* shop = MakeButton("Shop", {900, 20, 200, 80}, FocusPriority::UI);
    FocusButton* popup = MakeButton("Close", {950, 40, 300, 300}, FocusPriority::Popup);
    host.RunFrame();                                   // first pass: the buttons exist on screen
    const engine::gui::DrawCommand* drawn = engine::gui::LastFrame().FindButton("Shop");
    ASSERT_TRUE(drawn);
    EXPECT_NEAR(drawn->rect.x, 900 * 1.40625f, 1e-3);  // drawn in real pixels

    // Down in frame 2, up in frame 3: the buttons answer in frame 3's GUI pass,
    // the focus manager decides in frame 4.
    const glm::vec2 shopOnly = Where("Shop") - glm::vec2(100, 0);
    input.Tap(1, shopOnly);
    host.RunFrames(4);
    EXPECT_EQ(shop->actedInFrames, std::vector<int>{4});
    EXPECT_TRUE(popup->actedInFrames.empty());
    EXPECT_TRUE(FocusManager::IsFocusEmpty());

    // Where both overlap, both buttons answer and the popup's bid wins.
    input.Tap(1, Where("Shop") + glm::vec2(100, -20));   // down in frame 6
    host.RunFrames(4);
    EXPECT_EQ(shop->actedInFrames.size(), 1u);
    EXPECT_EQ(popup->actedInFrames, std::vector<int>{8});

    // A press that slides off the button before lifting does nothing.
    input.Down(1, shopOnly).Move(2, shopOnly + glm::vec2(0, 400)).Up(3);
    host.RunFrames(5);
    EXPECT_EQ(shop->actedInFrames.size(), 1u);
}

TEST_F(TouchToFocusTest, DraggedListScrollsGlidesAndKeepsItsButtonQuiet) {
    ScrolledList* list = nullptr;
    engine::ConstructBatch([&] {
        engine::Object* o = engine::CreateObject("Achievements");
        o->AddComponent<engine::DragRecognizer>();
        list = o->AddComponent<ScrolledList>();
        list->rectGroup = {0, 0, 800, 2000};
    });
    host.RunFrame();
    const glm::vec2 onButton = Where("Collect");
    const float f = GuiScaling::factor;

    // Up the screen by 300 pixels in 10 moves: the first move starts the drag,
    // the other nine move the content.
    input.Drag(1, onButton, onButton + glm::vec2(0, 300), 10);
    host.RunFrames(11);                               // down and the ten moves
    EXPECT_NEAR(list->scrolling, -9 * 30 / f, 1e-2);
    EXPECT_TRUE(list->buttonLocked);
    host.RunFrame();                                  // lift
    const float atLift = list->scrolling;
    host.RunFrames(90);                               // the glide runs out
    EXPECT_LT(list->scrolling, atLift - 100.0f);
    EXPECT_GE(list->scrolling, -(2000.0f - 768.0f));
    EXPECT_FALSE(list->buttonLocked);
    EXPECT_TRUE(list->collectedInFrames.empty());

    // A short drag released on the button is still no press.
    const glm::vec2 button = Where("Collect");
    input.Drag(1, button, button + glm::vec2(0, 20), 2);
    host.RunFrames(20);
    EXPECT_TRUE(list->collectedInFrames.empty());

    // A plain tap is.
    input.Tap(1, Where("Collect"));
    host.RunFrames(30);
    EXPECT_EQ(list->collectedInFrames.size(), 1u);
}

} // namespace
