// Destruction from every place a game can start it: queued destroys overtaken by an immediate one,
// objects that destroy themselves from inside their own callbacks, destroys during instantiation
// and during a scene switch, and pool copies destroyed behind the pool's back. Run under the
// sanitizers, each case also proves that no freed memory is touched.
#include "TestComponents.h"
#include "engine/TestLoop.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/Pool.h"
#include "engine/Log.h"
#include "engine/Describe.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>

using namespace engine;
using namespace testing_engine;

namespace {

// Where a bomb goes off.
enum class Hook { None, Message, Disable, Destroy, Routine, Invoke, Trigger, Collision, Awake };

// Destroys its victim (its own object unless told otherwise) from the chosen callback, then keeps
// using itself, as game code does after such a call.
class Bomb : public Recorder {
public:
    static void describe(TypeInfo<Bomb>& t) {
        t.base<Recorder>();
        t.field("hook", &Bomb::hook);
        t.field("immediate", &Bomb::immediate);
        t.method("boom", &Bomb::boom);
        t.method("later", &Bomb::later);
        t.method("switchNow", &Bomb::switchNow);
        t.routine("fuse", &Bomb::fuse);
    }
    Hook hook = Hook::None;
    bool immediate = true;
    Ref<GameObject> victim;
    Ref<Component> victimComponent;
    int fired = 0;

    void awake() override {
        Recorder::awake();
        if (hook == Hook::Awake) fire();
    }
    void onDisable() override {
        Recorder::onDisable();
        if (hook == Hook::Disable) fire();
    }
    void onDestroy() override {
        Recorder::onDestroy();
        if (hook == Hook::Destroy) fire();
    }
    void onTriggerEnter(Collider*) override {
        if (hook == Hook::Trigger) fire();
    }
    void onCollisionEnter(const Collision&) override {
        if (hook == Hook::Collision) fire();
    }
    void boom() { fire(); }
    void later() { fire(); }
    // A scene switch at once, from inside a handler of an object of the scene that goes.
    void switchNow() {
        if (victimComponent) world().destroy(victimComponent.get());
        world().loadSceneNow("Next");
        ++fired;
        note("switched");
    }
    Routine fuse() {
        co_await wait::nextFrame();
        fire();
        co_await wait::nextFrame();
        note("resumed after its object was destroyed");
    }

private:
    void fire() {
        GameObject* target = victim ? victim.get() : gameObject();
        if (victimComponent)
            world().destroy(victimComponent.get());
        else if (immediate)
            world().destroyImmediate(target);
        else
            world().destroy(target);
        ++fired;  // the bomb itself must still be there
        note("fired");
    }
};

struct Case {
    const char* name;
    // Builds the situation and sets it off; the loop then runs a few frames.
    std::function<void(TestLoop&)> run;
    // Journal names whose objects must be gone, each destroyed exactly once.
    std::vector<std::string> gone;
    // An immediate destroy had to wait because a callback of its object was running.
    bool deferredWithError;
};

Bomb* bombOn(GameObject* g, Hook hook, bool immediate = true) {
    g->setActive(false);  // armed before it wakes
    auto* b = g->addComponent<Bomb>();
    b->tagText = g->name();
    b->hook = hook;
    b->immediate = immediate;
    g->setActive(true);
    return b;
}

Recorder* recorderOn(GameObject* g) {
    auto* r = g->addComponent<Recorder>();
    r->tagText = g->name();
    return r;
}

// Two overlapping spheres, the bomb's one first along x, so it is the first side of the pair.
void contact(TestLoop& loop, Hook hook, bool trigger, bool immediate) {
    auto* g = loop.create("B");
    g->transform()->setPosition({-0.2f, 0, 0});
    g->addComponent<SphereCollider>()->setTrigger(trigger);
    bombOn(g, hook, immediate);
    auto* other = loop.create("O");
    other->transform()->setPosition({0.2f, 0, 0});
    other->addComponent<SphereCollider>();
    other->addComponent<Rigidbody>()->useGravity = false;
}

void writeSecondScene(TestLoop& loop) { loop.writeContent("scenes/Next.json", R"({"objects": [{"name": "N"}]})"); }

const Case kCases[] = {
    {"component then its object at once",
     [](TestLoop& loop) {
         auto* g = loop.create("G");
         auto* r = recorderOn(g);
         loop.world().destroy(r);
         loop.world().destroyImmediate(g);
     },
     {"G"}, false},
    {"child then its parent at once",
     [](TestLoop& loop) {
         auto* p = loop.create("P");
         auto* c = loop.create("C", p->transform());
         recorderOn(p);
         recorderOn(c);
         loop.world().destroy(c);
         loop.world().destroyImmediate(p);
     },
     {"P", "C"}, false},
    {"message handler",
     [](TestLoop& loop) {
         auto* g = loop.create("G");
         bombOn(g, Hook::Message);
         g->sendMessage("boom");
     },
     {"G"}, true},
    {"message handler destroying its parent",
     [](TestLoop& loop) {
         auto* p = loop.create("P");
         recorderOn(p);
         auto* c = loop.create("C", p->transform());
         bombOn(c, Hook::Message)->victim = Ref<GameObject>(p);
         c->sendMessage("boom");
     },
     {"P", "C"}, true},
    {"onDisable", [](TestLoop& loop) { bombOn(loop.create("G"), Hook::Disable)->gameObject()->setActive(false); },
     {"G"}, true},
    {"onDestroy of a destroyed component",
     [](TestLoop& loop) {
         auto* b = bombOn(loop.create("G"), Hook::Destroy);
         loop.world().destroy(b);
     },
     {"G"}, true},
    {"onDestroy during an immediate destroy",
     [](TestLoop& loop) { loop.world().destroyImmediate(bombOn(loop.create("G"), Hook::Destroy)->gameObject()); },
     {"G"}, false},
    {"onDestroy in a child during the parent's immediate destroy",
     [](TestLoop& loop) {
         auto* p = loop.create("P");
         recorderOn(p);
         auto* c = loop.create("C", p->transform());
         bombOn(c, Hook::Destroy);
         loop.world().destroyImmediate(p);
     },
     {"P", "C"}, false},
    {"routine", [](TestLoop& loop) { bombOn(loop.create("G"), Hook::Routine)->startRoutine("fuse"); }, {"G"}, true},
    {"delayed call", [](TestLoop& loop) { bombOn(loop.create("G"), Hook::Invoke)->invoke("later", 0); }, {"G"}, true},
    {"trigger callback", [](TestLoop& loop) { contact(loop, Hook::Trigger, true, true); }, {"B"}, true},
    {"collision callback", [](TestLoop& loop) { contact(loop, Hook::Collision, false, true); }, {"B"}, true},
    {"collision callback, deferred destroy", [](TestLoop& loop) { contact(loop, Hook::Collision, false, false); },
     {"B"}, false},
    {"awake during instantiation",
     [](TestLoop& loop) {
         loop.writeContent("Resources/Bomb.prefab", R"({"name": "Bomb", "components": [
             {"type": "Bomb", "fields": {"hook": 8, "tagText": "Copy"}}]})");
         GameObject* copy = loop.world().instantiate("Bomb");
         ASSERT_NE(copy, nullptr);
         EXPECT_TRUE(copy->isDestroyed());
         copy->setName("still here until the frame ends");
     },
     {"Copy"}, true},
    {"onDisable in a scene switch destroys its child",
     [](TestLoop& loop) {
         writeSecondScene(loop);
         auto* g = loop.create("G");
         auto* b = bombOn(g, Hook::Disable);
         auto* c = loop.create("C", g->transform());
         recorderOn(c);
         b->victim = Ref<GameObject>(c);
         loop.world().loadScene("Next");
     },
     {"G", "C"}, false},
    {"onDestroy in a scene switch destroys another old object later",
     [](TestLoop& loop) {
         writeSecondScene(loop);
         auto* other = loop.create("Other");
         recorderOn(other);
         bombOn(loop.create("G"), Hook::Destroy, false)->victim = Ref<GameObject>(other);
         loop.world().loadScene("Next");
     },
     {"G", "Other"}, false},
    {"onDestroy in a scene switch destroys a component of another old object",
     [](TestLoop& loop) {
         writeSecondScene(loop);
         auto* other = loop.create("Other");
         auto* r = recorderOn(other);
         bombOn(loop.create("G"), Hook::Destroy)->victimComponent = Ref<Component>(r);
         loop.world().loadScene("Next");
     },
     {"G", "Other"}, false},
    {"awake in the new scene of a switch",
     [](TestLoop& loop) {
         loop.writeContent("scenes/Next.json", R"({"objects": [{"name": "N", "components": [
             {"type": "Bomb", "fields": {"hook": 8, "tagText": "N"}}]}]})");
         loop.world().loadScene("Next");
     },
     {"N"}, true},
    {"scene switch at once from a handler of the old scene",
     [](TestLoop& loop) {
         writeSecondScene(loop);
         auto* g = loop.create("G");
         auto* b = bombOn(g, Hook::None);
         auto* side = g->addComponent<Recorder>();
         side->tagText = "Side";
         b->victimComponent = Ref<Component>(side);  // destroyed just before the switch
         auto* c = loop.create("C", g->transform());
         recorderOn(c);
         // Goes first in the switch and queues a destroy of the object whose handler runs.
         bombOn(loop.create("R"), Hook::Destroy, false)->victim = Ref<GameObject>(g);
         g->sendMessage("switchNow");
         EXPECT_EQ(GameObject::find("N")->scene()->name(), "Next");
     },
     {"G", "Side", "C", "R"}, false},
};

class DestroyTest : public ::testing::TestWithParam<Case> {};

TEST_P(DestroyTest, FreesEachObjectOnceAndNeverTouchesFreedMemory) {
    const Case& c = GetParam();
    TestLoop loop;
    clearJournal();
    log::clearCaptured();
    c.run(loop);
    loop.step(3);
    for (const auto& name : c.gone) {
        EXPECT_EQ(std::count(journal().begin(), journal().end(), name + ":destroy"), 1) << name;
        EXPECT_LE(std::count(journal().begin(), journal().end(), name + ":disable"), 1) << name;
        EXPECT_EQ(GameObject::find(name), nullptr) << name;
    }
    EXPECT_EQ(std::count_if(journal().begin(), journal().end(),
                            [](const std::string& s) { return s.find("resumed after") != std::string::npos; }),
              0);
    EXPECT_EQ(log::capturedContains("destroyed at the end of the frame"), c.deferredWithError) << joined(journal());
    // The world goes on: a fresh object lives through a frame.
    auto* fresh = loop.create("Fresh");
    recorderOn(fresh);
    loop.step();
    EXPECT_EQ(GameObject::find("Fresh"), fresh);
}

INSTANTIATE_TEST_SUITE_P(Cases, DestroyTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    std::replace_if(n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return n;
});

// A pool's copies can be destroyed by anyone; the pool then forgets them instead of reusing them.
TEST(DestroyPoolTest, DespawningADestroyedCopyIsIgnoredAndTheNextSpawnMakesANewOne) {
    TestLoop loop;
    clearJournal();
    auto* source = loop.create("Coin");
    recorderOn(source)->tagText = "copy";
    source->setActive(false);
    auto* pool = loop.create("Pool")->addComponent<pool::Pool>();
    pool->addTemplate(source);

    Transform* a = pool->spawn("Coin");
    Transform* b = pool->spawn("Coin");
    ASSERT_TRUE(a && b);
    Ref<GameObject> ha(a->gameObject()), hb(b->gameObject());
    pool->despawn(b, 0.1);  // due after b is gone
    loop.world().destroy(a->gameObject());
    pool->despawn(a);  // destroyed but not yet removed
    a->gameObject()->sendMessage("despawn");
    loop.world().destroyImmediate(b->gameObject());
    loop.step(12);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hb);
    EXPECT_TRUE(pool->spawned().empty());
    EXPECT_EQ(pool->despawnedCount("Coin"), 0);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "copy:destroy"), 2);

    Transform* c = pool->spawn("Coin");
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->gameObject()->isDestroyed());
    pool->despawn(c);
    EXPECT_EQ(pool->despawnedCount("Coin"), 1);
}

ENGINE_COMPONENT(Bomb)

}  // namespace
