// The battle unit pool on a small content folder: one unit template, the buff template and the
// asset hub that finds templates by name.
#include "TestParticipant.h"
#include "battle/BattleUnitPoolManager.h"
#include "bremto/QDManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <functional>

using battle::BattleUnitPoolManager;
using engine::GameObject;

namespace tests {

namespace {

// One string serves as the template's file name, the name of the spawned object and the key of its
// list in the pool.
constexpr const char* kUnit = "15011001";

// Each case builds its own, so counts start from zero. The loop owns the world in which the pool
// lives, so the pool pointer is good for as long as this struct is.
struct PoolWorld {
    engine::TestLoop loop;
    BattleUnitPoolManager* pool = nullptr;

    PoolWorld() {
        // The content is written before the hub and the pool exist, so the templates are there
        // when they start. The Body child makes sure that counting buff children is not the same
        // as counting children.
        loop.writeContent("Resources/QD/Prefab/Player/15011001.prefab",
                          R"({"name": "15011001", "components": [{"type": "TestParticipant"}],
                              "children": [{"name": "Body"}]})");
        loop.writeContent("Resources/QD/Buff.prefab",
                          R"({"name": "Buff", "children": [{"name": "16709101", "active": false},
                                                           {"name": "16709102", "active": false}]})");
        loop.create("AssetHub")->addComponent<models::bremto::QDManager>();
        pool = loop.create("BattleUnitPool")->addComponent<BattleUnitPoolManager>();
        // Lets the hub and the pool start before a case asks for a unit.
        loop.step();
    }
    // Looks at direct children by exact name, so Body is left out and a buff child added twice
    // gives 2.
    int buffChildren(const GameObject* unit) const {
        int n = 0;
        for (int i = 0; i < unit->transform()->childCount(); ++i)
            if (unit->transform()->child(i)->gameObject()->name() == "Buff") ++n;
        return n;
    }
    // Uses find because indexing the map would insert the missing name and change what getDicCount
    // reports. Zero stands for an unknown name as well as for an emptied list; isContain tells
    // them apart.
    size_t listed(const std::string& name) const {
        auto it = pool->unitDic.find(name);
        return it == pool->unitDic.end() ? 0 : it->second.size();
    }
};

}  // namespace

TEST(BattleUnitPool, HandsOutAndTakesBackUnits) {
    struct Case {
        const char* name;
        std::function<void(PoolWorld&)> run;
    };
    const Case cases[] = {
        {"the first spawn creates one named unit with one buff child, active",
         [](PoolWorld& w) {
             GameObject* unit = w.pool->Spawn(kUnit, true);
             ASSERT_NE(unit, nullptr);
             EXPECT_EQ(unit->name(), kUnit);
             EXPECT_EQ(unit->parent(), w.pool->gameObject());
             EXPECT_TRUE(unit->activeSelf());
             EXPECT_EQ(w.buffChildren(unit), 1);
             EXPECT_EQ(unit->transform()->find("Buff")->childCount(), 2);
             EXPECT_EQ(w.listed(kUnit), 1u);
             EXPECT_EQ(BattleUnitPoolManager::my.get(), w.pool);
         }},
        {"a name whose units are all active gets a new one, and two followers two units",
         [](PoolWorld& w) {
             // The first unit stays active, so the second call cannot hand it out again and has to
             // create another under the same name.
             GameObject* first = w.pool->Spawn(kUnit, true);
             GameObject* second = w.pool->Spawn(kUnit, true);
             ASSERT_TRUE(first && second);
             EXPECT_NE(first, second);
             EXPECT_TRUE(first->activeSelf());
             EXPECT_EQ(w.buffChildren(second), 1);
             EXPECT_EQ(w.listed(kUnit), 2u);
         }},
        {"a unit put back and taken again keeps its state and one buff child",
         [](PoolWorld& w) {
             GameObject* unit = w.pool->Spawn(kUnit, true);
             w.loop.step();
             // A value no start would set by chance, so finding it again shows that the unit was
             // not reset.
             unit->getComponent<TestParticipant>()->stats.curHp = 37;
             // Moved out of the pool first, as a unit in battle may be, so that the parent check
             // below proves Despawn brings it back.
             unit->transform()->setParent(nullptr);
             // With false the unit stays listed but inactive, which is what lets the next Spawn
             // return the same pointer.
             EXPECT_TRUE(w.pool->Despawn(unit, false));
             EXPECT_FALSE(unit->activeSelf());
             EXPECT_EQ(unit->parent(), w.pool->gameObject());
             EXPECT_EQ(w.pool->Spawn(kUnit, true), unit);
             EXPECT_EQ(unit->getComponent<TestParticipant>()->stats.curHp, 37);
             EXPECT_EQ(w.buffChildren(unit), 1);
             EXPECT_EQ(w.listed(kUnit), 1u);
         }},
        {"despawning an unknown unit is refused and changes nothing",
         [](PoolWorld& w) {
             GameObject* unit = w.pool->Spawn(kUnit, true);
             // Bears the name of a pooled unit without having come from the pool, so membership
             // must go by the object and not by its name. A refusal also leaves it active.
             GameObject* stranger = w.loop.create(kUnit);
             EXPECT_FALSE(w.pool->Despawn(stranger, true));
             EXPECT_FALSE(w.pool->Despawn(nullptr, true));
             // Here not even the name has a list, and the refused call must not create one: the
             // count of names below stays at 1.
             GameObject* unknownName = w.loop.create("15019999");
             EXPECT_FALSE(w.pool->Despawn(unknownName, false));
             EXPECT_TRUE(stranger->activeSelf());
             EXPECT_TRUE(unit->activeSelf());
             EXPECT_EQ(w.listed(kUnit), 1u);
             EXPECT_EQ(w.pool->getDicCount(), 1);
         }},
        {"a unit put back with removal leaves its list, the name stays, the next spawn creates one",
         [](PoolWorld& w) {
             GameObject* unit = w.pool->Spawn(kUnit, false);
             // With true the unit is taken off its list while the key remains, so the name is
             // still contained with zero units behind it.
             EXPECT_TRUE(w.pool->Despawn(unit, true));
             EXPECT_TRUE(w.pool->isContain(kUnit));
             EXPECT_EQ(w.listed(kUnit), 0u);
             GameObject* next = w.pool->Spawn(kUnit, true);
             ASSERT_NE(next, nullptr);
             EXPECT_NE(next, unit);
             EXPECT_EQ(w.buffChildren(next), 1);
         }},
        {"clearing forgets the names and leaves no children in the same frame",
         [](PoolWorld& w) {
             // One unit is put back and the other still active when the pool is cleared, so both
             // states are covered.
             GameObject* unit = w.pool->Spawn(kUnit, true);
             w.pool->Spawn(kUnit, true);
             w.pool->Despawn(unit, false);
             w.pool->Clear();
             EXPECT_EQ(w.pool->getDicCount(), 0);
             // Read before the next step, so children that were merely marked for destruction at
             // the end of the frame would still be counted.
             EXPECT_EQ(w.pool->transform()->childCount(), 0);
             EXPECT_TRUE(w.pool->getKeyList().empty());
             // After a step the units must be gone from the world as well, not just detached from
             // the pool.
             w.loop.step();
             EXPECT_EQ(w.loop.world().find(kUnit), nullptr);
         }},
        {"adding by name logs the name; an unknown name makes nothing",
         [](PoolWorld& w) {
             // Empties the log so that the exact counts below cover this case's own calls.
             engine::log::clearCaptured();
             EXPECT_NE(w.pool->Add(kUnit), nullptr);
             // Has to come before the second Add, which would log the name again.
             EXPECT_EQ(engine::log::capturedCount(kUnit), 1u);
             EXPECT_FALSE(w.pool->Add(kUnit)->activeSelf());
             // Two units were added by now, yet the name is listed once.
             EXPECT_EQ(w.pool->getKeyList(), std::vector<std::string>{kUnit});
             EXPECT_EQ(w.pool->Spawn("15019999", true), nullptr);
             EXPECT_EQ(engine::log::capturedCount("no template named \"15019999\""), 1u);
         }},
        {"the template form never adds a buff child",
         [](PoolWorld& w) {
             // Fetches the template itself from the hub and passes it on, which picks the other
             // form of Spawn; the unit still gets its name and comes back active.
             auto prefab = models::bremto::QDManager::my->prefabDic.Item(kUnit);
             GameObject* unit = w.pool->Spawn(prefab);
             ASSERT_NE(unit, nullptr);
             EXPECT_EQ(unit->name(), kUnit);
             EXPECT_EQ(w.buffChildren(unit), 0);
             EXPECT_TRUE(unit->activeSelf());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PoolWorld w;
        // A failed ASSERT inside a case leaves that lambda alone, so the remaining cases still
        // run.
        c.run(w);
    }
}

}  // namespace tests
