/*
 * Arranges child objects in a grid whose columns are as wide as their widest child and whose rows
 * are as high as their tallest. reposition() measures all children before it places the first,
 * because positions depend on the final sizes; update() runs it when repositionNow is set.
 */
#include "engine/ui/Table.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Describe.h"

#include <algorithm>

namespace engine::ui {

void Table::describe(TypeInfo<Table>& t) {
    t.base<Behaviour>();
    t.field("columns", &Table::columns_);
    t.field("padding", &Table::padding_);
    t.field("direction", &Table::direction_);
    t.field("sorting", &Table::sorting_);
    t.field("hideInactive", &Table::hideInactive_);
    t.field("repositionNow", &Table::repositionNow);
    t.method("Reposition", &Table::reposition);
}

Rect Table::childBounds(const Transform& child) {
    return localBounds(child.gameObject()->getComponentsInChildren<Widget>(), child);
}

void Table::reposition() {
    auto kids = layoutChildren(*transform(), sorting_, hideInactive_);
    // Without a column count all children share one row; the minimum of 1 keeps the divisions
    // below valid when there are no children.
    size_t cols = columns_ > 0 ? static_cast<size_t>(columns_) : std::max<size_t>(kids.size(), 1);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and child 4 lands in row 1,
    // column 1.
    size_t rows = (kids.size() + cols - 1) / cols;
    std::vector<Rect> b(kids.size());
    std::vector<float> colWidth(cols, 0), rowHeight(rows, 0);
    for (size_t i = 0; i < kids.size(); ++i) {
        b[i] = childBounds(*kids[i]);
        colWidth[i % cols] = std::max(colWidth[i % cols], b[i].width());
        rowHeight[i / cols] = std::max(rowHeight[i / cols], b[i].height());
    }
    float y = 0;
    for (size_t r = 0; r < rows; ++r) {
        float x = 0;
        for (size_t c = 0; c < cols && r * cols + c < kids.size(); ++c) {
            size_t i = r * cols + c;
            float z = kids[i]->localPosition().z;
            // Bounds need not start at the child's origin: with x = 0, padding 2 and xMin = -10
            // the child goes to 12.
            float px = x + padding_.x - b[i].xMin;
            // Growing down aligns the top edge (yMax) below y, growing up aligns the bottom edge
            // (yMin) above it.
            float py = direction_ == TableDirection::Down ? y - padding_.y - b[i].yMax : y + padding_.y - b[i].yMin;
            kids[i]->setLocalPosition({px, py, z});
            x += colWidth[c] + padding_.x * 2;
        }
        float step = rowHeight[r] + padding_.y * 2;
        y += direction_ == TableDirection::Down ? -step : step;
    }
    repositionNow = false;
    repositioned_.invoke();
}

void Table::update() {
    if (repositionNow) reposition();
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::Table)
