#pragma once
// Places its children on a grid of fixed cells: along a row (or a column) up to `maxPerLine`
// cells, then the next row below (or column to the right). Children can be sorted by name first;
// inactive ones are skipped unless `hideInactive` is off.
#include "engine/Event.h"
#include "engine/Component.h"

#include <vector>

namespace engine::ui {

enum class Arrangement { Horizontal, Vertical };
enum class ChildSorting { None, Alphabetic };

// The children a layout places, in the order it places them.
std::vector<Transform*> layoutChildren(const Transform& parent, ChildSorting sorting, bool hideInactive);

class Grid : public Behaviour {
public:
    static void describe(TypeInfo<Grid>& t);

    Arrangement arrangement() const { return arrangement_; }
    void setArrangement(Arrangement a) { arrangement_ = a; }
    float cellWidth() const { return cellWidth_; }
    float cellHeight() const { return cellHeight_; }
    void setCellSize(float w, float h) { cellWidth_ = w; cellHeight_ = h; }
    int maxPerLine() const { return maxPerLine_; }
    void setMaxPerLine(int n) { maxPerLine_ = n < 0 ? 0 : n; }
    void setSorting(ChildSorting s) { sorting_ = s; }
    void setHideInactive(bool h) { hideInactive_ = h; }

    // Places the children now.
    void reposition();
    // Asks for a reposition at the next update.
    bool repositionNow = false;
    Event<>& repositioned() { return repositioned_; }

    void start() override { reposition(); }
    void update() override;

private:
    Arrangement arrangement_ = Arrangement::Horizontal;
    float cellWidth_ = 200;
    float cellHeight_ = 200;
    int maxPerLine_ = 0;
    ChildSorting sorting_ = ChildSorting::None;
    bool hideInactive_ = true;
    Event<> repositioned_;
};

}  // namespace engine::ui
