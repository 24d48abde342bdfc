// The home unit pool on a small content folder: one unit template and the asset hub that finds
// templates by name.
#include "bremto/QDManager.h"
#include "engine/GameObject.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "territory/TerritoryPoolManager.h"

#include <gtest/gtest.h>

#include <functional>

using engine::GameObject;
using territory::TerritoryPoolManager;

namespace {

// Three places must agree on this text: the prefab's file name, the name inside its JSON and the
// key passed to Spawn. The list in unitDic is filed under it too.
constexpr const char* kHero = "13010001";

// Built afresh for each case in the loop at the end, so no copy or dictionary entry carries over
// from one case to the next.
struct PoolWorld {
    engine::TestLoop loop;
    TerritoryPoolManager* pool = nullptr;
    GameObject* idle = nullptr;
    GameObject* map = nullptr;

    PoolWorld() {
        loop.writeContent("Resources/QD/Prefab/Player/13010001.prefab",
                          R"({"name": "13010001", "children": [{"name": "Body"}]})");
        loop.create("AssetHub")->addComponent<models::bremto::QDManager>();
        GameObject* holder = loop.create("TerritoryUnitPoolManager");
        // Stands under the holder before the pool component is added. The cases compare parents
        // with this very object, both after Spawn and after Despawn.
        idle = loop.create("parentObject");
        idle->transform()->setParent(holder->transform());
        pool = holder->addComponent<TerritoryPoolManager>();
        map = loop.create("Slot");
        // One frame lets the new components do their start-up work before a case calls the pool.
        loop.step();
    }
    // Zero stands for two states, a name without an entry and an entry whose list is empty. The
    // removal case tells them apart through getDicCount, which still gives 1.
    size_t listed(const std::string& name) const {
        auto it = pool->unitDic.find(name);
        return it == pool->unitDic.end() ? 0 : it->second.size();
    }
    // A copy handed out and put on the home map.
    GameObject* out() {
        // Spawn leaves the copy under parentObject, so placing it is the caller's job. Moving it
        // to the slot also gives Despawn a visible effect to check, since the parent must change
        // back. Null is passed on for the case to assert.
        GameObject* unit = pool->Spawn(kHero);
        if (unit) unit->transform()->setParent(map->transform());
        return unit;
    }
};

}  // namespace

TEST(TerritoryPool, HandsOutReusesAndDropsCopies) {
    struct Case {
        const char* name;
        std::function<void(PoolWorld&)> run;
    };
    const Case cases[] = {
        {"a new name gets its entry and one copy, named without (Clone), made idle under parentObject",
         [](PoolWorld& w) {
             EXPECT_FALSE(w.pool->IsInUnit(kHero));
             GameObject* unit = w.pool->Spawn(kHero);
             ASSERT_NE(unit, nullptr);
             EXPECT_EQ(unit->name(), kHero);
             EXPECT_EQ(unit->parent(), w.idle);
             // The copy is active yet still under parentObject, and IsInUnit below is false, so
             // the parent alone does not mark a copy as idle.
             EXPECT_TRUE(unit->activeSelf());
             EXPECT_EQ(w.listed(kHero), 1u);
             EXPECT_EQ(w.pool->getDicCount(), 1);
             EXPECT_EQ(TerritoryPoolManager::my.get(), w.pool);
             EXPECT_FALSE(w.pool->IsInUnit(kHero));  // its only copy is out
         }},
        {"a second spawn while the first copy is out makes a second copy",
         [](PoolWorld& w) {
             GameObject* first = w.out();
             GameObject* second = w.out();
             ASSERT_TRUE(first && second);
             EXPECT_NE(first, second);
             EXPECT_EQ(w.listed(kHero), 2u);
         }},
        {"spawn, despawn without removal, spawn gives the same copy back and makes none",
         [](PoolWorld& w) {
             GameObject* first = w.out();
             ASSERT_TRUE(w.pool->Despawn(first, false));
             EXPECT_EQ(first->parent(), w.idle);
             EXPECT_FALSE(first->activeSelf());
             EXPECT_TRUE(w.pool->IsInUnit(kHero));
             // Pointer equality is the proof of reuse; a fresh copy would have the same name and
             // parent.
             EXPECT_EQ(w.pool->Spawn(kHero), first);
             EXPECT_EQ(w.listed(kHero), 1u);
         }},
        {"despawn with removal of the only copy: not in the pool, the name still counted",
         [](PoolWorld& w) {
             GameObject* first = w.out();
             ASSERT_TRUE(w.pool->Despawn(first, true));
             // Removal empties the list under the name but keeps the key, hence 0 listed copies
             // beside a dictionary count of 1.
             EXPECT_FALSE(w.pool->IsInUnit(kHero));
             EXPECT_EQ(w.pool->getDicCount(), 1);
             EXPECT_EQ(w.pool->getKeyList(), std::vector<std::string>{kHero});
             EXPECT_EQ(w.listed(kHero), 0u);
         }},
        {"despawn of none, of an unknown name or of a removed copy is refused and moves nothing",
         [](PoolWorld& w) {
             EXPECT_FALSE(w.pool->Despawn(nullptr, false));
             // Named like a copy of the template, but the pool has no entry for that name yet, so
             // the name by itself does not make an object returnable.
             GameObject* follower = w.loop.create("13010001(Clone)");
             follower->transform()->setParent(w.map->transform());
             EXPECT_FALSE(w.pool->Despawn(follower, false));
             EXPECT_EQ(follower->parent(), w.map);
             EXPECT_TRUE(follower->activeSelf());
             GameObject* first = w.out();
             ASSERT_TRUE(w.pool->Despawn(first, true));
             // Back on the map and active, so that a refused Despawn which still moved or hid the
             // copy would fail the two checks after it.
             first->transform()->setParent(w.map->transform());
             first->setActive(true);
             EXPECT_FALSE(w.pool->Despawn(first, true));
             EXPECT_EQ(first->parent(), w.map);
             EXPECT_TRUE(first->activeSelf());
         }},
        {"a copy destroyed while out never counts as idle again",
         [](PoolWorld& w) {
             GameObject* first = w.out();
             w.loop.world().destroy(first);
             w.loop.step();
             EXPECT_FALSE(w.pool->IsInUnit(kHero));
             GameObject* second = w.pool->Spawn(kHero);
             ASSERT_NE(second, nullptr);
             // The destroyed copy's place in the list is not cleared: one dead entry and one live
             // copy make 2.
             EXPECT_EQ(w.listed(kHero), 2u);
         }},
        {"a name without a template gives none and makes no entry",
         [](PoolWorld& w) {
             EXPECT_EQ(w.pool->Spawn("99999999"), nullptr);
             EXPECT_FALSE(w.pool->Add(std::string("99999999")));
             EXPECT_EQ(w.pool->getDicCount(), 0);
         }},
    };
    // An ASSERT inside a case leaves just that lambda, so the remaining cases still run; the trace
    // names the case that failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PoolWorld w;
        c.run(w);
    }
}
