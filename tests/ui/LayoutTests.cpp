/*
 * Checks where grids, tables, scroll views and CenterOnChild place their content. The y axis
 * points up, so rows below the first have negative y. Layout runs either on a direct reposition()
 * call or when the loop steps, and the tests then compare local positions. A scroll view scrolls
 * by moving its panel and shifting the clip offset by the opposite amount, so the visible window
 * stays in place while the content moves through it.
 */
#include "UiFixture.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Table.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;
using namespace ui_testing;

namespace {
class LayoutTest : public ::testing::Test, public UiFixture {};

// Lists positions in child order, inactive children included, so an index refers to the child and
// not to a grid cell.
std::vector<Vec3> positions(GameObject* parent) {
    std::vector<Vec3> out;
    for (int i = 0; i < parent->transform()->childCount(); ++i)
        out.push_back(parent->transform()->child(i)->localPosition());
    return out;
}
}  // namespace

TEST_F(LayoutTest, GridPlacesChildrenInCellsAndSortsByName) {
    auto* g = loop.create("Grid");
    auto* grid = g->addComponent<Grid>();
    for (auto* n : {"c", "a", "d", "b", "e"}) loop.create(n, g->transform());
    // An inactive child gets no cell: "e" stays at the origin, where a fifth cell would be at (0,
    // -100, 0).
    g->transform()->find("e")->gameObject()->setActive(false);
    grid->setCellSize(100, 50);
    grid->setMaxPerLine(2);
    grid->reposition();
    EXPECT_EQ(positions(g), (std::vector<Vec3>{{0, 0, 0}, {100, 0, 0}, {0, -50, 0}, {100, -50, 0}, {0, 0, 0}}));
    grid->setSorting(ChildSorting::Alphabetic);
    grid->setArrangement(Arrangement::Vertical);
    grid->reposition();
    // a, b go down the first column; c, d the second.
    EXPECT_EQ(g->transform()->find("a")->localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(g->transform()->find("b")->localPosition(), Vec3(0, -50, 0));
    EXPECT_EQ(g->transform()->find("c")->localPosition(), Vec3(100, 0, 0));
    EXPECT_EQ(g->transform()->find("d")->localPosition(), Vec3(100, -50, 0));
}

TEST_F(LayoutTest, GridRepositionsOnRequestAtTheNextUpdate) {
    auto* g = loop.create("Grid");
    auto* grid = g->addComponent<Grid>();
    grid->setCellSize(10, 10);
    loop.step();
    loop.create("x", g->transform());
    loop.create("y", g->transform());
    // The flag puts the layout off until the next update, which also clears it, so both new
    // children are placed in one pass.
    grid->repositionNow = true;
    loop.step();
    EXPECT_EQ(positions(g)[1], Vec3(10, 0, 0));
    EXPECT_FALSE(grid->repositionNow);
}

TEST_F(LayoutTest, TableSizesCellsByTheirWidgets) {
    auto* t = loop.create("Table");
    auto* table = t->addComponent<Table>();
    table->setColumns(2);
    table->setPadding({5, 5});
    widget("a", t, 0, 0, 100, 40, 0, false);  // centred pivots: bounds -50..50, -20..20
    widget("b", t, 0, 0, 60, 60, 0, false);
    widget("c", t, 0, 0, 20, 20, 0, false);
    table->reposition();
    auto p = positions(t);
    // Padding applies on both sides of a cell and the widget's centre is what gets placed: x = 5 +
    // 100 / 2 = 55 and y = -(5 + 40 / 2) = -25. The first column is therefore 5 + 100 + 5 = 110
    // wide.
    EXPECT_EQ(p[0], Vec3(55, -25, 0));
    EXPECT_EQ(p[1], Vec3(110 + 5 + 30, -35, 0));  // second column starts after a's width and padding
    EXPECT_EQ(p[2], Vec3(15, -(60 + 10) - 5 - 10, 0));  // row 1 as high as b
}

TEST_F(LayoutTest, ScrollViewDragsRestrictsResetsAndSwitchesOff) {
    auto* view = panel("List", 2);
    view->setClipping(Clipping::SoftClip);
    view->setClipRegion({0, 0, 200, 200});
    auto* scroll = view->gameObject()->addComponent<ScrollView>();
    scroll->setMovement(Movement::Vertical);
    // Content from y = 100 down to y = -500, with an item that forwards its drags.
    auto* item = widget("Item", view->gameObject(), 0, -200, 200, 600);
    item->gameObject()->addComponent<DragScrollView>();
    loop.step();
    drag(0, 0, 50, 150);
    EXPECT_NEAR(view->transform()->localPosition().y, 150, 1e-3);
    EXPECT_NEAR(view->transform()->localPosition().x, 0, 1e-3);  // vertical only
    EXPECT_NEAR(view->clipOffset().y, -150, 1e-3);
    // Dragged past the end, the content comes back to the bottom edge on release.
    drag(0, 0, 0, 600);
    // The two drags add up to 750, but content 600 high in a window 200 high can move by no more
    // than 600 - 200 = 400.
    EXPECT_NEAR(view->transform()->localPosition().y, 400, 1e-3);
    // The window's lower edge is the clip offset of -400 less half the height, 100, which is the
    // content's end at -500.
    EXPECT_NEAR(scroll->viewRect().yMin, -500, 1e-3);

    scroll->resetPosition();
    EXPECT_NEAR(view->transform()->localPosition().y, 0, 1e-3);
    EXPECT_NEAR(view->clipOffset().y, 0, 1e-3);
    scroll->setScrollEnabled(false);
    drag(0, 0, 0, 150);
    EXPECT_NEAR(view->transform()->localPosition().y, 0, 1e-3);
}

TEST_F(LayoutTest, CenterOnChildCentresTheNearestAfterADrag) {
    auto* view = panel("Pages", 2);
    view->setClipping(Clipping::SoftClip);
    view->setClipRegion({0, 0, 200, 200});
    auto* scroll = view->gameObject()->addComponent<ScrollView>();
    scroll->setMovement(Movement::Horizontal);
    auto* gridObj = loop.create("Grid", view->transform());
    auto* grid = gridObj->addComponent<Grid>();
    grid->setCellSize(200, 200);
    for (auto* n : {"p0", "p1", "p2"}) {
        auto* page = widget(n, gridObj, 0, 0, 200, 200);
        // The pages cover the view and catch the touches, so each one has to pass its drags on to
        // the scroll view.
        page->gameObject()->addComponent<DragScrollView>();
    }
    auto* center = gridObj->addComponent<CenterOnChild>();
    // No reposition() is called here: the grid places the pages 200 apart by itself once the loop
    // runs.
    loop.step();
    // After this drag the window's centre is at x = 130 in the content. Page "p1" at 200 is 70
    // away and "p0" at 0 is 130 away, so "p1" is centred and the panel ends at -200.
    drag(0, 0, -130, 0);
    ASSERT_NE(center->centeredObject(), nullptr);
    EXPECT_EQ(center->centeredObject()->name(), "p1");
    EXPECT_NEAR(view->transform()->localPosition().x, -200, 1e-3);
}
