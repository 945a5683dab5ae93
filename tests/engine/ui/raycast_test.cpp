// Pointer ray casts against canvas graphics: topmost first by sorting order
// and drawing order, with ray-cast targets, canvas groups, masks and
// inactive objects deciding what can be hit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_mask_2d.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using engine::ui::CanvasGroup;

class UiRaycastTest : public testing::Test {
protected:
    // Casts through whatever system points to at the time of the call and returns the names front
    // to back, so a comparison checks the order as well as the hits.
    std::vector<std::string> HitsAt(glm::vec2 point) {
        engine::ui::PointerEventData data(system);
        data.position = point;
        std::vector<engine::ui::RaycastResult> results;
        system->RaycastAll(data, results);
        std::vector<std::string> names;
        for (const auto& r : results) names.push_back(r.object->Name());
        return names;
    }

    engine::ui::EventSystem* system = engine::CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
};

using Names = std::vector<std::string>;

TEST_F(UiRaycastTest, SortingOrderThenDrawingOrder) {
    // Created first but expected in front, so the order of creation cannot explain the result.
    auto* high = ui_test::MakeCanvas("high", 5);
    auto* low = ui_test::MakeCanvas("low", 0);
    ui_test::MakeImage("low back", low, {0, 0}, {300, 300});
    auto* panel = ui_test::MakeImage("low panel", low, {0, 0}, {200, 200});
    ui_test::MakeImage("low panel child", panel, {0, 0}, {50, 50});
    ui_test::MakeImage("high popup", high, {0, 0}, {100, 100});

    EXPECT_EQ(HitsAt(ui_test::Centre()), (Names{"high popup", "low panel child", "low panel", "low back"}));
    // 120 px right of the centre is inside the back image (150 to each side) but outside the panel
    // (100), the popup (50) and the child (25).
    EXPECT_EQ(HitsAt(ui_test::Centre() + glm::vec2{120, 0}), (Names{"low back"}));
    EXPECT_EQ(HitsAt({5, 5}), Names{});

    // A later sibling draws over an earlier one.
    panel->GetTransform().SetSiblingIndex(0);
    // The child moves with its panel, so both now lie behind the back image, while the higher
    // canvas stays in front.
    EXPECT_EQ(HitsAt(ui_test::Centre()), (Names{"high popup", "low back", "low panel child", "low panel"}));
}

TEST_F(UiRaycastTest, WhatCanBeHit) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the rows capture nothing.
        void (*setUp)(engine::ui::Image& top, engine::Object& group);
        Names hits;
    };
    const Case cases[] = {
        {"everything", [](engine::ui::Image&, engine::Object&) {}, {"top", "base"}},
        {"not a ray-cast target", [](engine::ui::Image& top, engine::Object&) { top.raycastTarget = false; }, {"base"}},
        {"image disabled", [](engine::ui::Image& top, engine::Object&) { top.SetEnabled(false); }, {"base"}},
        {"object inactive", [](engine::ui::Image& top, engine::Object&) { top.GetObject().SetActive(false); }, {"base"}},
        {"group lets ray casts through",
         [](engine::ui::Image&, engine::Object& g) { g.AddComponent<CanvasGroup>()->blocksRaycasts = false; }, {"base"}},
        {"group faded out still blocks",
         [](engine::ui::Image&, engine::Object& g) { g.AddComponent<CanvasGroup>()->alpha = 0.0f; }, {"top", "base"}},
        {"inner group ignores the outer one",
         [](engine::ui::Image& top, engine::Object& g) {
             g.AddComponent<CanvasGroup>()->blocksRaycasts = false;
             // The search upwards stops at this inner group, whose own blocksRaycasts is still on,
             // so the outer group's setting is not reached.
             top.GetObject().AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         {"top", "base"}},
        {"disabled group has no say",
         [](engine::ui::Image&, engine::Object& g) {
             auto* group = g.AddComponent<CanvasGroup>();
             group->blocksRaycasts = false;
             // With the flag already set to let rays through, a hit on the top image shows that a
             // disabled group is skipped.
             group->SetEnabled(false);
         },
         {"top", "base"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a fresh world, so the event system has to be made again and system
        // repointed before HitsAt uses it.
        engine::ResetWorld();
        system = engine::CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        auto* canvas = ui_test::MakeCanvas("Canvas");
        ui_test::MakeImage("base", canvas, {0, 0}, {300, 300});
        // The group has no graphic, so it does not appear among the hits itself. The base image is
        // its sibling, not its child, so a canvas group placed here can affect only the top image.
        engine::ui::RectTransform* group = ui_test::MakeRect("group", canvas, {0, 0}, {300, 300});
        engine::ui::Image* top = ui_test::MakeImage("top", group, {0, 0}, {100, 100});
        c.setUp(*top, group->GetObject());
        EXPECT_EQ(HitsAt(ui_test::Centre()), c.hits);
    }
}

TEST_F(UiRaycastTest, MasksClipHits) {
    auto* canvas = ui_test::MakeCanvas("Canvas");
    engine::ui::RectTransform* viewport = ui_test::MakeRect("viewport", canvas, {0, 0}, {100, 100});
    viewport->GetObject().AddComponent<engine::ui::RectMask2D>();
    ui_test::MakeImage("row", viewport, {0, 0}, {400, 20});

    // The mask reaches 50 px to each side and the row 200. At 40 the point is inside both; at 150
    // it is still on the row but cut off by the mask.
    EXPECT_EQ(HitsAt(ui_test::Centre() + glm::vec2{40, 0}), Names{"row"});
    EXPECT_EQ(HitsAt(ui_test::Centre() + glm::vec2{150, 0}), Names{});
}

TEST_F(UiRaycastTest, CanvasesNeedARaycasterAndNestedOnesSortOnRequest) {
    auto* root = ui_test::MakeCanvas("root", 0);
    ui_test::MakeImage("root image", root, {0, 0}, {200, 200});
    auto* nested = ui_test::MakeCanvas("nested", 0, 1.0f, &root->GetTransform());
    ui_test::MakeImage("nested image", nested, {0, 0}, {100, 100});
    // Drawn after the nested canvas, so on top of it while the nested canvas sorts with its root.
    ui_test::MakeImage("root overlay", root, {0, 0}, {150, 150});

    EXPECT_EQ(HitsAt(ui_test::Centre()), (Names{"root overlay", "nested image", "root image"}));

    // Until here the nested canvas took its place in the root's drawing order, between the two
    // other images. With its own order of 3 against 0 it rises above the whole root.
    nested->overrideSorting = true;
    nested->sortingOrder = 3;
    EXPECT_EQ(HitsAt(ui_test::Centre()), (Names{"nested image", "root overlay", "root image"}));

    // The root's raycaster is still on but does not stand in for this one, so the nested image
    // drops out.
    nested->GetObject().GetComponent<engine::ui::GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(HitsAt(ui_test::Centre()), (Names{"root overlay", "root image"}));
}

TEST(CanvasGroupTest, AlphaAndInteractionThroughTheChain) {
    engine::Object* outer = engine::CreateObject("outer");
    engine::Object* middle = engine::CreateObject("middle", &outer->GetTransform());
    engine::Object* leaf = engine::CreateObject("leaf", &middle->GetTransform());
    auto* outerGroup = outer->AddComponent<CanvasGroup>();
    auto* middleGroup = middle->AddComponent<CanvasGroup>();
    outerGroup->alpha = 0.5f;
    middleGroup->alpha = 0.5f;

    // The leaf has no group of its own; the alphas of the groups above it multiply, 0.5 x 0.5 =
    // 0.25.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.25f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*leaf));

    outerGroup->interactable = false;
    // One denying group in the chain is enough, although the nearer middle group allows
    // interaction.
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*leaf));
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*engine::CreateObject("elsewhere")));

    // From here the walk from the leaf ends at the middle group: the alpha is that group's own
    // 0.5, and the outer denial no longer arrives. The outer object itself stays denied.
    middleGroup->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.5f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*leaf));
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*outer));
}

} // namespace
