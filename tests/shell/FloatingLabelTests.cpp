// Floating labels from the shared pool: placement, the drift and fade, the return to the pool.
#include "support/DemoRoad.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/pool/Pool.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "shell/PublicLabeMovelInfo.h"
#include "shell/PublicUILabel.h"
#include "shell/PublicUILabelView.h"

#include <gtest/gtest.h>

using engine::GameObject;
using shell::PublicUILabelView;

namespace {

// Gives each test a small scene of its own: a pool with one label template, and an orthographic
// camera under "UI Root". The tests spawn labels through the view and then watch both the label
// and the pool.
struct FloatingLabels : ::testing::Test {
    engine::TestLoop loop;
    engine::Camera* camera = nullptr;
    engine::pool::Pool* pool = nullptr;

    void SetUp() override {
        // Captured log text outlives a single test, so it is cleared here; otherwise a "no camera"
        // message from elsewhere could satisfy a later check.
        engine::log::clearCaptured();
        // The template sits below an inactive parent and its "Label" child is inactive too. A
        // spawned label therefore becomes visible when it is moved out of that parent and its
        // child is switched on.
        loop.writeContent("scenes/Labels.json", R"({"objects": [
          {"name": "PoolManager", "components": [{"type": "pool.Pool", "fields": {"poolName": "PoolManager",
             "sources": ["/PoolManager/Templates/PublicLabel"]}}], "children": [{"name": "Templates", "active": false,
             "children": [{"name": "PublicLabel", "components": [{"type": "PublicUILabel"}],
               "children": [{"name": "Label", "active": false, "components": [{"type": "ui.Label"}]}]}]}]},
          {"name": "UI Root", "children": [{"name": "Camera", "components": [{"type": "Camera",
             "fields": {"orthographic": true, "orthographicSize": 1}}]}]}
        ]})");
        ASSERT_TRUE(loop.world().loadSceneNow("Labels"));
        ASSERT_EQ(loop.world().contentErrors(), 0);
        // The screen size is fixed before a test converts viewport points, so that the expected
        // and the actual positions come from the same aspect ratio.
        loop.world().screen() = {1136, 640};
        camera = GameObject::find("UI Root/Camera")->getComponent<engine::Camera>();
        pool = engine::pool::Pool::shared(loop.world());
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(pool, nullptr);
    }
    // The text, depth and alpha live on the "Label" child, while position and pool membership
    // belong to the root object.
    engine::ui::Label* labelOf(GameObject* go) {
        return go->transform()->find("Label")->gameObject()->getComponent<engine::ui::Label>();
    }
    // Turns a viewport fraction into the world point where a label should stand: {0.5, 0.5} is the
    // middle of the view.
    engine::Vec3 at(float x, float y) { return camera->viewportToWorldPoint({x, y, 0}); }
};

void expectNear(engine::Vec3 a, engine::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

}  // namespace

TEST_F(FloatingLabels, TheShortFormPlacesAndShowsTheTextUntilDespawn) {
    GameObject* go = PublicUILabelView::publicLabelView("Guard!", camera, {0.25f, 0.75f});
    ASSERT_NE(go, nullptr);
    // The label becomes a sibling of the camera, so it leaves the pool's hierarchy while it is
    // shown.
    EXPECT_EQ(go->transform()->parent(), camera->transform()->parent());
    expectNear(go->transform()->position(), at(0.25f, 0.75f));
    EXPECT_EQ(go->layer(), 5);
    EXPECT_TRUE(go->activeInHierarchy());
    engine::ui::Label* label = labelOf(go);
    EXPECT_TRUE(label->gameObject()->activeSelf());
    EXPECT_EQ(label->text(), "Guard!");
    EXPECT_EQ(label->depth(), shell::PublicUILabel::kDepth);
    EXPECT_EQ(label->gameObject()->layer(), 5);
    // 120 steps of 0.05 s make 6 s. A label placed without a move time has no expiry and stays
    // opaque until it is told to go.
    for (int i = 0; i < 120; ++i) loop.stepSeconds(0.05);
    EXPECT_TRUE(pool->isSpawned(go->transform()));
    EXPECT_FLOAT_EQ(label->alpha(), 1);
    // The message goes to the object by name, so the caller needs no reference to the pool or to
    // the label component.
    go->sendMessage("despawn");
    EXPECT_FALSE(pool->isSpawned(go->transform()));
    EXPECT_FALSE(label->gameObject()->activeSelf());
    // A second despawn of an idle label is harmless.
    go->sendMessage("despawn");
    loop.step();
    // The count would be 2 if the second message had put the same instance into the idle list
    // again, and two later spawns could then share one object.
    EXPECT_EQ(pool->despawnedCount("PublicLabel"), 1);
}

TEST_F(FloatingLabels, TheLongFormDriftsFadesAndReturnsToThePool) {
    PublicUILabelView::publicLabelView("+120", camera, {0.5f, 0.5f}, {0.5f, 0.8f}, 1.0f);
    // The long form is reached through the pool's list of spawned objects, as the test takes no
    // return value from it.
    ASSERT_EQ(pool->spawned().size(), 1u);
    GameObject* go = pool->spawned()[0]->gameObject();
    engine::ui::Label* label = labelOf(go);
    loop.stepSeconds(0.05);
    // With the step above this makes 11 steps, or 0.55 s of 1 s. The remaining alpha is (1 -
    // 0.55)² = 0.2025, which lies within 0.08 of 0.25.
    for (int i = 0; i < 10; ++i) loop.stepSeconds(0.05);
    // Quadratic ease-out: at about half the time three quarters of the fade are done.
    EXPECT_NEAR(label->alpha(), 0.25f, 0.08f);
    EXPECT_GT(go->transform()->position().y, at(0.5f, 0.5f).y);
    // Now 19 steps have run. The alpha is about (1 - 0.95)² = 0.0025, yet the label must still be
    // spawned because its time is not up.
    for (int i = 0; i < 8; ++i) loop.stepSeconds(0.05);
    EXPECT_TRUE(pool->isSpawned(go->transform()));  // 0.95 s
    EXPECT_NEAR(label->alpha(), 0.0f, 0.02f);
    // Two steps reach 1.05 s, so the end is clearly passed and the result does not hang on
    // rounding at exactly 1 s.
    for (int i = 0; i < 2; ++i) loop.stepSeconds(0.05);
    EXPECT_FALSE(pool->isSpawned(go->transform()));
    expectNear(go->transform()->position(), at(0.5f, 0.8f));
    // The alpha is restored on return, so that the next user of this instance does not start with
    // an invisible label.
    EXPECT_FLOAT_EQ(label->alpha(), 1);
    EXPECT_FALSE(label->gameObject()->activeSelf());
    EXPECT_EQ(go->transform()->parent(), pool->transform());
}

TEST_F(FloatingLabels, TwoLabelsOfOneFrameAreIndependent) {
    GameObject* a = PublicUILabelView::publicLabelView("A", camera, {0.1f, 0.1f});
    PublicUILabelView::publicLabelView("B", camera, {0.9f, 0.9f}, {0.9f, 1.0f}, 0.5f);
    // Spawned objects are listed in spawn order, which is why index 1 is the second label, "B".
    ASSERT_EQ(pool->spawned().size(), 2u);
    GameObject* b = pool->spawned()[1]->gameObject();
    EXPECT_NE(a, b);
    EXPECT_EQ(labelOf(a)->text(), "A");
    EXPECT_EQ(labelOf(b)->text(), "B");
    // 20 steps make 1 s, twice the 0.5 s of "B". Its fade and return must leave the alpha and the
    // pool state of "A" alone.
    for (int i = 0; i < 20; ++i) loop.stepSeconds(0.05);
    EXPECT_TRUE(pool->isSpawned(a->transform()));
    EXPECT_FALSE(pool->isSpawned(b->transform()));
    EXPECT_FLOAT_EQ(labelOf(a)->alpha(), 1);
}

TEST_F(FloatingLabels, NoCameraOrNoTemplateGivesNothing) {
    // Without a camera there is no parent and no way to place the label, so the call logs the
    // reason and returns null.
    EXPECT_EQ(PublicUILabelView::publicLabelView("x", nullptr, {0, 0}), nullptr);
    EXPECT_TRUE(engine::log::capturedContains("no camera"));
    shell::PublicLabeMovelInfo info({1, 2, 3}, 0.5f);
    // Setting the time replaces the 0.5 from the constructor and leaves the target point as it
    // was.
    info.setMoveTime(2);
    EXPECT_FLOAT_EQ(info.MoveTime(), 2);
    EXPECT_FLOAT_EQ(info.MovePoint().y, 2);
}

namespace {
// An empty subclass gives the demo test a suite name of its own while it keeps the set-up of
// DemoRoad.
struct DemoFloatingLabel : testsupport::DemoRoad {};
}  // namespace

TEST_F(DemoFloatingLabel, TheDemoPoolHoldsTheLabelTemplate) {
    // The camera's holder is created under "UI Root" because a label takes the parent of its
    // camera; the parent check below relies on this.
    GameObject* holder = loop.create("LabelCamera", under("UI Root")->transform());
    auto* cam = holder->addComponent<engine::Camera>();
    cam->orthographic = true;
    PublicUILabelView::publicLabelView("Level up", cam, {0.5f, 0.5f}, {0.5f, 0.7f}, 1.0f);
    auto* pool = engine::pool::Pool::shared(loop.world());
    ASSERT_EQ(pool->spawned().size(), 1u);
    GameObject* go = pool->spawned()[0]->gameObject();
    EXPECT_EQ(go->name(), "PublicLabel");
    EXPECT_EQ(go->transform()->parent(), under("UI Root")->transform());
    EXPECT_EQ(go->transform()->find("Label")->gameObject()->getComponent<engine::ui::Label>()->text(), "Level up");
    // 25 steps make 1.25 s, past the 1 s move, so the label must be back in the pool.
    for (int i = 0; i < 25; ++i) loop.stepSeconds(0.05);
    EXPECT_TRUE(pool->spawned().empty());
    EXPECT_EQ(loop.world().contentErrors(), 0);
}
