#pragma once
// Places its children in rows of `columns` cells (one row when 0), each cell as wide as the
// widest child of its column and as high as the highest of its row (a child's size is the box
// around the widgets below it), with padding around every cell; rows go down (or up).
#include "engine/Event.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class TableDirection { Down, Up };

class Table : public Behaviour {
public:
    static void describe(TypeInfo<Table>& t);

    int columns() const { return columns_; }
    void setColumns(int n) { columns_ = n < 0 ? 0 : n; }
    Vec2 padding() const { return padding_; }
    void setPadding(Vec2 p) { padding_ = p; }
    void setDirection(TableDirection d) { direction_ = d; }
    void setSorting(ChildSorting s) { sorting_ = s; }

    void reposition();
    bool repositionNow = false;
    Event<>& repositioned() { return repositioned_; }

    // The box around the widgets of a child's subtree, in the child's own units.
    static Rect childBounds(const Transform& child);

    void start() override { reposition(); }
    void update() override;

private:
    int columns_ = 0;
    Vec2 padding_{};
    TableDirection direction_ = TableDirection::Down;
    ChildSorting sorting_ = ChildSorting::None;
    bool hideInactive_ = true;
    Event<> repositioned_;
};

}  // namespace engine::ui
