// Atlas switching: the sprite-name map over every atlas, the three-slot cache, the sprite widget's
// hooks and the release walk below "GameScene/UI Root".
#include "shell/UIAtlasManager.h"

#include "engine/GameObject.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::ui::Sprite;
using shell::UIAtlasManager;

namespace {

// Plain and Inner both lie below the inactive Hidden, but only Inner lies below StageSelect and
// brings its atlas from the content. That contrast is what the release walk test relies on. The
// manager is part of the scene, so loading the scene creates it.
const char* kScene = R"({"objects": [
  {"name": "GameScene", "children": [
    {"name": "UI Root", "layer": "UI", "components": [{"type": "ui.Root"}, {"type": "ui.Panel"}], "children": [
      {"name": "Shown"},
      {"name": "Hidden", "active": false, "components": [{"type": "ui.Sprite", "fields": {"spriteName": "a1"}}], "children": [
        {"name": "Plain", "components": [{"type": "ui.Sprite", "fields": {"spriteName": "a1"}}]},
        {"name": "StageSelect", "children": [
          {"name": "Inner", "components": [{"type": "ui.Sprite", "fields": {"atlas": "Xo/ovrin/Atlas/B/B", "spriteName": "b1"}}]}]}]}]},
    {"name": "AssetHub", "components": [{"type": "UIAtlasManager"}]}]}]})";

struct AtlasSwitch : ::testing::Test {
    engine::TestLoop loop;
    UIAtlasManager* m = nullptr;

    void SetUp() override {
        // The flag is static and outlives a test, so it is cleared here and again in TearDown.
        // Left true, it would let a name change switch the atlas in a test that expects the state
        // before the home scene.
        Sprite::isStarted = false;
        // "dup" is in A and B; A is loaded first.
        atlas("A", {"a1", "dup"});
        atlas("B", {"b1", "dup"});
        atlas("C", {"c1"});
        atlas("D", {"d1"});
        // The atlas files are written before the scene loads, because the manager arrives with the
        // scene and has to find them.
        loop.writeContent("scenes/GameScene.json", kScene);
        ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
        m = UIAtlasManager::my.get();
        ASSERT_NE(m, nullptr);
    }
    void TearDown() override { Sprite::isStarted = false; }

    // Writes one atlas file whose folder and file share its name: "A" goes to
    // Resources/Xo/ovrin/Atlas/A/A.atlas. The sprites are joined by commas into a JSON list, each
    // 8 by 8.
    void atlas(const std::string& name, std::vector<std::string> sprites) {
        std::string list;
        for (auto& s : sprites) list += (list.empty() ? "" : ", ") + std::string(R"({"name": ")") + s + R"(", "width": 8, "height": 8})";
        loop.writeContent("Resources/Xo/ovrin/Atlas/" + name + "/" + name + ".atlas", R"({"sprites": [)" + list + "]}");
    }
    engine::Transform* shownRoot() { return engine::GameObject::find("GameScene/UI Root/Shown")->transform(); }
    // A sprite below "Shown", hidden until the test shows it.
    Sprite* sprite(const std::string& objectName, const std::string& spriteName) {
        auto* go = loop.create(objectName, shownRoot());
        // The object is made inactive before the component is added, so the sprite gets its name
        // first and takes its atlas only when the test activates it.
        go->setActive(false);
        auto* s = go->addComponent<Sprite>();
        s->setSpriteName(spriteName);
        return s;
    }
    // The path is relative to UI Root and is walked through the transform, which reaches objects
    // below the inactive Hidden.
    Sprite* under(const std::string& path) {
        return engine::GameObject::find("GameScene/UI Root")->transform()->find(path)->gameObject()->getComponent<Sprite>();
    }
    // Lists the cache from slot zero, the next to be dropped, to the newest; "-" stands for a slot
    // that holds no atlas.
    std::vector<std::string> slots() const {
        std::vector<std::string> out;
        for (auto& a : m->cachingUiatlas) out.push_back(a ? a->name() : "-");
        return out;
    }
    using S = std::vector<std::string>;
};

TEST_F(AtlasSwitch, EverySpriteNameMapsToTheFirstAtlasThatHoldsIt) {
    EXPECT_EQ(m->getSpriteAtlasName("dup"), "A");
    EXPECT_EQ(m->getSpriteAtlasName("b1"), "B");
    // An unknown name and an empty one both give no value rather than a default atlas.
    EXPECT_EQ(m->getSpriteAtlasName("nothing"), std::nullopt);
    EXPECT_EQ(m->getSpriteAtlasName(""), std::nullopt);
    EXPECT_TRUE(m->isSpriteContains("d1"));
    EXPECT_FALSE(m->isSpriteContains("nothing"));
    ASSERT_TRUE(m->getSpriteDataList("C"));
    EXPECT_EQ(m->getSpriteDataList("C")->size(), 1u);
    EXPECT_FALSE(m->getSpriteDataList("Missing"));
    EXPECT_EQ(m->getAtlas("Missing"), nullptr);
}

TEST_F(AtlasSwitch, FourSpritesFromFourAtlasesDropTheFirstWhichComesBackIntoSlotTwo) {
    std::vector<Sprite*> shown;
    for (const char* name : {"a1", "b1", "c1", "d1"}) {
        shown.push_back(sprite(std::string("S_") + name, name));
        shown.back()->gameObject()->setActive(true);
        ASSERT_TRUE(shown.back()->atlas()) << name;
        EXPECT_EQ(shown.back()->atlasName(), std::string(1, static_cast<char>(std::toupper(name[0]))));
        EXPECT_FALSE(shown.back()->isDisable);
    }
    // The first three sprites fill the slots as A, B, C. The fourth drops slot zero, moves the
    // others down and puts D last.
    EXPECT_EQ(slots(), (S{"B", "C", "D"}));
    shown[0]->gameObject()->setActive(false);
    // Hiding the sprite clears its reference, so showing it again has to ask the cache. A is no
    // longer there: it is loaded once more into the last slot and B is dropped.
    EXPECT_EQ(shown[0]->atlas(), nullptr);
    shown[0]->gameObject()->setActive(true);
    EXPECT_EQ(shown[0]->atlasName(), "A");
    EXPECT_EQ(slots(), (S{"C", "D", "A"}));
}

TEST_F(AtlasSwitch, AHitOnSlotZeroDoesNotReorderAndAnUnmappedNameTakesASlotEmpty) {
    for (const char* name : {"a1", "b1", "c1"}) m->spriteEnableGetAtlas(name);
    ASSERT_EQ(slots(), (S{"A", "B", "C"}));
    // "dup" maps to A, which sits in slot zero, so this is a hit.
    EXPECT_EQ(m->spriteEnableGetAtlas("dup")->name(), "A");
    EXPECT_EQ(slots(), (S{"A", "B", "C"}));
    // The cache drops by order of loading, not of last use. Had the hit moved A to the end, B
    // would have gone here instead.
    m->spriteEnableGetAtlas("d1");
    EXPECT_EQ(slots(), (S{"B", "C", "D"}));  // A was still the next to drop
    // A name without an atlas still counts as a miss: B is pushed out and the last slot holds
    // null.
    EXPECT_EQ(m->spriteEnableGetAtlas("nothing"), nullptr);
    EXPECT_EQ(slots(), (S{"C", "D", "-"}));
}

TEST_F(AtlasSwitch, HiddenSpritesLoseTheirAtlasExceptNotNamesAndTheFadeFilter) {
    struct Case {
        const char* object;
        bool keepsAtlas;
        bool disabled;
    };
    // The object's name decides what hiding does. Plain loses its atlas and is marked disabled,
    // NotSprite2 keeps its atlas and stays unmarked, and endFilter keeps its atlas but is marked.
    for (const Case& c : {Case{"Plain", false, true}, Case{"NotSprite2", true, false}, Case{"endFilter", true, true}}) {
        Sprite* s = sprite(c.object, "a1");
        s->gameObject()->setActive(true);
        // The fade filter never takes an atlas by name: its own comes from the content.
        if (!s->atlas()) s->setAtlas(m->getAtlas("A"));
        ASSERT_EQ(s->atlasName(), "A") << c.object;
        s->gameObject()->setActive(false);
        EXPECT_EQ(s->atlas() != nullptr, c.keepsAtlas) << c.object;
        EXPECT_EQ(s->isDisable, c.disabled) << c.object;
        s->gameObject()->setActive(true);
        EXPECT_EQ(s->atlasName(), "A") << c.object;
        if (c.object != std::string("endFilter")) {
            EXPECT_FALSE(s->isDisable) << c.object;
        }
    }
}

TEST_F(AtlasSwitch, TheReleaseWalkRunsAfterOneSecondAndSparesTheStageSelect) {
    Sprite* plain = under("Hidden/Plain");
    Sprite* inner = under("Hidden/StageSelect/Inner");
    Sprite* hiddenRoot = under("Hidden");
    // These sprites have never been shown, so they have taken no atlas by name. They are given one
    // by hand, or the walk would have nothing to release.
    plain->setAtlas(m->getAtlas("A"));
    hiddenRoot->setAtlas(m->getAtlas("A"));
    loop.stepSeconds(0.5);
    EXPECT_EQ(plain->atlasName(), "A");
    EXPECT_TRUE(m->isInvoking("gameSceneSpriteAtlasRemove"));
    // The two steps add up to 1.1 s, just past the one-second delay; at 0.5 s the walk was still
    // pending.
    loop.stepSeconds(0.6);
    EXPECT_FALSE(m->isInvoking("gameSceneSpriteAtlasRemove"));
    EXPECT_EQ(plain->atlas(), nullptr);
    EXPECT_TRUE(plain->isDisable);  // below a hidden object
    EXPECT_EQ(hiddenRoot->atlas(), nullptr);
    EXPECT_FALSE(hiddenRoot->isDisable);  // hidden itself, not below a hidden one
    // The walk sets this flag on the sprite below StageSelect, and with it hiding the sprite later
    // does not clear its atlas.
    EXPECT_TRUE(inner->isNotAtlasNull);
    EXPECT_FALSE(plain->isNotAtlasNull);

    // Shown: the released sprite takes its atlas back by name, the stage select's keeps its own
    // and keeps it when hidden again.
    engine::GameObject::find("GameScene/UI Root")->transform()->find("Hidden")->gameObject()->setActive(true);
    EXPECT_EQ(plain->atlasName(), "A");
    EXPECT_EQ(inner->atlasName(), "B");
    inner->gameObject()->setActive(false);
    EXPECT_EQ(inner->atlasName(), "B");

    EXPECT_TRUE(m->isInvoking("gc"));
    loop.stepSeconds(2.5);
    EXPECT_FALSE(m->isInvoking("gc"));
}

TEST_F(AtlasSwitch, ANewNameSwitchesTheAtlasOnlyOnceTheHomeSceneHasStarted) {
    Sprite* s = sprite("Icon", "a1");
    s->gameObject()->setActive(true);
    ASSERT_EQ(s->atlasName(), "A");
    s->setSpriteName("b1");
    EXPECT_EQ(s->atlasName(), "A");  // before the home scene: the atlas stays

    // This flag alone opens the switch: the same kind of name change a few lines above left atlas
    // A in place.
    Sprite::isStarted = true;
    s->setSpriteName("c1");
    EXPECT_EQ(s->atlasName(), "C");
    s->isDisable = true;
    s->setSpriteName("d1");
    EXPECT_EQ(s->atlasName(), "C");  // a sprite in a hidden part loads nothing
    // The mark is cleared first, so that the next check shows the effect of the empty name and not
    // that of isDisable.
    s->isDisable = false;
    s->setSpriteName("");
    EXPECT_EQ(s->atlasName(), "C");  // an empty name looks nothing up

    // The manager's own call sets atlas and name together, here on a sprite whose name was empty.
    m->spriteNameToSet(*s, "b1");
    EXPECT_EQ(s->atlasName(), "B");
    EXPECT_EQ(s->spriteName(), "b1");
}

}  // namespace
