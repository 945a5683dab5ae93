// Grid layout: cells placed in rows from the top left inside the padding,
// by the column or row constraint.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/grid_layout_group.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using engine::ui::GridLayoutGroup;

TEST(GridLayoutTest, CellsFillRowsFromTheTopLeft) {
    struct Case {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        int count;
        std::vector<glm::vec2> bottomLefts;     // of the first, second and fourth cell, screen pixels
    };
    // Group: 300 x 200 with its bottom left at (362, 284); cells 80 x 50, 10 apart, padding left 20, top 5.
    const Case cases[] = {
        {"flexible: three columns fit", GridLayoutGroup::Constraint::Flexible, 0, {{382, 429}, {472, 429}, {382, 369}}},
        {"two columns", GridLayoutGroup::Constraint::FixedColumnCount, 2, {{382, 429}, {472, 429}, {472, 369}}},
        {"one row", GridLayoutGroup::Constraint::FixedRowCount, 1, {{382, 429}, {472, 429}, {652, 429}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ResetWorld();
        auto* canvas = ui_test::MakeCanvas("Canvas");
        engine::ui::RectTransform* list = ui_test::MakeRect("list", canvas, {0, 0}, {300, 200});
        auto* grid = list->GetObject().AddComponent<GridLayoutGroup>();
        grid->cellSize = {80, 50};
        grid->spacing = {10, 10};
        grid->padding.left = 20;
        grid->padding.top = 5;
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        std::vector<engine::ui::RectTransform*> items;
        for (int i = 0; i < 5; ++i) items.push_back(ui_test::MakeRect("item", list, {0, 0}, {10, 10}));
        items[2]->GetObject().SetActive(false);      // inactive children take no cell

        grid->Rebuild();
        const engine::ui::RectTransform* placed[] = {items[0], items[1], items[4]};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(placed[i]->WorldRect().Position(), c.bottomLefts[i]) << i;
            EXPECT_EQ(placed[i]->WorldRect().Size(), (glm::vec2{80, 50}));
        }
    }
}

} // namespace
