// Scroll views: normalized positions, clamped and elastic drags with
// scripted touches, inertia, and scrolling.
#include <gtest/gtest.h>

#include <vector>

#include "engine/host/headless_host.h"
#include "engine/input/input_script.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/standalone_input_module.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using engine::ui::ScrollRect;

// A 200 x 100 view over a 200 x 400 list whose top starts at the view's top.
class ScrollRectTest : public testing::Test {
protected:
    ScrollRectTest() {
        engine::Object* es = engine::CreateObject("EventSystem");
        es->AddComponent<engine::ui::EventSystem>();
        es->AddComponent<engine::ui::StandaloneInputModule>();
        auto* canvas = ui_test::MakeCanvas("Canvas");
        // The image gives touches something to hit, since the content below has no graphic of its
        // own.
        engine::ui::Image* viewImage = ui_test::MakeImage("view", canvas, {0, 0}, {200, 100});
        viewImage->GetObject().AddComponent<engine::ui::RectMask2D>();
        view = viewImage->GetObject().AddComponent<ScrollRect>();
        content = ui_test::MakeRect("content", viewImage, {0, 0}, {0, 400});
        // The content hangs from the view's top edge across its full width, so its size of 0, 400
        // means as wide as the view and 400 high. With the pivot at the top, position y tells how
        // far the list has moved up.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        view->content = content;
        view->horizontal = false;
    }

    engine::HeadlessHost host;
    engine::InputScript input{host};
    ScrollRect* view = nullptr;
    engine::ui::RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionMapsTheHiddenPart) {
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1.0f);
    const struct {
        float normalized;
        // Of 400 units 300 are hidden, so y is (1 - normalized) x 300: 1 is the top of the list, 0
        // the bottom, and 0.5 gives 150.
        float contentY;
    } cases[] = {{0.0f, 300.0f}, {0.5f, 150.0f}, {1.0f, 0.0f}};
    for (const auto& c : cases) {
        view->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_FLOAT_EQ(content->anchoredPosition.y, c.contentY) << c.normalized;
        EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), c.normalized);
    }
    // Content that fits the view has nothing to scroll.
    content->sizeDelta.y = 50;
    content->anchoredPosition.y = 0;
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, ClampedDragStopsAtTheEnd) {
    view->movementType = ScrollRect::MovementType::Clamped;
    std::vector<glm::vec2> changes;
    view->onValueChanged.AddListener([&](glm::vec2 p) { changes.push_back(p); });
    input.Drag(1, ui_test::Centre(), ui_test::Centre() + glm::vec2{0, 500}, 10);
    // Twelve frames cover the press, ten moves and the release. The pull of 500 is more than the
    // 300 there is to scroll.
    host.RunFrames(12);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 300.0f);
    // Stops the test here if nothing was reported, because back() on an empty vector is undefined.
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back().y, 0.0f);
    EXPECT_FALSE(view->Dragging());
}

TEST_F(ScrollRectTest, ElasticDragStretchesAndSpringsBack) {
    // With inertia off, only the spring can move the content after the release.
    view->inertia = false;
    input.Down(1, ui_test::Centre()).Move(2, ui_test::Centre() + glm::vec2{0, -40}).Move(3, ui_test::Centre() + glm::vec2{0, -100});
    host.RunFrames(3);
    // Pulled 100 past the top, the content follows only part of the way.
    const float pulled = content->anchoredPosition.y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -100.0f);

    input.Up(1);
    host.RunFrames(60);
    // The spring closes in on the edge gradually, so the end position is checked with a tolerance.
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, ReleasedFlickCarriesOnAndSlowsDown) {
    // 60 px stays far from the end at 300, so what moves the content just after the release is
    // inertia and not an elastic edge.
    input.Drag(1, ui_test::Centre(), ui_test::Centre() + glm::vec2{0, 60}, 3);
    host.RunFrames(5);
    const float released = content->anchoredPosition.y;
    host.RunFrames(5);
    EXPECT_GT(content->anchoredPosition.y, released);
    host.RunFrames(300);
    // Compared exactly: the slowing velocity has to end in a full stop, not just become small.
    EXPECT_EQ(view->Velocity(), (glm::vec2{0.0f}));
    EXPECT_LE(content->anchoredPosition.y, 300.5f);
}

TEST_F(ScrollRectTest, ScrollMovesAlongTheScrollingAxis) {
    view->movementType = ScrollRect::MovementType::Clamped;
    view->SetVerticalNormalizedPosition(0.5f);          // content at 150
    // The data is made by hand and OnScroll called directly, so no frame, touch or ray cast takes
    // part.
    engine::ui::PointerEventData data(engine::ui::EventSystem::Current());
    // The rows build on each other and must keep their order: 150 + 20 = 170, 170 - 30 = 140, and
    // 140 + 1000 is held at 300. A vertical delta moves y against its sign, a sideways one with
    // it.
    const struct {
        glm::vec2 scroll;
        float contentY;
    } cases[] = {
        {{0, -20}, 170.0f},       // wheel towards the user shows what lies below
        {{-30, 0}, 140.0f},       // sideways turns into the view's one axis
        {{0, -1000}, 300.0f},     // clamped at the end
    };
    for (const auto& c : cases) {
        data.scrollDelta = c.scroll;
        view->OnScroll(data);
        EXPECT_FLOAT_EQ(content->anchoredPosition.y, c.contentY) << c.scroll.x << "," << c.scroll.y;
    }
}

} // namespace
