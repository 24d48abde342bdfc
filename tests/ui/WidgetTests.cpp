/*
 * Exercises the widget layer on live objects: how alpha multiplies through parents, which panel
 * draws a widget and in what order, how a pivot places a rectangle, how a panel clips, and how a
 * JSON scene fills in the fields. The trees are built through the fixture's loop or loaded from a
 * scene file, then changed and read back. No frame is stepped between a change and its check, so
 * finalAlpha(), panel() and drawList() have to be right immediately after a setter, an enable or a
 * new component.
 */
#include "engine/TestLoop.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

class WidgetTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test gets its own loop.
    TestLoop loop;
    // A null parent makes a root object. Otherwise the object hangs under the parent's transform,
    // which is what places a widget in a panel's subtree.
    GameObject* make(const std::string& name, GameObject* parent) {
        return loop.create(name, parent ? parent->transform() : nullptr);
    }
};

// Reduces widgets to their names in list order, so a failed comparison prints readable text
// instead of pointers. Entries are dereferenced unchecked, so the list must hold no null.
std::vector<std::string> names(const std::vector<Widget*>& list) {
    std::vector<std::string> out;
    for (auto* w : list) out.push_back(w->name());
    return out;
}

}  // namespace

TEST_F(WidgetTest, AlphaMultipliesDownTheSubtree) {
    auto* p = make("Panel", nullptr);
    auto* panel = p->addComponent<Panel>();
    panel->setAlpha(0.5f);
    auto* a = make("A", p);
    auto* wa = a->addComponent<Widget>();
    wa->setAlpha(0.5f);
    auto* plain = make("plain", a);  // an object without a widget passes alpha through
    auto* b = make("B", plain);
    auto* wb = b->addComponent<Sprite>();
    wb->setAlpha(0.8f);
    EXPECT_FLOAT_EQ(wa->finalAlpha(), 0.25f);
    // 0.5 from the panel times 0.5 from A gives 0.25, and B's own 0.8 makes it 0.2. The object in
    // between adds no factor.
    EXPECT_FLOAT_EQ(wb->finalAlpha(), 0.2f);
    // An object with both a widget and a panel passes both alphas down.
    a->addComponent<Panel>()->setAlpha(0.5f);
    // The panel added to A is a third factor: 0.5 * 0.5 * 0.5 = 0.125, and below it 0.125 * 0.8 =
    // 0.1.
    EXPECT_FLOAT_EQ(wa->finalAlpha(), 0.125f);
    EXPECT_FLOAT_EQ(wb->finalAlpha(), 0.1f);
    // One zero above makes the whole product zero, so B stops being visible although its own alpha
    // is still 0.8.
    panel->setAlpha(0);
    EXPECT_FALSE(wb->isVisible());
}

TEST_F(WidgetTest, DrawListFollowsDepthAndEnabling) {
    auto* p = make("Panel", nullptr);
    auto* panel = p->addComponent<Panel>();
    auto* a = make("A", p)->addComponent<Widget>();
    auto* b = make("B", p)->addComponent<Widget>();
    auto* c = make("C", p)->addComponent<Widget>();
    a->setDepth(5);
    b->setDepth(-1);
    c->setDepth(5);  // same depth as A: creation order decides
    EXPECT_EQ(names(panel->drawList()), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(a->panel(), panel);

    // Disabling the component and deactivating its object are separate ways out of the list, so
    // both are tried. A disabled widget also has no panel.
    a->setEnabled(false);
    EXPECT_EQ(names(panel->drawList()), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(a->panel(), nullptr);
    c->gameObject()->setActive(false);
    EXPECT_EQ(names(panel->drawList()), (std::vector<std::string>{"B"}));
    a->setEnabled(true);
    c->gameObject()->setActive(true);
    EXPECT_EQ(names(panel->drawList()), (std::vector<std::string>{"B", "A", "C"}));
}

TEST_F(WidgetTest, InnerPanelTakesItsSubtreeAndGivesItBack) {
    auto* outer = make("Outer", nullptr)->addComponent<Panel>();
    auto* holder = make("Holder", outer->gameObject());
    auto* w = make("W", holder)->addComponent<Widget>();
    EXPECT_EQ(w->panel(), outer);
    // The nearest enabled panel above a widget owns it. Adding one between Outer and W moves W
    // over at once, and disabling it hands W back.
    auto* inner = holder->addComponent<Panel>();
    EXPECT_EQ(w->panel(), inner);
    EXPECT_TRUE(outer->drawList().empty());
    inner->setEnabled(false);
    EXPECT_EQ(w->panel(), outer);
    EXPECT_EQ(names(outer->drawList()), (std::vector<std::string>{"W"}));

    inner->setEnabled(true);
    inner->setDepth(3);
    outer->setDepth(1);
    auto all = Panel::allPanels(loop.world());
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], outer);
    EXPECT_EQ(all[1], inner);
    auto* top = make("Top", outer->gameObject())->addComponent<Widget>();
    // Outer has depth 1 and Inner depth 3, so Outer's widgets are drawn first: Top precedes W
    // although it was created later.
    EXPECT_EQ(names(Panel::drawOrder(loop.world())), (std::vector<std::string>{"Top", "W"}));
    (void)top;
}

TEST_F(WidgetTest, PivotPlacesTheRectangle) {
    struct Case {
        Pivot pivot;
        Rect expected;
    } cases[] = {
        {Pivot::Center, {-50, -20, 50, 20}},      {Pivot::TopLeft, {0, -40, 100, 0}},
        {Pivot::BottomRight, {-100, 0, 0, 40}},   {Pivot::Top, {-50, -40, 50, 0}},
        {Pivot::Left, {0, -20, 100, 20}},
    };
    auto* g = make("W", nullptr);
    auto* w = g->addComponent<Widget>();
    // The expected rectangles are relative to the pivot, with y growing upwards. TopLeft puts the
    // origin in that corner, so x runs from 0 to 100 and y from -40 to 0.
    w->setDimensions(100, 40);
    for (auto& c : cases) {
        w->setPivot(c.pivot);
        EXPECT_EQ(w->localRect(), c.expected) << static_cast<int>(c.pivot);
    }
    // World rectangle through a scaled, moved parent.
    auto* root = make("UI Root", nullptr);
    auto* r = root->addComponent<Root>();
    // The root scales its 640 units of height to 2 world units, which makes one unit 2 / 640.
    EXPECT_NEAR(root->transform()->localScale().x, 2.0f / 640.0f, 1e-7);
    EXPECT_EQ(r->activeHeight(), 640);
    g->transform()->setParent(root->transform(), false);
    g->transform()->setLocalPosition({320, 0, 0});
    w->setPivot(Pivot::BottomLeft);
    // With the pivot at the bottom left, the left edge is the position itself: 320 * 2 / 640 = 1.
    // The width adds 100 * 2 / 640 = 0.3125, and the top lies at 40 * 2 / 640 = 0.125.
    Rect wr = w->worldRect();
    EXPECT_NEAR(wr.xMin, 1.0f, 1e-5);
    EXPECT_NEAR(wr.xMax, 1.0f + 100.0f * 2 / 640, 1e-5);
    EXPECT_NEAR(wr.yMax, 40.0f * 2 / 640, 1e-5);
}

TEST_F(WidgetTest, SoftClippingFadesAtTheEdges) {
    auto* p = make("Panel", nullptr);
    auto* panel = p->addComponent<Panel>();
    EXPECT_TRUE(panel->containsWorldPoint({1e6f, 0}));
    panel->setClipping(Clipping::SoftClip);
    // The region is a centre and a size, so this one reaches from -100 to 100 across and from -50
    // to 50 up.
    panel->setClipRegion({0, 0, 200, 100});
    panel->setClipSoftness({10, 10});
    EXPECT_TRUE(panel->containsWorldPoint({99, 49}));
    EXPECT_FALSE(panel->containsWorldPoint({101, 0}));
    EXPECT_FLOAT_EQ(panel->clipAlphaAt({0, 0}), 1.0f);
    // The point is 5 units inside the right edge at 100, and the fade is 10 units wide: 5 / 10 =
    // 0.5.
    EXPECT_FLOAT_EQ(panel->clipAlphaAt({95, 0}), 0.5f);
    EXPECT_FLOAT_EQ(panel->clipAlphaAt({150, 0}), 0.0f);
    // Scrolling moves the region with the clip offset.
    panel->setClipOffset({100, 0});
    EXPECT_TRUE(panel->containsWorldPoint({150, 0}));
    EXPECT_FALSE(panel->containsWorldPoint({-50, 0}));
}

TEST_F(WidgetTest, SceneFilesSetWidgetFields) {
    loop.writeContent("Resources/Atlas/Public/Public.atlas",
                      R"({"texture": "Atlas/Public/Public", "sprites": [{"name": "Gauge", "width": 32, "height": 8}]})");
    // Enum fields are written as numbers, so the checks below also pin the enumerators' values:
    // pivot 0 is TopLeft, clipping 1 is SoftClip, type 3 is Filled and fillDirection 0 is
    // Horizontal.
    loop.writeContent("scenes/Ui.json", R"({"objects": [
      {"name": "UI Root", "layer": 5, "components": [{"type": "ui.Root", "fields": {"manualHeight": 720}}],
       "children": [
        {"name": "Panel", "components": [{"type": "ui.Panel", "fields": {"alpha": 0.5, "depth": 4, "clipping": 1,
                                                                         "clipRegion": [0, 0, 100, 50]}}],
         "children": [
          {"name": "Title", "components": [{"type": "ui.Label", "fields": {"text": "Hi\\nthere", "fontSize": 12,
              "color": "#FF0000", "width": 200, "height": 60, "pivot": 0, "depth": 7, "overflow": 1}}]},
          {"name": "Gauge", "components": [{"type": "ui.Sprite", "fields": {"atlas": "Atlas/Public/Public",
              "spriteName": "Gauge", "type": 3, "fillDirection": 0, "fillAmount": 0.25}}]}
         ]}
       ]}
    ]})");
    ASSERT_TRUE(loop.world().loadSceneNow("Ui"));
    EXPECT_EQ(loop.world().contentErrors(), 0);
    auto* title = GameObject::find("UI Root/Panel/Title")->getComponent<Label>();
    ASSERT_NE(title, nullptr);
    // The JSON text holds a backslash followed by an n, not a line break. The label turns the pair
    // into a real newline.
    EXPECT_EQ(title->processedText(), "Hi\nthere");
    EXPECT_EQ(title->depth(), 7);
    EXPECT_EQ(title->pivot(), Pivot::TopLeft);
    EXPECT_EQ(title->color(), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(title->finalAlpha(), 0.5f);
    auto* gauge = GameObject::find("UI Root/Panel/Gauge")->getComponent<Sprite>();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->type(), SpriteType::Filled);
    EXPECT_EQ(gauge->fillDirection(), FillDirection::Horizontal);
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 0.25f);
    EXPECT_EQ(gauge->atlasName(), "Public");
    ASSERT_NE(gauge->spriteData(), nullptr);
    auto* panel = GameObject::find("UI Root/Panel")->getComponent<Panel>();
    EXPECT_EQ(panel->clipping(), Clipping::SoftClip);
    // Gauge is given no depth and still comes before Title at depth 7, although the file lists it
    // second.
    EXPECT_EQ(names(panel->drawList()), (std::vector<std::string>{"Gauge", "Title"}));
}
