/*
 * Exercises game objects through a running loop: transforms and parenting, tags and layers,
 * wake-up and destruction, cloning and scene changes. Each test builds objects in its own loop,
 * changes them and, where the effect is due later, steps frames before checking; starts, updates,
 * deferred destroy callbacks and scene switches need such a step. Recorder components write their
 * callbacks to a journal that outlives a single test, read back as one line of "name:event"
 * entries. The fixture therefore empties it before each test, and tests clear it again just before
 * the part they compare.
 */
#include "TestComponents.h"
#include "engine/TestLoop.h"
#include "engine/Log.h"
#include "engine/Describe.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testing_engine;

class ObjectTest : public ::testing::Test {
protected:
    // The journal is not part of the fixture, so without this an earlier test's callbacks would
    // show up in the next comparison.
    void SetUp() override { clearJournal(); }
    TestLoop loop;
};

TEST_F(ObjectTest, TransformComposesParentPose) {
    auto* p = loop.create("P");
    auto* c = loop.create("C", p->transform());
    p->transform()->setPosition({10, 0, 0});
    p->transform()->setLocalRotation(Quat::euler(0, 90, 0));
    p->transform()->setLocalScale({2, 2, 2});
    c->transform()->setLocalPosition({0, 0, 1});
    // +z rotated 90 degrees about y is +x; scaled by 2.
    EXPECT_TRUE(approx(c->transform()->position(), {12, 0, 0}));
    // Setting a world position solves for the local one. The offset from the parent is (0, 0, -4);
    // the quarter turn maps local +x to world -z, so that is 4 along local x, and the scale of 2
    // halves it to 2.
    c->transform()->setPosition({10, 0, -4});
    EXPECT_TRUE(approx(c->transform()->localPosition(), {2, 0, 0}));
    // The round trip passes through the inherited turn and scale, so it fails if the inverse
    // undoes them in the wrong order.
    EXPECT_TRUE(approx(c->transform()->inverseTransformPoint(c->transform()->transformPoint({1, 2, 3})), {1, 2, 3}));
    EXPECT_NEAR(Quat::angle(c->transform()->rotation(), Quat::euler(0, 90, 0)), 0, 1e-3);
}

TEST_F(ObjectTest, ReparentKeepsWorldPoseOrLocalPose) {
    auto* a = loop.create("A");
    auto* b = loop.create("B");
    a->transform()->setPosition({5, 0, 0});
    b->transform()->setPosition({1, 2, 3});
    // With true the world pose is kept and the local one recomputed: (1, 2, 3) minus the parent's
    // (5, 0, 0) gives (-4, 2, 3).
    b->transform()->setParent(a->transform(), true);
    EXPECT_TRUE(approx(b->transform()->position(), {1, 2, 3}));
    EXPECT_TRUE(approx(b->transform()->localPosition(), {-4, 2, 3}));
    auto* c = loop.create("C");
    c->transform()->setLocalPosition({1, 0, 0});
    // With false the local position stays (1, 0, 0), so the object moves in the world, to 5 + 1 =
    // 6 on x.
    c->transform()->setParent(a->transform(), false);
    EXPECT_TRUE(approx(c->transform()->position(), {6, 0, 0}));
    EXPECT_EQ(a->transform()->childCount(), 2);
    EXPECT_EQ(c->transform()->siblingIndex(), 1);
    // B was attached first and holds index 0, so C has to overtake it here.
    c->transform()->setAsFirstSibling();
    EXPECT_EQ(a->transform()->child(0), c->transform());
}

TEST_F(ObjectTest, EulerAndLookAt) {
    // The angles are all well below 90 degrees, where the conversion back has a single answer;
    // near a right angle on the middle axis several triples describe the same turn.
    Quat q = Quat::euler(30, 45, 10);
    Vec3 e = q.eulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-2);
    EXPECT_NEAR(e.y, 45, 1e-2);
    EXPECT_NEAR(e.z, 10, 1e-2);
    auto* g = loop.create("G");
    // lookAt takes a point, not a direction: from the origin, (0, 0, -5) gives the unit forward
    // (0, 0, -1), a half turn from +z.
    g->transform()->lookAt(Vec3{0, 0, -5});
    EXPECT_TRUE(approx(g->transform()->forward(), {0, 0, -1}));
    g->transform()->lookAt(Vec3{3, 0, 0});
    EXPECT_TRUE(approx(g->transform()->forward(), {1, 0, 0}));
}

TEST_F(ObjectTest, PathFindSeesInactiveChildrenButFindDoesNot) {
    auto* root = loop.create("Root");
    auto* a = loop.create("a", root->transform());
    auto* b = loop.create("b", a->transform());
    auto* c = loop.create("c", b->transform());
    // Only "a" is switched off; b and c keep their own flag, yet the global search skips them
    // because an ancestor is inactive.
    a->setActive(false);
    // The path is relative to the transform and leaves out its own name, whereas the global paths
    // below begin with "Root".
    EXPECT_EQ(root->transform()->find("a/b/c"), c->transform());
    EXPECT_EQ(root->transform()->find("a/x"), nullptr);
    EXPECT_EQ(GameObject::find("c"), nullptr);
    EXPECT_EQ(GameObject::find("Root/a/b/c"), nullptr);
    a->setActive(true);
    EXPECT_EQ(GameObject::find("c"), c);
    EXPECT_EQ(GameObject::find("Root/a/b/c"), c);
    // A global path may also start with a slash.
    EXPECT_EQ(GameObject::find("/Root/a/b"), b);
}

TEST_F(ObjectTest, TagsAndLayers) {
    auto* g = loop.create("G");
    g->setTag("Player");
    EXPECT_TRUE(g->compareTag("Player"));
    log::clearCaptured();
    // An undefined tag is refused with a log message and the object keeps the tag it had.
    g->setTag("NoSuchTag");
    EXPECT_TRUE(g->compareTag("Player"));
    EXPECT_TRUE(log::capturedContains("tag 'NoSuchTag' is not defined"));
    EXPECT_EQ(GameObject::findWithTag("Player"), g);
    auto& tags = loop.world().tags();
    EXPECT_EQ(tags.nameToLayer("UI"), 5);
    tags.setLayerName(9, "Hero");
    // Each known name sets the bit of its layer number, here 32 + 512 = 544; the unknown "Nope"
    // adds nothing.
    EXPECT_EQ(tags.getMask({"UI", "Hero", "Nope"}), (1u << 5) | (1u << 9));
    EXPECT_EQ(tags.layerToName(9), "Hero");
    LayerMask m{tags.getMask({"Hero"})};
    EXPECT_TRUE(m.contains(9));
    EXPECT_FALSE(m.contains(5));
}

TEST_F(ObjectTest, ALayerNameAnotherLayerHasIsAnErrorAndStaysWithIt) {
    auto& tags = loop.world().tags();
    log::clearCaptured();
    // The layer that already has the name wins, so layer 9 stays unnamed and a lookup by name has
    // one answer.
    tags.setLayerName(9, "UI");
    EXPECT_TRUE(log::capturedContains("layers 5 and 9 are both named 'UI'; layer 5 keeps the name"));
    EXPECT_EQ(tags.nameToLayer("UI"), 5);
    EXPECT_EQ(tags.layerToName(9), "");
    tags.setLayerName(9, "Hero");
    tags.setLayerName(12, "Hero");
    EXPECT_EQ(tags.layerToName(12), "");
    EXPECT_EQ(tags.getMask({"Hero"}), 1u << 9);
    // One clash for "UI" and one for "Hero"; the same count at the end shows that the later calls
    // logged no more.
    EXPECT_EQ(log::capturedCount("are both named"), 2u);
    // Naming a layer again with its own name, or renaming it, is no clash.
    tags.setLayerName(9, "Hero");
    // Renaming layer 5 releases "UI", which is why layer 9 may take it in the next call. The order
    // of the two calls matters.
    tags.setLayerName(5, "Screen");
    tags.setLayerName(9, "UI");
    EXPECT_EQ(tags.nameToLayer("UI"), 9);
    EXPECT_EQ(log::capturedCount("are both named"), 2u);
}

TEST_F(ObjectTest, LifeCycleOrderParentsFirstComponentsInOrder) {
    auto* p = loop.create("P");
    // The tree is built while inactive so that one activation wakes all three recorders together
    // and their order can be seen.
    p->setActive(false);
    auto* c = loop.create("C", p->transform());
    p->addComponent<Recorder>()->tagText = "P1";
    p->addComponent<Recorder>()->tagText = "P2";
    c->addComponent<Recorder>()->tagText = "C1";
    EXPECT_TRUE(journal().empty());  // inactive: nothing woke
    p->setActive(true);
    // Each component gets awake and enable as a pair before the next one wakes, so P1 is already
    // enabled when P2 awakes.
    EXPECT_EQ(joined(journal()), "P1:awake P1:enable P2:awake P2:enable C1:awake C1:enable");
    clearJournal();
    loop.step();
    EXPECT_EQ(joined(journal()), "P1:start P2:start C1:start");
    clearJournal();
    p->setActive(false);
    EXPECT_EQ(joined(journal()), "P1:disable P2:disable C1:disable");
    clearJournal();
    p->setActive(true);
    loop.step();
    EXPECT_EQ(joined(journal()), "P1:enable P2:enable C1:enable");  // awake and start happen once
}

TEST_F(ObjectTest, AddComponentOnActiveObjectWakesAtOnceAndStartsNextFrame) {
    auto* g = loop.create("G");
    auto* r = g->addComponent<Recorder>();
    EXPECT_EQ(joined(journal()), "G:awake G:enable");
    EXPECT_FALSE(r->started());
    loop.step();
    EXPECT_TRUE(r->started());
    // The first step runs start and then update in the same frame, so one update has happened
    // already.
    EXPECT_EQ(r->updates, 1);
}

TEST_F(ObjectTest, DisabledBehaviourAwakesButDoesNotEnableOrUpdate) {
    auto* g = loop.create("G");
    g->setActive(false);
    auto* r = g->addComponent<Recorder>();
    // Disabled before the object first becomes active, so that activation brings awake alone.
    r->setEnabled(false);
    g->setActive(true);
    EXPECT_EQ(joined(journal()), "G:awake");
    loop.step(3);
    EXPECT_EQ(r->updates, 0);
    r->setEnabled(true);
    loop.step();
    EXPECT_EQ(r->updates, 1);
    // Awake is not repeated: enabling later adds only enable, and start comes before the first
    // update.
    EXPECT_EQ(joined(journal()), "G:awake G:enable G:start");
}

// A behaviour enabled mid-frame (during another's update) starts in the next frame.
class Enabler : public Behaviour {
public:
    Recorder* other = nullptr;
    // The frame number in which update() activates the other object; that pointer must be set by
    // then.
    int at = 0;
    void update() override {
        if (Time::frameCount() == at) other->gameObject()->setActive(true);
    }
};

TEST_F(ObjectTest, EnabledDuringUpdateStartsNextFrame) {
    auto* e = loop.create("E")->addComponent<Enabler>();
    auto* g = loop.create("G");
    g->setActive(false);
    e->other = g->addComponent<Recorder>();
    // Frame 2 is the second step, so the recorder wakes inside that step's update pass and gets
    // neither start nor update until the third.
    e->at = 2;
    loop.step(2);
    EXPECT_EQ(joined(journal()), "G:awake G:enable");
    EXPECT_EQ(e->other->updates, 0);
    loop.step();
    EXPECT_EQ(joined(journal()), "G:awake G:enable G:start");
    EXPECT_EQ(e->other->updates, 1);
}

TEST_F(ObjectTest, UpdateRunsInSceneOrderEvenAfterReEnable) {
    auto* a = loop.create("A")->addComponent<Recorder>();
    auto* b = loop.create("B")->addComponent<Recorder>();
    auto* c = loop.create("C")->addComponent<Recorder>();
    for (auto* r : {a, b, c}) r->logUpdates = true;
    loop.step();
    // Switching off and on would send A to the back if updates ran in the order of enabling; scene
    // order has to hold instead.
    a->setEnabled(false);
    a->setEnabled(true);
    clearJournal();
    loop.step();
    // The late pass begins only after every update has run, so the entries do not alternate per
    // object.
    EXPECT_EQ(joined(journal()), "A:update B:update C:update A:late B:late C:late");
}

TEST_F(ObjectTest, DeferredDestroyCutsHandlesAtOnceAndCallsBackAtFrameEnd) {
    auto* g = loop.create("G");
    auto* child = loop.create("Child", g->transform());
    auto* r = g->addComponent<Recorder>();
    Ref<GameObject> hg(g), hc(child);
    Ref<Recorder> hr(r);
    loop.step();
    clearJournal();
    // Destroying an object also empties handles to its children and components at once, although
    // the objects' callbacks have not run yet.
    loop.world().destroy(g);
    EXPECT_FALSE(hg);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    EXPECT_TRUE(journal().empty());  // callbacks wait for the end of the frame
    loop.step();
    EXPECT_EQ(joined(journal()), "G:disable G:destroy");
    EXPECT_EQ(GameObject::find("G"), nullptr);
}

TEST_F(ObjectTest, DestroyAfterDelayAndImmediate) {
    auto* g = loop.create("G");
    g->addComponent<Recorder>();
    Ref<GameObject> h(g);
    loop.world().destroy(g, 0.5);
    loop.step(29);  // 29/60 s < 0.5 s
    EXPECT_TRUE(h);
    // 31 steps make 31/60 s, past the delay; checking after 29 and 31 avoids the exact 30/60
    // boundary, where rounding could decide.
    loop.step(2);
    EXPECT_FALSE(h);
    auto* k = loop.create("K");
    k->addComponent<Recorder>();
    clearJournal();
    // No step follows: the callbacks run inside this call.
    loop.world().destroyImmediate(k);
    EXPECT_EQ(joined(journal()), "K:disable K:destroy");
    EXPECT_EQ(GameObject::find("K"), nullptr);
}

TEST_F(ObjectTest, DestroyComponentOnly) {
    auto* g = loop.create("G");
    auto* r = g->addComponent<Recorder>();
    Ref<Recorder> h(r);
    // Passing a component destroys just that one. The handle and the lookup lose it at once, while
    // the component list is checked after the step.
    loop.world().destroy(r);
    EXPECT_FALSE(h);
    EXPECT_EQ(g->getComponent<Recorder>(), nullptr);
    loop.step();
    EXPECT_EQ(g->components().size(), 1u);  // only the Transform is left
    EXPECT_TRUE(GameObject::find("G"));
}

TEST_F(ObjectTest, InstantiateCopiesFieldsAndRemapsInternalReferences) {
    auto* src = loop.create("Src");
    auto* inner = loop.create("Inner", src->transform());
    auto* outside = loop.create("Outside");
    auto* f = src->addComponent<FieldHolder>();
    f->count = 7;
    f->label = "hi";
    f->numbers = {1, 2};
    f->target = Ref<GameObject>(inner);
    // One reference points inside the copied tree and one outside it: the first kind must lead to
    // the clone's own object, the second must stay as it is.
    f->targets = {Ref<GameObject>(inner), Ref<GameObject>(outside)};
    src->transform()->setLocalPosition({1, 2, 3});
    inner->addComponent<Recorder>();
    clearJournal();
    auto* copy = loop.world().instantiate(*src);
    EXPECT_EQ(copy->name(), "Src(Clone)");
    // Only the root's name gains "(Clone)"; the copied child is still called "Inner" and wakes
    // during the call.
    EXPECT_EQ(joined(journal()), "Inner:awake Inner:enable");
    auto* cf = copy->getComponent<FieldHolder>();
    ASSERT_NE(cf, nullptr);
    EXPECT_EQ(cf->count, 7);
    EXPECT_EQ(cf->label, "hi");
    EXPECT_EQ(cf->numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(cf->target.get(), copy->transform()->find("Inner")->gameObject());
    EXPECT_EQ(cf->targets[1].get(), outside);
    EXPECT_TRUE(approx(copy->transform()->localPosition(), {1, 2, 3}));
}

TEST_F(ObjectTest, InstantiateInactiveOriginalStaysInactive) {
    auto* src = loop.create("Src");
    src->addComponent<Recorder>();
    src->setActive(false);
    clearJournal();
    auto* copy = loop.world().instantiate(*src);
    // The copy takes over the original's inactive flag, so its recorder stays silent until the
    // copy itself is activated.
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(journal().empty());
    copy->setActive(true);
    EXPECT_EQ(joined(journal()), "Src(Clone):awake Src(Clone):enable");
}

TEST_F(ObjectTest, KeepAliveSurvivesSceneLoads) {
    // The scene must exist as content before loadScene names it; its object "N" later proves that
    // the switch took place.
    loop.writeContent("scenes/Next.json", R"({"objects":[{"name":"N"}]})");
    auto* kept = loop.create("Kept");
    auto* keptChild = loop.create("KeptChild", kept->transform());
    auto* gone = loop.create("Gone");
    // Marking only the child would not be enough, as it would go with its parent; the check on
    // "Kept" shows that the whole root is spared.
    loop.world().dontDestroyOnLoad(keptChild);  // applies to its root
    Ref<GameObject> hk(kept), hg(gone);
    loop.world().loadScene("Next");
    EXPECT_TRUE(hg);  // switches at the end of the frame
    loop.step();
    EXPECT_TRUE(hk);
    EXPECT_FALSE(hg);
    EXPECT_TRUE(kept->keptAlive());
    EXPECT_EQ(loop.world().activeScene()->name(), "Next");
    EXPECT_TRUE(GameObject::find("N"));
}

TEST_F(ObjectTest, GetComponentsInChildrenAndParent) {
    auto* p = loop.create("P");
    auto* c = loop.create("C", p->transform());
    auto* d = loop.create("D", c->transform());
    auto* r1 = c->addComponent<Recorder>();
    auto* r2 = d->addComponent<Recorder>();
    EXPECT_EQ(p->getComponentInChildren<Recorder>(), r1);
    EXPECT_EQ(p->getComponentsInChildren<Recorder>().size(), 2u);
    // The search upwards begins with the object itself, so D finds its own recorder before
    // reaching the one on C.
    EXPECT_EQ(d->getComponentInParent<Recorder>(), r2);
    d->setActive(false);
    // Inactive objects are left out unless true is passed. The world-wide search below leaves D
    // out as well.
    EXPECT_EQ(p->getComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(p->getComponentsInChildren<Recorder>(true).size(), 2u);
    EXPECT_EQ(loop.world().findObjectsOfType<Recorder>().size(), 1u);
}
