// Rect transforms: anchors, pivots, offsets, nesting and canvas scale, in
// screen pixels with the origin at the bottom left.
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using engine::Rect;
using engine::ui::RectTransform;

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

TEST(RectTransformTest, AnchorsPivotAndPositionInAScreenCanvas) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;      // 1024 x 768 screen
    };
    // The size is the anchor span plus the given size, and the pivot is placed relative to the
    // anchors. Top right: the pivot lands on 1024 - 10 = 1014 and 768 - 10 = 758, and taking off
    // 100 x 50 gives 914, 708. Margins: 1024 - 20 = 1004 wide and centred, so it starts at 10.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {462, 359, 100, 50}},
        {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {472, 339, 100, 50}},
        {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}, {20, 30, 100, 50}},
        {"top right, pivot top right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {914, 708, 100, 50}},
        {"pivot at the bottom centre", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {200, 80}, {412, 0, 200, 80}},
        {"stretched over the screen", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1024, 768}},
        {"stretched with 10 px margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 1004, 748}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 60}, {0, 5, 1024, 60}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {0, 0, 512, 768}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ResetWorld();
        auto* canvas = ui_test::MakeCanvas("Canvas");
        RectTransform* rt = ui_test::MakeRect("e", canvas, c.position, c.size);
        // Anchors and pivot may be set after position and size, because the rect is worked out
        // from the fields when it is read.
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        ExpectRect(rt->WorldRect(), c.expected);
        EXPECT_EQ(rt->GetCanvas(), canvas);
    }
}

TEST(RectTransformTest, NestingScalesAndCanvasFactor) {
    struct Case {
        const char* name;
        float canvasScale;
        glm::vec3 parentScale;
        Rect expectedChild;
    };
    // Parent: 400 x 200 at the screen centre; child: the parent's top-left
    // quarter, stretched, with a 10-unit inset.
    const Case cases[] = {
        {"unscaled", 1.0f, {1, 1, 1}, {322, 394, 180, 80}},
        {"canvas at 2 px per unit", 2.0f, {1, 1, 1}, {132, 404, 360, 160}},
        {"parent scaled by half", 1.0f, {0.5f, 0.5f, 1}, {417, 389, 90, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ResetWorld();
        auto* canvas = ui_test::MakeCanvas("Canvas", 0, c.canvasScale);
        RectTransform* parent = ui_test::MakeRect("parent", canvas, {0, 0}, {400, 200});
        // The scale works about the parent's centre pivot. At one half the parent covers 200 x 100
        // px from x 412, and the child's inset shrinks to 5 px, so the child starts at 417.
        parent->GetObject().GetTransform().localScale = c.parentScale;
        RectTransform* child = ui_test::MakeRect("child", parent, {0, 0}, {0, 0});
        // Unscaled, the parent spans 312 to 712 by 284 to 484, so these anchors enclose 312 to 512
        // by 384 to 484 and the inset leaves 180 x 80 at 322, 394. At 2 px per unit the parent
        // starts at 112 and the inset is 20 px, hence 132.
        child->anchorMin = {0.0f, 0.5f};
        child->anchorMax = {0.5f, 1.0f};
        child->SetOffsetMin({10, 10});
        child->SetOffsetMax({-10, -10});
        ExpectRect(child->WorldRect(), c.expectedChild);
        EXPECT_EQ(child->ParentRect(), parent);
    }
}

TEST(RectTransformTest, OffsetsKeepTheOtherEdge) {
    auto* canvas = ui_test::MakeCanvas("Canvas");
    RectTransform* rt = ui_test::MakeRect("e", canvas, {0, 0}, {100, 100});
    // An off-centre pivot shows whether both size and position are adjusted. Moving the lower left
    // edges by 10, 20 leaves 90 x 80, and holding the other edges shifts the pivot by 0.75 x 10 =
    // 7.5 and 0.25 x 20 = 5.
    rt->pivot = {0.25f, 0.75f};
    const Rect before = rt->WorldRect();
    rt->SetOffsetMin(rt->OffsetMin() + glm::vec2{10, 20});
    const Rect after = rt->WorldRect();
    EXPECT_FLOAT_EQ(after.XMin(), before.XMin() + 10);
    EXPECT_FLOAT_EQ(after.YMin(), before.YMin() + 20);
    EXPECT_FLOAT_EQ(after.XMax(), before.XMax());
    EXPECT_FLOAT_EQ(after.YMax(), before.YMax());

    rt->SetOffsetMax(rt->OffsetMax() + glm::vec2{5, -5});
    EXPECT_FLOAT_EQ(rt->WorldRect().XMin(), after.XMin());
    EXPECT_FLOAT_EQ(rt->WorldRect().XMax(), after.XMax() + 5);
    EXPECT_FLOAT_EQ(rt->WorldRect().YMax(), after.YMax() - 5);
}

TEST(RectTransformTest, CanvasFollowsTheScreenSize) {
    auto* canvas = ui_test::MakeCanvas("Canvas", 0, 2.0f);
    RectTransform* corner = ui_test::MakeRect("corner", canvas, {0, 0}, {50, 50});
    corner->anchorMin = corner->anchorMax = corner->pivot = {1, 1};
    // The screen changes after the elements exist and no frame runs, so the rects must follow on
    // the next read. 50 units are 100 px, giving 800 - 100 = 700 and 600 - 100 = 500.
    engine::Screen::SetSize(800, 600);
    ExpectRect(corner->WorldRect(), {700, 500, 100, 100});
    // The canvas measures itself in its own units, 800 / 2 = 400 by 600 / 2 = 300, around an
    // origin at its centre.
    ExpectRect(canvas->GetComponent<RectTransform>()->LocalRect(), {-200, -150, 400, 300});
}

TEST(RectTransformTest, PositionSizeAndLocalSpaces) {
    auto* canvas = ui_test::MakeCanvas("Canvas", 0, 2.0f);
    RectTransform* panel = ui_test::MakeRect("panel", canvas, {0, 0}, {200, 100});
    RectTransform* item = ui_test::MakeRect("item", panel, {0, 0}, {20, 20});
    item->anchorMin = item->anchorMax = {0, 0};

    // Pixels 2:1 with canvas units: moving the pivot by 40 px is 20 units.
    item->SetPosition(item->Position() + glm::vec2{40, 0});
    EXPECT_FLOAT_EQ(item->anchoredPosition.x, 20.0f);
    // The item's pivot is 20 units right of the panel's bottom-left corner (-100, -50), so at -80,
    // -50. Half of its 20 x 20 size comes off, which gives -90, -60.
    EXPECT_EQ(item->RectIn(*panel), (Rect{-90, -60, 20, 20}));
    EXPECT_EQ(panel->ScreenToLocal(panel->LocalToScreen({7, -3})), (glm::vec2{7, -3}));

    item->anchorMax = {0.5f, 1};
    // The anchors now span 100 x 100 units of the panel, so reaching 30 x 40 takes a sizeDelta of
    // -70, -60 rather than the size itself.
    item->SetSize({30, 40});
    EXPECT_EQ(item->LocalRect().Size(), (glm::vec2{30, 40}));

    // Corner 0 is the bottom left and corner 2 the top right, in pixels: 200 x 100 units are 400 x
    // 200 px around 512, 384.
    const auto corners = panel->WorldCorners();
    EXPECT_EQ(glm::vec2(corners[0]), (glm::vec2{312, 284}));
    EXPECT_EQ(glm::vec2(corners[2]), (glm::vec2{712, 484}));
}

TEST(RectTransformTest, ContainsScreenPointUsesHalfOpenEdges) {
    auto* canvas = ui_test::MakeCanvas("Canvas");
    RectTransform* rt = ui_test::MakeRect("e", canvas, {0, 0}, {100, 50});
    // Puts the rect at 0 to 100 by 0 to 50. The left and bottom edges belong to it and the right
    // and top ones do not, so a point on the border between two adjoining elements falls in just
    // one.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    const struct {
        glm::vec2 point;
        bool inside;
    } cases[] = {{{0, 0}, true}, {{99.5f, 49.5f}, true}, {{100, 10}, false}, {{10, 50}, false}, {{-1, 10}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine::ui::RectangleContainsScreenPoint(*rt, c.point), c.inside) << c.point.x << "," << c.point.y;
    }
}

TEST(RectTransformTest, ElementsOutsideACanvasUseTheScreen) {
    engine::Object* loose = engine::CreateObject("loose");
    auto* rt = loose->AddComponent<RectTransform>();
    rt->sizeDelta = {10, 10};
    EXPECT_EQ(rt->GetCanvas(), nullptr);
    // Without a canvas a unit is one pixel, and the default anchors and pivot are centred: 512 - 5
    // = 507 and 384 - 5 = 379.
    ExpectRect(rt->WorldRect(), {507, 379, 10, 10});
}

} // namespace
