/*
 * Lays out the active children as equal cells, row by row from the top left. Rebuild collects the
 * cells, settles the column count from the constraint, then writes each child's anchors, size and
 * position, overwriting whatever they held.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void GridLayoutGroup::Rebuild() {
    const RectTransform* own = GetComponent<RectTransform>();
    if (own == nullptr) return;
    std::vector<RectTransform*> cells;
    for (Transform* child : GetTransform().Children()) {
        Object& o = child->GetObject();
        if (!o.ActiveSelf() || o.IsDestroyed()) continue;
        if (auto* rt = o.GetComponent<RectTransform>()) cells.push_back(rt);
    }
    if (cells.empty()) return;

    const int count = static_cast<int>(cells.size());
    const int fixed = std::max(1, constraintCount);
    int columns = 1;
    switch (constraint) {
    case Constraint::FixedColumnCount: columns = fixed; break;
    // Division rounded up: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
    case Constraint::FixedRowCount: columns = (count + fixed - 1) / fixed; break;
    case Constraint::Flexible: {
        const float width = own->LocalRect().width - static_cast<float>(padding.left + padding.right);
        const float step = cellSize.x + spacing.x;
        // The last column needs no spacing after it, hence the added spacing: width 430, cells of
        // 100 and spacing 10 give 440 / 110 = 4 columns. The small extra keeps an exact fit from
        // rounding down.
        columns = step > 0.0f ? static_cast<int>(std::floor((width + spacing.x + 0.001f) / step)) : count;
        break;
    }
    }
    columns = std::clamp(columns, 1, count);

    for (int i = 0; i < count; ++i) {
        RectTransform* rt = cells[static_cast<size_t>(i)];
        const float column = static_cast<float>(i % columns);
        const float row = static_cast<float>(i / columns);
        rt->anchorMin = rt->anchorMax = {0.0f, 1.0f};
        rt->sizeDelta = cellSize;
        // The pivot share moves the position from the cell's corner to its pivot: padding 20, cell
        // 100, spacing 10, column 2 and pivot 0.5 give 20 + 220 + 50 = 290. Y is negated because
        // rows run down from the top anchor.
        rt->anchoredPosition = {static_cast<float>(padding.left) + (cellSize.x + spacing.x) * column + cellSize.x * rt->pivot.x,
                                -(static_cast<float>(padding.top) + (cellSize.y + spacing.y) * row + cellSize.y * (1.0f - rt->pivot.y))};
    }
}

} // namespace engine::ui
