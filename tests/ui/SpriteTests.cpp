/*
 * Checks atlas loading and the sprite component that draws its data from an atlas. Three atlas
 * files are written before each test: a full one, one with a bare sprite entry and one that is not
 * valid JSON. Tests load them directly or through a sprite. The hook test uses static hook lists
 * shared between sprites, so it has to take its handlers off again.
 */
#include "engine/TestLoop.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::clearCaptured();
        loop.writeContent("Resources/Xo/ovrin/Atlas/Public/Public.atlas", R"({"texture": "Xo/ovrin/Atlas/Public/Public",
          "sprites": [{"name": "Zeta", "x": 0, "y": 0, "width": 20, "height": 10, "padding": [1, 2, 3, 4]},
                      {"name": "Alpha", "x": 20, "y": 0, "width": 8, "height": 8, "border": [2, 2, 2, 2]}]})");
        loop.writeContent("Resources/Xo/ovrin/Atlas/Battle/Battle.atlas", R"({"sprites": [{"name": "Tower_Range"}]})");
        loop.writeContent("Resources/Broken/Broken.atlas", "{not json");
    }
    TestLoop loop;
};

}  // namespace

TEST_F(SpriteTest, AtlasesLoadByPathOrNameOnce) {
    auto a = Atlas::load(loop.world(), "Xo/ovrin/Atlas/Public/Public");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Public");
    EXPECT_EQ(a->texture(), "Xo/ovrin/Atlas/Public/Public");
    EXPECT_EQ(a->spriteNames(), (std::vector<std::string>{"Alpha", "Zeta"}));
    EXPECT_EQ(a->sprites().front().name, "Zeta");  // content order kept
    // Pointer equality: the bare name and the full path lead to the same loaded atlas, not to two
    // equal ones.
    EXPECT_EQ(Atlas::load(loop.world(), "Public"), a);
    ASSERT_NE(a->sprite("Alpha"), nullptr);
    EXPECT_EQ(a->sprite("Alpha")->border, (Vec4{2, 2, 2, 2}));
    EXPECT_EQ(a->sprite("Nope"), nullptr);

    auto all = Atlas::loadAll(loop.world(), "Xo/ovrin/Atlas");
    ASSERT_EQ(all.size(), 2u);
    // Battle was written after Public but comes first, so the result does not follow writing
    // order. The broken atlas lies outside this folder and is not counted.
    EXPECT_EQ(all[0]->name(), "Battle");

    EXPECT_EQ(Atlas::load(loop.world(), "Missing"), nullptr);
    EXPECT_TRUE(log::capturedContains("atlas 'Missing' not found"));
    EXPECT_EQ(Atlas::load(loop.world(), "Broken"), nullptr);
    EXPECT_TRUE(log::capturedContains("atlas Broken/Broken: not valid JSON"));
}

TEST_F(SpriteTest, PixelPerfectFillAndAtlasSwitch) {
    auto* s = loop.create("S")->addComponent<Sprite>();
    s->setAtlas("Public");
    s->setSpriteName("Zeta");
    s->makePixelPerfect();
    // Padding counts towards the size: 20 + 1 + 3 = 24 wide and 10 + 2 + 4 = 16 high.
    EXPECT_EQ(s->width(), 24);
    EXPECT_EQ(s->height(), 16);
    s->setFillAmount(1.5f);
    // Fill amounts are clamped to 0..1, so 1.5 reads back as 1 and -1 as 0.
    EXPECT_FLOAT_EQ(s->fillAmount(), 1.0f);
    s->setFillAmount(-1);
    EXPECT_FLOAT_EQ(s->fillAmount(), 0.0f);
    s->setAtlas("Battle");
    EXPECT_EQ(s->spriteData(), nullptr);  // the name is kept, the new atlas lacks it
    EXPECT_EQ(s->spriteName(), "Zeta");
    // The typed empty pointer selects the overload that takes an atlas rather than a name.
    s->setAtlas(std::shared_ptr<const Atlas>());
    EXPECT_EQ(s->atlasName(), "");
}

TEST_F(SpriteTest, HooksRunAroundTheWidgetsOwnHandling) {
    std::vector<std::string> seen;
    auto n = Sprite::nameSet().add([&](Sprite& s) { seen.push_back("name:" + s.spriteName()); });
    auto on = Sprite::shown().add([&](Sprite& s) { seen.push_back(std::string("shown:") + (s.panel() ? "in" : "out")); });
    auto off = Sprite::hidden().add([&](Sprite& s) { seen.push_back(std::string("hidden:") + (s.panel() ? "in" : "out")); });
    auto* p = loop.create("P");
    p->addComponent<Panel>();
    auto* s = loop.create("S", p->transform())->addComponent<Sprite>();
    s->setSpriteName("");       // empty over empty: no hook
    s->setSpriteName("Alpha");
    s->setSpriteName("Alpha");  // the same name again: the hook runs
    s->gameObject()->setActive(false);
    s->gameObject()->setActive(true);
    // Both kinds read "in": the shown hook runs once the sprite has its panel, the hidden hook
    // while it still has it. The name hook already sees the new name.
    EXPECT_EQ(seen, (std::vector<std::string>{"shown:in", "name:Alpha", "name:Alpha", "hidden:in", "shown:in"}));
    // The handlers capture the local list by reference, so they must be gone before it goes out of
    // scope.
    Sprite::nameSet().remove(n);
    Sprite::shown().remove(on);
    Sprite::hidden().remove(off);
}
