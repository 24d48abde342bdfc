/*
 * Exercises a pool of reusable object copies from the outside. Before each test a scene is loaded
 * with one pool and two templates, one a prefab under Resources and one an inactive object in the
 * scene; tests then spawn and despawn copies by template name. A behaviour on both templates
 * writes its life-cycle calls to one static list, so a test can compare their exact order and the
 * place at enabling. That list outlives a test, so the set-up clears it before the scene loads.
 */
#include "engine/TestLoop.h"
#include "engine/pool/Pool.h"
#include "engine/Log.h"
#include "engine/Describe.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::pool;

namespace {

std::vector<std::string>& events() {
    static std::vector<std::string> e;
    return e;
}

// Notes its life cycle with where it was at the time.
class LifeNote : public Behaviour {
public:
    static void describe(TypeInfo<LifeNote>& t) { t.base<Behaviour>(); }
    void awake() override { events().push_back("awake"); }
    void onEnable() override {
        Vec3 p = transform()->position();
        events().push_back("enable@" + std::to_string(static_cast<int>(p.x)));
    }
    void onDisable() override { events().push_back("disable"); }
};

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        events().clear();
        log::clearCaptured();
        loop.writeContent("Resources/QD/Prefab/Pool/DamageLabel.prefab", R"({"name": "DamageLabel",
          "position": [0, 7, 0], "components": [{"type": "LifeNoteForTests"}], "children": [{"name": "Label"}]})");
        loop.writeContent("scenes/Pools.json", R"({"objects": [
          {"name": "SingletonObject", "children": [
            {"name": "PoolManager", "components": [{"type": "pool.Pool", "fields": {
               "templates": ["QD/Prefab/Pool/DamageLabel"], "sources": ["/Coin"]}}]}]},
          {"name": "Coin", "active": false, "components": [{"type": "LifeNoteForTests"}]},
          {"name": "HUD"}
        ]})");
        ASSERT_TRUE(loop.world().loadSceneNow("Pools"));
        ASSERT_EQ(loop.world().contentErrors(), 0);
        pool = Pool::shared(loop.world());
        ASSERT_NE(pool, nullptr);
    }
    TestLoop loop;
    Pool* pool = nullptr;
};

}  // namespace

TEST_F(PoolTest, SpawnPlacesThenEnablesAndReusesDespawnedCopies) {
    Transform* hud = GameObject::find("HUD")->transform();
    Transform* a = pool->spawn("DamageLabel", Vec3{5, 0, 0}, Quat::identity(), hud);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "DamageLabel");
    EXPECT_EQ(a->parent(), hud);
    // The prefab stands at x = 0, so a 5 here shows that the copy was placed before onEnable ran.
    EXPECT_EQ(events(), (std::vector<std::string>{"awake", "enable@5"}));
    Transform* b = pool->spawn("DamageLabel");
    EXPECT_EQ(b->parent(), pool->transform());  // the pool's own object by default
    EXPECT_EQ(b->localPosition(), Vec3(0, 7, 0));  // the template's place
    EXPECT_EQ(pool->spawned(), (std::vector<Transform*>{a, b}));

    events().clear();
    pool->despawn(a);
    EXPECT_EQ(events(), (std::vector<std::string>{"disable"}));
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->parent(), pool->transform());
    EXPECT_FALSE(pool->isSpawned(a));
    EXPECT_EQ(pool->despawnedCount("DamageLabel"), 1);

    Transform* c = pool->spawn("DamageLabel", Vec3{9, 0, 0}, std::nullopt, hud);
    EXPECT_EQ(c, a);  // reused
    // The list was cleared before the despawn, and no second "awake" appears: the old copy was
    // switched on again, not built anew.
    EXPECT_EQ(events(), (std::vector<std::string>{"disable", "enable@9"}));
    // The list follows spawn order, so the reused copy now comes after b.
    EXPECT_EQ(pool->spawned(), (std::vector<Transform*>{b, a}));
}

TEST_F(PoolTest, DelayedDespawnTheMessageAndDoubleDespawns) {
    Transform* a = pool->spawn("Coin", Vec3{1, 0, 0});
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->gameObject()->activeSelf());  // the inactive source still gives active copies
    pool->despawn(a, 0.5);
    // 20 steps are 0.33 s, short of the 0.5 s delay; 15 more make 0.58 s.
    loop.step(20);
    EXPECT_TRUE(pool->isSpawned(a));
    loop.step(15);
    EXPECT_FALSE(pool->isSpawned(a));

    // A delayed despawn does not hit a later spawn of the same copy.
    Transform* b = pool->spawn("Coin");
    EXPECT_EQ(b, a);
    pool->despawn(b, 0.5);
    // Returns the copy while the delayed despawn is still pending. The 40 steps below (0.67 s) run
    // past its due time, and the newly spawned copy must stay out.
    pool->despawn(b);
    b = pool->spawn("Coin");
    loop.step(40);
    EXPECT_TRUE(pool->isSpawned(b));

    b->gameObject()->sendMessage("despawn");
    EXPECT_FALSE(pool->isSpawned(b));
    pool->despawn(b);  // already back: ignored
    EXPECT_EQ(pool->despawnedCount("Coin"), 1);
    // One each for the delayed despawn, the immediate one and the message; the repeated despawn
    // adds none.
    EXPECT_EQ(std::count(events().begin(), events().end(), "disable"), 3);
}

TEST_F(PoolTest, MissingPoolsAndTemplatesAreLoggedErrors) {
    EXPECT_EQ(pool->spawn("Nothing"), nullptr);
    EXPECT_TRUE(log::capturedContains("has no template 'Nothing'"));
    EXPECT_EQ(Pool::find(loop.world(), "Other"), nullptr);
    EXPECT_TRUE(log::capturedContains("no object pool named 'Other'"));
    // Pools added at run time, with templates added by path.
    auto* g = loop.create("Units");
    // No pool name is set here: the pool is found under the name of its object, "Units".
    auto* other = g->addComponent<Pool>();
    other->addTemplate("QD/Prefab/Pool/DamageLabel");
    EXPECT_EQ(Pool::find(loop.world(), "Units"), other);
    EXPECT_NE(other->spawn("DamageLabel"), nullptr);
    other->addTemplate("QD/Prefab/Pool/Missing");
    EXPECT_EQ(other->spawn("Missing"), nullptr);
    EXPECT_TRUE(log::capturedContains("template 'QD/Prefab/Pool/Missing' not found"));
}

// The content written in SetUp refers to the behaviour by this string, not by its class name, so
// the two must stay equal.
ENGINE_COMPONENT_NAMED(LifeNote, "LifeNoteForTests")
