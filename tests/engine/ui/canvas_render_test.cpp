// Canvases in the display list: sorted canvases under the GUI, positions in
// the list's top-left space, tints with canvas-group alpha, mask clipping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/gui/gui.h"
#include "engine/host/headless_host.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using engine::gui::CommandKind;
using engine::gui::DrawCommand;

// Builds small canvas scenes and checks the display list a headless host leaves after a frame:
// draw order, rectangles, tints and clips. GuiLabel draws through OnGUI, so that a GUI command
// appears beside the canvas ones. The test of equal orders runs no frame and asks the canvas class
// for its sorted list directly.
class GuiLabel : public engine::Component {
public:
    void OnGUI() override { engine::gui::Label({0, 0, 100, 20}, "gui"); }
};

std::vector<std::string> DrawnNames(const engine::gui::DisplayList& list) {
    std::vector<std::string> names;
    // Images are identified by texture and everything else by text. Images from MakeImage show up
    // under the name they were given, so each needs a distinct one.
    for (const DrawCommand* c : list.DrawOrder()) names.push_back(c->kind == CommandKind::UiImage ? c->texture : c->text);
    return names;
}

TEST(CanvasRenderTest, CanvasesDrawInSortingOrderUnderTheGui) {
    engine::HeadlessHost host;
    engine::CreateObject("hud")->AddComponent<GuiLabel>();
    // The front canvas is made first, so creation order alone would give the wrong result. The
    // other two tie at 0 and keep their hierarchy order.
    auto* front = ui_test::MakeCanvas("front", 2);
    auto* back = ui_test::MakeCanvas("back", 0);
    auto* also = ui_test::MakeCanvas("also back", 0);
    ui_test::MakeImage("front image", front, {0, 0}, {10, 10});
    auto* panel = ui_test::MakeImage("panel", back, {0, 0}, {10, 10});
    ui_test::MakeImage("panel child", panel, {0, 0}, {10, 10});
    ui_test::MakeImage("second back", also, {0, 0}, {10, 10});
    auto* hidden = ui_test::MakeImage("hidden", back, {0, 0}, {10, 10});
    // An inactive object must leave no command, so "hidden" is missing from both expected lists.
    hidden->GetObject().SetActive(false);

    host.RunFrame();
    EXPECT_EQ(DrawnNames(engine::gui::LastFrame()),
              (std::vector<std::string>{"panel", "panel child", "second back", "front image", "gui"}));

    // Changes show in the next frame's list.
    front->sortingOrder = -1;
    // With -1 the front canvas now comes before those at 0, yet the GUI label still draws last.
    host.RunFrame();
    EXPECT_EQ(DrawnNames(engine::gui::LastFrame()),
              (std::vector<std::string>{"front image", "panel", "panel child", "second back", "gui"}));
}

TEST(CanvasRenderTest, EqualOrdersFollowTheHierarchyNotWhenTheCanvasWasAdded) {
    auto names = [] {
        std::vector<std::string> out;
        for (const engine::ui::Canvas* c : engine::ui::Canvas::SortingCanvases()) out.push_back(c->Name());
        return out;
    };
    engine::Object* first = engine::CreateObject("first");
    engine::Object* second = engine::CreateObject("second");
    // The components are added in the reverse of the hierarchy order; a list ordered by when they
    // were added would start with "second".
    second->AddComponent<engine::ui::Canvas>();
    first->AddComponent<engine::ui::Canvas>();
    auto* late = ui_test::MakeCanvas("late", 0, 1.0f, &first->GetTransform());
    auto* early = ui_test::MakeCanvas("early", 0, 1.0f, &first->GetTransform());
    late->overrideSorting = true;
    early->overrideSorting = true;
    // Nested canvases come after their parent and before the parent's next sibling, as in a
    // depth-first walk of the hierarchy.
    EXPECT_EQ(names(), (std::vector<std::string>{"first", "late", "early", "second"}));
    early->GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(names(), (std::vector<std::string>{"first", "early", "late", "second"}));
    // Deactivating the parent also takes its two nested canvases out of the list.
    first->SetActive(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"second"}));
}

TEST(CanvasRenderTest, CommandsCarryPlaceTintAndText) {
    engine::HeadlessHost host;
    // One canvas unit is two pixels here, so the sizes below double in the display list: 200 x 100
    // becomes 400 x 200.
    auto* canvas = ui_test::MakeCanvas("Canvas", 0, 2.0f);
    engine::ui::RectTransform* screen = ui_test::MakeRect("screen", canvas, {0, 0}, {200, 100});
    auto* group = screen->GetObject().AddComponent<engine::ui::CanvasGroup>();
    group->alpha = 0.5f;
    screen->GetObject().AddComponent<engine::ui::RectMask2D>();

    engine::ui::Image* image = ui_test::MakeImage("bar", screen, {0, 0}, {50, 25});
    // Anchors and pivot share the top-left corner, so position {0, 0} puts the image's corner
    // exactly on its parent's.
    image->GetRectTransform()->anchorMin = image->GetRectTransform()->anchorMax = {0, 1};   // top left of the screen
    image->GetRectTransform()->pivot = {0, 1};
    image->color = {1.0f, 0.0f, 0.0f, 0.8f};
    image->type = engine::ui::Image::Type::Filled;
    // Beyond the full amount on purpose: the command's value is expected to be limited to 1.
    image->SetFillAmount(1.5f);

    // The label's centre is 100 units, or 200 px, right of the screen's centre: 512 + 200 = 712.
    // It is 200 px wide and so spans 612 to 812, while the masked screen ends at 712.
    engine::ui::RectTransform* label = ui_test::MakeRect("label", screen, {100, 0}, {100, 20});
    auto* text = label->GetObject().AddComponent<engine::ui::Text>();
    text->text = "Day 2";
    text->font = engine::LoadFont("bold");
    text->fontSize = 30;
    text->alignment = engine::gui::TextAnchor::MiddleCenter;

    host.RunFrame();
    const engine::gui::DisplayList& list = engine::gui::LastFrame();
    const DrawCommand* bar = list.FindTexture("bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->kind, CommandKind::UiImage);
    // The screen is 400 x 200 px at the centre of 1024 x 768: its top left is (312, 284) from the top.
    EXPECT_EQ(bar->rect, (engine::Rect{312, 284, 100, 50}));
    // Only alpha is scaled by the group: 0.8 * 0.5 = 0.4.
    EXPECT_EQ(bar->tint, (engine::Color{1.0f, 0.0f, 0.0f, 0.4f}));
    EXPECT_FLOAT_EQ(bar->value, 1.0f);

    const DrawCommand* day = list.FindText("Day 2");
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->kind, CommandKind::UiText);
    EXPECT_EQ(day->font, "bold");
    EXPECT_EQ(day->fontSize, 30);
    EXPECT_EQ(day->scale, (glm::vec2{2, 2}));   // canvas units
    EXPECT_EQ(day->alignment, engine::gui::TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(day->textColor.a, 0.5f);
    // Half of the label sticks out of the masked screen: the clip keeps the rest.
    EXPECT_EQ(day->rect, (engine::Rect{612, 364, 200, 40}));
    EXPECT_EQ(day->clip, (engine::Rect{612, 364, 100, 40}));
    // The touch point is the middle of the clipped part, 612 + 100 / 2 = 662 and 364 + 40 / 2 =
    // 384. The middle of the whole label would be x = 712, on the edge of the mask.
    EXPECT_EQ(day->TouchPosition(), (glm::vec2{662, 384}));
}

} // namespace
