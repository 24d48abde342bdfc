/*
 * Places a transform's children in cells of a fixed size, in rows or columns. reposition() asks
 * layoutChildren() for the children that count, in their order, and derives each position from the
 * index alone; update() runs it when repositionNow is set.
 */
#include "engine/ui/Grid.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Describe.h"

#include <algorithm>

namespace engine::ui {

std::vector<Transform*> layoutChildren(const Transform& parent, ChildSorting sorting, bool hideInactive) {
    std::vector<Transform*> out;
    for (int i = 0; i < parent.childCount(); ++i) {
        Transform* c = parent.child(i);
        if (c->isDestroyed() || (hideInactive && !c->gameObject()->activeSelf())) continue;
        out.push_back(c);
    }
    // Stable, so children with equal names keep their child order. For other sorting values the
    // child order stands.
    if (sorting == ChildSorting::Alphabetic)
        std::stable_sort(out.begin(), out.end(), [](Transform* a, Transform* b) { return a->name() < b->name(); });
    return out;
}

void Grid::describe(TypeInfo<Grid>& t) {
    t.base<Behaviour>();
    t.field("arrangement", &Grid::arrangement_);
    t.field("cellWidth", &Grid::cellWidth_);
    t.field("cellHeight", &Grid::cellHeight_);
    t.field("maxPerLine", &Grid::maxPerLine_);
    t.field("sorting", &Grid::sorting_);
    t.field("hideInactive", &Grid::hideInactive_);
    t.field("repositionNow", &Grid::repositionNow);
    t.method("Reposition", &Grid::reposition);
}

void Grid::reposition() {
    auto kids = layoutChildren(*transform(), sorting_, hideInactive_);
    int i = 0;
    for (Transform* c : kids) {
        // With maxPerLine_ 3, index 4 gives along 1 and across 1. A limit of zero or less puts all
        // children on one line.
        int along = maxPerLine_ > 0 ? i % maxPerLine_ : i;
        int across = maxPerLine_ > 0 ? i / maxPerLine_ : 0;
        float z = c->localPosition().z;
        Vec3 p = arrangement_ == Arrangement::Horizontal
                     ? Vec3{cellWidth_ * static_cast<float>(along), -cellHeight_ * static_cast<float>(across), z}
                     : Vec3{cellWidth_ * static_cast<float>(across), -cellHeight_ * static_cast<float>(along), z};
        c->setLocalPosition(p);
        ++i;
    }
    // Cleared before the event, so a listener that sets it again gets another pass on the next
    // update().
    repositionNow = false;
    repositioned_.invoke();
}

void Grid::update() {
    if (repositionNow) reposition();
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::Grid)
