/*
 * Writes scene and template files as JSON, loads them into a world and checks the objects built,
 * the errors reported and the moment of the switch. Three ways of loading are covered:
 * loadSceneNow switches within the call, loadScene during the next step, and loadSceneAsync over
 * several steps through an operation object. The build list written in SetUp gives First index 0
 * and Second index 1, which the tests use both to request scenes and to check notifications.
 */
#include "TestComponents.h"
#include "engine/TestLoop.h"
#include "engine/Log.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testing_engine;

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearJournal();
        log::clearCaptured();
        // The loop member already exists when SetUp runs, so the build list is written first and
        // the restart then gives a world that starts with it. Scene files written later by the
        // tests need no restart.
        loop.writeContent("scenes/build.json", R"(["First", "Second"])");
        loop.restart();
    }
    TestLoop loop;
};

TEST_F(SceneTest, BuildsObjectsComponentsFieldsAndReferences) {
    // The file must exist before the load, as a resource field naming a missing one counts as a
    // content error.
    loop.writeContent("Resources/Data/thing.json", "{}");
    loop.writeContent("scenes/First.json", R"({
      "objects": [
        { "name": "UI Root", "layer": 5, "tag": "Player", "position": [1, 2, 3], "scale": [2, 2, 2],
          "children": [
            { "name": "Logo", "active": false, "components": [ { "type": "Recorder", "fields": { "tagText": "L" } } ] }
          ] },
        { "name": "Holder", "components": [ { "type": "FieldHolder", "enabled": false, "fields": {
            "count": 3, "speed": 1.5, "flag": true, "label": "한글 라벨", "v2": [1, 2], "v3": [1, 2, 3],
            "color": "#FF000080", "numbers": [4, 5], "names": ["a", "b"],
            "target": "/UI Root/Logo", "recorder": "/UI Root/Logo", "targets": ["/Holder", "/UI Root"],
            "resource": "Data/thing" } } ] }
      ] })");
    ASSERT_TRUE(loop.world().loadSceneNow("First"));
    EXPECT_EQ(loop.world().contentErrors(), 0);
    EXPECT_EQ(loop.world().activeScene()->buildIndex(), 0);
    auto* root = GameObject::find("UI Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->layer(), 5);
    EXPECT_TRUE(root->compareTag("Player"));
    EXPECT_TRUE(approx(root->transform()->position(), {1, 2, 3}));
    // Looked up through the parent's transform, which also finds inactive children.
    auto* logo = root->transform()->find("Logo")->gameObject();
    EXPECT_FALSE(logo->activeSelf());
    EXPECT_TRUE(journal().empty());  // the inactive logo has not woken
    auto* h = GameObject::find("Holder")->getComponent<FieldHolder>();
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(h->enabled());
    EXPECT_EQ(h->count, 3);
    EXPECT_FLOAT_EQ(h->speed, 1.5f);
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->label, "한글 라벨");
    EXPECT_EQ(h->v2, (Vec2{1, 2}));
    EXPECT_EQ(h->v3, (Vec3{1, 2, 3}));
    // The last two hex digits are alpha: 80 is 128, so 128/255 or about 0.502.
    EXPECT_NEAR(h->color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(h->numbers, (std::vector<int>{4, 5}));
    EXPECT_EQ(h->target.get(), logo);
    // The same path serves two kinds of field: target takes the object itself, recorder the
    // component of its type on that object.
    EXPECT_EQ(h->recorder.get(), logo->getComponent<Recorder>());
    ASSERT_EQ(h->targets.size(), 2u);
    EXPECT_EQ(h->targets[1].get(), root);
    EXPECT_EQ(h->resource.path, "Data/thing");
}

TEST_F(SceneTest, ContentErrorsAreLoggedAndTheRestLoads) {
    loop.writeContent("scenes/First.json", R"({
      "objects": [
        { "name": "A", "components": [
            { "type": "NoSuchType" },
            { "type": "FieldHolder", "fields": { "nope": 1, "count": "three", "target": "/Missing/Path",
                                                  "resource": "Not/There", "speed": 2 } } ] },
        { "name": "B", "tag": "NoTag" }
      ] })");
    ASSERT_TRUE(loop.world().loadSceneNow("First"));
    // One error each for the unknown type, the unknown field, the wrong kind of value, the dead
    // reference, the missing resource and the unknown tag. None stops the load: speed, which
    // follows the bad fields, is still set, and B exists despite its tag.
    EXPECT_EQ(loop.world().contentErrors(), 6);
    EXPECT_TRUE(log::capturedContains("First.json: A: field 'type': unknown component type 'NoSuchType'"));
    EXPECT_TRUE(log::capturedContains("First.json: A: unknown field 'nope' of 'FieldHolder'"));
    EXPECT_TRUE(log::capturedContains("First.json: A: field 'count' of 'FieldHolder' has a value of the wrong kind"));
    EXPECT_TRUE(log::capturedContains("reference '/Missing/Path' resolves to nothing"));
    EXPECT_TRUE(log::capturedContains("resource 'Not/There' does not exist"));
    EXPECT_TRUE(log::capturedContains("B: field 'tag': unknown tag 'NoTag'"));
    auto* h = GameObject::find("A")->getComponent<FieldHolder>();
    ASSERT_NE(h, nullptr);
    EXPECT_FLOAT_EQ(h->speed, 2.0f);
    EXPECT_TRUE(GameObject::find("B"));
}

TEST_F(SceneTest, MissingOrBrokenSceneKeepsTheOldOne) {
    loop.writeContent("scenes/First.json", R"({"objects":[{"name":"Stay"}]})");
    // The JSON breaks off in the middle. A scene must be found and parsed before the old objects
    // are taken down, or a failed load would leave the world empty.
    loop.writeContent("scenes/Broken.json", R"({"objects":[{"name":)");
    ASSERT_TRUE(loop.world().loadSceneNow("First"));
    EXPECT_FALSE(loop.world().loadSceneNow("Broken"));
    EXPECT_FALSE(loop.world().loadSceneNow("Absent"));
    EXPECT_TRUE(GameObject::find("Stay"));
    EXPECT_TRUE(log::capturedContains("scene 'Absent' does not exist"));
}

TEST_F(SceneTest, TemplatesInstanceWithOverridesAndInternalReferences) {
    loop.writeContent("Resources/QD/Prefab/UI/PopupBase.prefab", R"({
      "name": "PopupBase",
      "components": [ { "type": "FieldHolder", "fields": { "count": 1, "label": "base", "target": "Title" } } ],
      "children": [ { "name": "Title", "components": [ { "type": "Recorder" } ] } ] })");
    loop.writeContent("scenes/First.json", R"({
      "objects": [
        { "name": "Popup", "template": "QD/Prefab/UI/PopupBase",
          "components": [ { "type": "FieldHolder", "fields": { "count": 9 } } ],
          "children": [ { "name": "Title", "active": false }, { "name": "Extra" } ] }
      ] })");
    ASSERT_TRUE(loop.world().loadSceneNow("First"));
    EXPECT_EQ(loop.world().contentErrors(), 0);
    auto* popup = GameObject::find("Popup");
    ASSERT_NE(popup, nullptr);
    auto* h = popup->getComponent<FieldHolder>();
    EXPECT_EQ(h->count, 9);
    EXPECT_EQ(h->label, "base");
    Transform* title = popup->transform()->find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->gameObject()->activeSelf());
    EXPECT_EQ(h->target.get(), title->gameObject());  // relative to the template's root
    EXPECT_NE(popup->transform()->find("Extra"), nullptr);
    EXPECT_EQ(popup->transform()->childCount(), 2);

    auto* copy = loop.world().instantiate("QD/Prefab/UI/PopupBase");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "PopupBase(Clone)");
    // Each copy resolves the template's relative path against its own root, so its target is its
    // own Title and not that of the popup in the scene.
    EXPECT_EQ(copy->getComponent<FieldHolder>()->target.get(), copy->transform()->find("Title")->gameObject());
    EXPECT_EQ(loop.world().instantiate("QD/Prefab/None"), nullptr);
}

TEST_F(SceneTest, SyncLoadSwitchesAtFrameEndAndNotifies) {
    loop.writeContent("scenes/First.json", R"({"objects":[{"name":"One","components":[{"type":"Recorder"}]}]})");
    loop.writeContent("scenes/Second.json", R"({"objects":[{"name":"Two","components":[{"type":"Recorder"}]}]})");
    std::vector<std::string> loaded;
    auto id = loop.world().sceneLoaded().add([&](const std::string& n, int i) { loaded.push_back(n + std::to_string(i)); });
    ASSERT_TRUE(loop.world().loadSceneNow("First"));
    loop.step();
    clearJournal();
    // Only requests the scene by its build index. The old objects stay usable until the step
    // below, so code running after this call in the same frame still finds them.
    loop.world().loadScene(1);
    EXPECT_TRUE(GameObject::find("One"));
    loop.step();
    EXPECT_FALSE(GameObject::find("One"));
    // The old scene is disabled and destroyed before the new one wakes, so the two never overlap.
    // The level callback comes last and carries the build index, 1.
    EXPECT_EQ(joined(journal()), "One:disable One:destroy Two:awake Two:enable Two:level1");
    // With the listener gone, the third load leaves no entry. The two recorded ones show that
    // loadSceneNow and loadScene both notify.
    loop.world().sceneLoaded().remove(id);
    loop.world().loadScene("First");
    loop.step();
    EXPECT_EQ(loaded, (std::vector<std::string>{"First0", "Second1"}));
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    loop.writeContent("scenes/First.json", R"({"objects":[{"name":"One"}]})");
    loop.writeContent("scenes/Second.json", R"({"objects":[{"name":"Two"}]})");
    ASSERT_TRUE(loop.world().loadSceneNow("First"));
    auto op = loop.world().loadSceneAsync("Second");
    // Has to be cleared before the first step, since loading begins there. While it is false,
    // progress stops at 0.9 and the old scene stays active however many frames pass; setting it
    // lets the next step make the switch.
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    loop.step();
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    loop.step(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(GameObject::find("One"));
    op->allowSceneActivation = true;
    loop.step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(GameObject::find("Two"));
    EXPECT_FALSE(GameObject::find("One"));
}

TEST_F(SceneTest, AsyncLoadsRunOneAtATime) {
    loop.writeContent("scenes/First.json", R"({"objects":[{"name":"One"}]})");
    loop.writeContent("scenes/Second.json", R"({"objects":[{"name":"Two"}]})");
    auto a = loop.world().loadSceneAsync("First");
    auto b = loop.world().loadSceneAsync("Second");
    // One load takes two steps here. The second request waits its turn without starting, so its
    // progress is still 0 when the first is done.
    loop.step(2);
    EXPECT_TRUE(a->isDone());
    EXPECT_FALSE(b->isDone());
    EXPECT_FLOAT_EQ(b->progress(), 0.0f);
    loop.step(2);
    EXPECT_TRUE(b->isDone());
    EXPECT_EQ(loop.world().activeScene()->name(), "Second");
    auto missing = loop.world().loadSceneAsync("Nope");
    loop.step();
    EXPECT_TRUE(missing->isDone());
    // A failed load is done as well, so isDone alone does not mean that the scene was switched;
    // failed tells the two apart, and the active scene stays.
    EXPECT_TRUE(missing->failed());
    EXPECT_EQ(loop.world().activeScene()->name(), "Second");
}
