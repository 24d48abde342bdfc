// The keyed pool behind the battle's and the home's unit pools, on one small template.
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/pool/KeyedPool.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::pool::KeyedPool;

namespace {

struct KeyedWorld {
    engine::TestLoop loop;
    KeyedPool::Lists lists;
    KeyedPool pool{lists};
    GameObject* holder = nullptr;
    std::shared_ptr<const engine::Template> hero;

    KeyedWorld() {
        // The root's own name differs from the file's: the copy takes the file's (the key).
        loop.writeContent("Resources/Units/13010001.prefab", R"({"name": "Model", "children": [{"name": "Body"}]})");
        holder = loop.create("Holder");
        hero = loop.world().resources().loadTemplate("Units/13010001");
        loop.step();
    }
    bool make() { return pool.add(loop.world(), *hero, holder->transform()) != nullptr; }
};

}  // namespace

TEST(KeyedPool, CopiesAreNamedByTheirKeyAndWaitSwitchedOffUnderTheHolder) {
    KeyedWorld w;
    ASSERT_TRUE(w.hero);
    GameObject* copy = w.pool.add(w.loop.world(), *w.hero, w.holder->transform());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "13010001");
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), w.holder->transform());
    EXPECT_EQ(w.pool.firstIdle("13010001"), copy);
    EXPECT_EQ(w.pool.keys(), std::vector<std::string>{"13010001"});
}

TEST(KeyedPool, SpawnReusesAnIdleCopyAndMakesOneOnlyWhenNoneWaits) {
    KeyedWorld w;
    int made = 0;
    auto make = [&] { ++made; return w.make(); };
    auto first = w.pool.spawn("13010001", make);
    ASSERT_TRUE(first.unit);
    EXPECT_TRUE(first.made);
    EXPECT_TRUE(first.unit->activeSelf());
    auto second = w.pool.spawn("13010001", make);
    EXPECT_TRUE(second.made);
    EXPECT_NE(second.unit, first.unit);
    GameObject* map = w.loop.create("Map");
    first.unit->transform()->setParent(map->transform());
    EXPECT_TRUE(w.pool.despawn(first.unit, w.holder->transform(), false));
    EXPECT_EQ(first.unit->transform()->parent(), w.holder->transform());
    auto again = w.pool.spawn("13010001", make);
    EXPECT_EQ(again.unit, first.unit);
    EXPECT_FALSE(again.made);
    EXPECT_EQ(made, 2);
}

// A copy that cannot be made leaves no list behind, so the name does not look held.
TEST(KeyedPool, AFailedMakeLeavesNoListAndSpawnsNothing) {
    KeyedWorld w;
    auto none = w.pool.spawn("13010002", [] { return false; });
    EXPECT_EQ(none.unit, nullptr);
    EXPECT_FALSE(none.made);
    EXPECT_FALSE(w.pool.contains("13010002"));
    // A make that adds a copy of another name does not count for this one.
    auto other = w.pool.spawn("13010002", [&] { return w.make(); });
    EXPECT_EQ(other.unit, nullptr);
    EXPECT_FALSE(w.pool.contains("13010002"));
    EXPECT_TRUE(w.pool.contains("13010001"));
}

TEST(KeyedPool, DespawnTakesBackOnlyHeldCopiesAndCanDropThem) {
    KeyedWorld w;
    auto out = w.pool.spawn("13010001", [&] { return w.make(); });
    GameObject* stranger = w.loop.create("13010001");
    EXPECT_FALSE(w.pool.despawn(stranger, w.holder->transform(), true));
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_FALSE(w.pool.despawn(nullptr, w.holder->transform(), true));
    EXPECT_TRUE(w.pool.despawn(out.unit, w.holder->transform(), true));
    EXPECT_FALSE(out.unit->activeSelf());
    EXPECT_TRUE(w.pool.contains("13010001"));  // the name keeps its entry
    EXPECT_EQ(w.pool.firstIdle("13010001"), nullptr);
    EXPECT_FALSE(w.pool.despawn(out.unit, w.holder->transform(), false));
}
