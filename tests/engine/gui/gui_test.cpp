// The immediate-mode GUI: what a pass records, where, and how buttons and
// sliders answer the pointer.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/gui/font.h"
#include "engine/gui/gui.h"
#include "engine/host/headless_host.h"
#include "engine/input/input_script.h"

namespace {

namespace gui = engine::gui;
using engine::Rect;

// Runs a function in its OnGUI, every frame.
class Drawer : public engine::Component {
public:
    // May stay empty, hence the test before the call: calling an empty std::function throws. The
    // tests fill it with lambdas that capture locals by reference, so those locals have to outlive
    // the last frame run.
    std::function<void()> draw;
    void OnGUI() override {
        if (draw) draw();
    }
};

class GuiTest : public testing::Test {
protected:
    engine::HeadlessHost host;
    // Bound to the host, so it has to be declared after it; members are initialised in this order.
    engine::InputScript script{host};
    Drawer* drawer = engine::CreateObject("drawer")->AddComponent<Drawer>();

    // A GUI point (top-left origin) as a touch position.
    static glm::vec2 Touch(float x, float y) { return {x, static_cast<float>(engine::Screen::Height()) - y}; }
};

TEST_F(GuiTest, ButtonAnswersOnlyAPressThatBeganAndEndedInside) {
    struct Case {
        const char* name;
        glm::vec2 down, up;
        bool clicked;
    };
    // The button covers x 100 to 300 and y 100 to 150. The upper edges do not belong to it, so a
    // press at x = 300 misses although the left edge at 100 would hit.
    const Case cases[] = {
        {"inside to inside", {150, 120}, {160, 125}, true},
        {"inside to outside", {150, 120}, {400, 400}, false},
        {"outside to inside", {400, 400}, {150, 120}, false},
        {"max edge is outside", {300, 120}, {300, 120}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh world with its own host, script and drawer, so no press is
        // carried over from the case before.
        engine::ResetWorld();
        engine::HeadlessHost h;
        engine::InputScript s(h);
        auto* d = engine::CreateObject("d")->AddComponent<Drawer>();
        std::vector<int> clickFrames;
        d->draw = [&] {
            if (gui::Button({100, 100, 200, 50}, "Go")) clickFrames.push_back(engine::Time::FrameCount());
        };
        s.Down(1, Touch(c.down.x, c.down.y));
        if (c.up != c.down) s.Move(2, Touch(c.up.x, c.up.y));
        s.Up(3);
        h.RunFrames(5);
        // The click is reported once, in frame 3 where the touch ends, and not in frame 1 where it
        // begins.
        EXPECT_EQ(clickFrames, c.clicked ? std::vector<int>{3} : std::vector<int>{});
    }
}

TEST_F(GuiTest, CancelledPressIsNoClick) {
    int clicks = 0;
    drawer->draw = [&] { clicks += gui::Button({0, 0, 100, 100}, "Go") ? 1 : 0; };
    // The touch ends inside the button, but by a cancel instead of a release, and only a release
    // counts.
    script.Down(1, Touch(50, 50)).Cancel(2);
    host.RunFrames(3);
    EXPECT_EQ(clicks, 0);
}

TEST_F(GuiTest, ButtonShowsHoverAndActiveStates) {
    drawer->draw = [] {
        gui::Button({0, 0, 100, 100}, "A");
        gui::Button({200, 0, 100, 100}, "B");
    };
    script.Down(1, Touch(50, 50)).Move(2, Touch(250, 50)).Up(3);
    host.RunFrame();
    // Frame 1: the press lies on A, which shows as active.
    EXPECT_EQ(gui::LastFrame().FindButton("A")->state, gui::StyleStateKind::Active);
    EXPECT_EQ(gui::LastFrame().FindButton("A")->texture, "button active");
    EXPECT_EQ(gui::LastFrame().FindButton("B")->state, gui::StyleStateKind::Normal);
    host.RunFrame();
    EXPECT_EQ(gui::LastFrame().FindButton("A")->state, gui::StyleStateKind::Normal);
    // Frame 2: the same press has moved onto B. B only hovers, because the press did not begin
    // there, and A falls back to normal while the pointer is away.
    EXPECT_EQ(gui::LastFrame().FindButton("B")->state, gui::StyleStateKind::Hover);
}

TEST_F(GuiTest, MatrixAndGroupsPlaceCommandsInScreenPixels) {
    drawer->draw = [] {
        // Maps a GUI point to (10 + 2x, 20 + 2y). The label "inside" starts at 100 + 10 and 50 +
        // 10 with the group offset added, which gives 230 and 140; its size doubles to 60 by 40.
        gui::matrix = glm::scale(glm::translate(glm::mat4(1.0f), {10, 20, 0}), {2, 2, 1});
        gui::BeginGroup({100, 50, 100, 100});
        gui::Label({10, 10, 30, 20}, "inside");
        gui::Label({90, 90, 30, 30}, "partly");
        // Starts at 150 in a group only 100 wide, so no part is visible and no command is recorded
        // for it.
        gui::Label({150, 10, 30, 20}, "outside");
        gui::EndGroup();
        gui::Label({0, 0, 0, 0}, "root");
        // The matrix is a global; it is put back by hand once the last label has been placed.
        gui::matrix = glm::mat4(1.0f);
    };
    host.RunFrame();
    const gui::DisplayList& list = gui::LastFrame();
    ASSERT_TRUE(list.FindText("inside"));
    EXPECT_EQ(list.FindText("inside")->rect, (Rect{230, 140, 60, 40}));
    // Font sizes and padding are GUI units: the host sizes them by the matrix.
    EXPECT_EQ(list.FindText("inside")->scale, (glm::vec2{2, 2}));
    ASSERT_TRUE(list.FindText("partly"));
    EXPECT_EQ(list.FindText("partly")->rect, (Rect{390, 300, 60, 60}));
    // The rectangle keeps its full size and only the clip shrinks. The group ends at GUI point
    // (200, 150), which is (410, 320) on screen, so 20 by 20 pixels remain from (390, 300).
    EXPECT_EQ(list.FindText("partly")->clip, (Rect{390, 300, 20, 20}));
    EXPECT_FALSE(list.FindText("outside"));
    // A zero-size rect outside any group still carries its (overflowing) text.
    ASSERT_TRUE(list.FindText("root"));
    EXPECT_EQ(list.FindText("root")->rect, (Rect{10, 20, 0, 0}));
}

TEST_F(GuiTest, ClippedPartOfAButtonDoesNotAnswer) {
    int clicks = 0;
    drawer->draw = [&] {
        gui::BeginGroup({0, 0, 100, 100});
        clicks += gui::Button({50, 50, 100, 100}, "Half") ? 1 : 0;
        gui::EndGroup();
    };
    // The first tap is inside the button's rectangle, which reaches to 150, but beyond the group's
    // edge at 100. The second lies inside both and gives the one click.
    script.Tap(1, Touch(120, 120)).Tap(4, Touch(75, 75));
    host.RunFrames(6);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, CommandsCarryColourDepthAndStyle) {
    gui::GuiStyle style;
    style.font = engine::LoadFont("bold");
    style.fontSize = 24;
    style.alignment = gui::TextAnchor::LowerRight;
    style.normal.textColor = engine::Color::Black();
    drawer->draw = [&] {
        // Depth and colour are globals that each later call copies into its command, so they are
        // set back before the texture is drawn.
        gui::depth = 5;
        gui::color = engine::Color::White().WithAlpha(0.5f);
        gui::Label({0, 0, 10, 10}, "styled", style);
        gui::depth = 0;
        gui::color = engine::Color::White();
        gui::DrawTexture({0, 0, 10, 10}, "coin");
    };
    host.RunFrame();
    const gui::DrawCommand* label = gui::LastFrame().FindText("styled");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->depth, 5);
    // gui::color ends up in the tint, apart from the text colour, which comes from the style and
    // stays black.
    EXPECT_FLOAT_EQ(label->tint.a, 0.5f);
    EXPECT_EQ(label->font, "bold");
    EXPECT_EQ(label->fontSize, 24);
    EXPECT_EQ(label->alignment, gui::TextAnchor::LowerRight);
    EXPECT_EQ(label->textColor, engine::Color::Black());
    // Drawn back to front: the deeper label first.
    const auto order = gui::LastFrame().DrawOrder();
    ASSERT_EQ(order.size(), 2u);
    // The label has depth 5 and the coin 0: a larger depth lies further back and so is drawn
    // earlier.
    EXPECT_EQ(order[0]->text, "styled");
    EXPECT_EQ(order[1]->texture, "coin");
}

TEST_F(GuiTest, LastFrameStaysReadableUntilTheNextPassEnds) {
    int frame = 0;
    // The counter goes up with each pass, so the text tells which pass recorded it.
    drawer->draw = [&] { gui::Label({0, 0, 10, 10}, "frame " + std::to_string(++frame)); };
    host.RunFrame();
    EXPECT_TRUE(gui::LastFrame().FindText("frame 1"));
    EXPECT_FALSE(gui::InPass());
    host.RunFrame();
    EXPECT_FALSE(gui::LastFrame().FindText("frame 1"));
    EXPECT_TRUE(gui::LastFrame().FindText("frame 2"));
    // A new pass replaces the recorded commands instead of adding to them.
    EXPECT_EQ(gui::LastFrame().commands.size(), 1u);
}

TEST_F(GuiTest, SliderFollowsAPressThatBeganOnIt) {
    float value = 0.0f;
    // The slider keeps no value of its own here: the result of one pass is the input of the next.
    drawer->draw = [&] { value = gui::HorizontalSlider({100, 100, 200, 20}, value, 0.0f, 10.0f); };
    // The position along the 200 wide track gives the value: x = 150 is a quarter, 2.5, and x =
    // 250 is three quarters, 7.5. At x = 900 the press is far past the end, still holds the
    // slider, and the value stops at 10.
    script.Down(1, Touch(150, 110)).Move(2, Touch(250, 110)).Move(3, Touch(900, 110)).Up(4);
    script.Down(6, Touch(150, 300)).Move(7, Touch(100, 110)).Up(8);   // began elsewhere: no effect
    host.RunFrame();
    EXPECT_FLOAT_EQ(value, 2.5f);
    host.RunFrame();
    EXPECT_FLOAT_EQ(value, 7.5f);
    host.RunFrame();
    EXPECT_FLOAT_EQ(value, 10.0f);
    // Runs through the release and the whole second press. Had that press taken hold, x = 100
    // would have set the value to 0.
    host.RunFrames(5);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // The thumb carries its position as a fraction of the range, so 10 out of 0 to 10 is 1.
    EXPECT_FLOAT_EQ(gui::LastFrame().All(gui::CommandKind::SliderThumb).at(0)->value, 1.0f);
}

TEST_F(GuiTest, MisuseIsLoggedAndLeavesTheNextPassClean) {
    gui::Label({0, 0, 1, 1}, "outside a pass");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "GUI: Label called outside a GUI pass"));

    drawer->draw = [] {
        // Comes first, while no group is open; after BeginGroup it would close that group and
        // neither error would appear.
        gui::EndGroup();
        gui::BeginGroup({10, 10, 10, 10});
    };
    host.RunFrame();
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "GUI: EndGroup without BeginGroup"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "1 BeginGroup without EndGroup"));

    drawer->draw = [] { gui::Label({0, 0, 5, 5}, "clean"); };
    host.RunFrame();
    // An offset left over from the open group would have moved this label to (10, 10).
    EXPECT_EQ(gui::LastFrame().FindText("clean")->rect, (Rect{0, 0, 5, 5}));
}

TEST(FontTest, SameNameGivesTheSameFontAndCharactersStayUnique) {
    engine::FontRef a = engine::LoadFont("regular");
    // Two loads by one name give equal references, so characters requested through one are there
    // for the other.
    EXPECT_EQ(a, engine::LoadFont("regular"));
    EXPECT_NE(a, engine::LoadFont("bold"));
    a->RequestCharacters(U"abca");
    a->RequestCharacters(U"dcb\u00e4");
    // Order of first request: "abca" adds a, b and c, and the second call adds only d and the
    // umlaut, since c and b are already there.
    EXPECT_EQ(a->preparedCharacters, U"abcd\u00e4");
}

} // namespace
