// engine/ui/grid_layout_group.h - places the children of an element in a grid of equal cells.
//
// Active children with a RectTransform are laid out in sibling order from
// the top left, filling rows first: each gets the cell size and is anchored
// to the top left of the group's rect, inside the padding. The layout is
// applied in LateUpdate and on Rebuild (for code that reads positions at
// once). Flexible fits as many columns as the width allows; the fixed
// constraints give the number of columns or rows.
//
//   auto* grid = list->AddComponent<engine::ui::GridLayoutGroup>();
//   grid->cellSize = {180, 240};
//   grid->spacing = {12, 0};
//   grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedRowCount;   // one row
//   grid->padding.left = 20;
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace engine::ui {

struct LayoutPadding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

class GridLayoutGroup : public Component {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    LayoutPadding padding;
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 1;               // columns or rows for the fixed constraints (>= 1)

    // Places the children now.
    void Rebuild();
    void LateUpdate() override { Rebuild(); }
};

} // namespace engine::ui
