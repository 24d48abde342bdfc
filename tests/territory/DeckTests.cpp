// The defence deck's model: tile states, towers from the stored deck, the tower entries written
// back from the placed towers, tiles found by position and the tower budget.
#include "HomeFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/ButtonMessage.h"
#include "models/BattleUnit.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "territory/DefenceDeckMap.h"
#include "territory/DefenceDeckUI.h"
#include "territory/TowerObject.h"

#include <gtest/gtest.h>

using territory::DefenceDeckMap;
using State = territory::DefenceDeckMap::TileState;

namespace tests {

namespace {
// A reference to the live list, so what a test writes here is what the deck reads and overwrites.
// Entry i belongs to tile number i + 1: tile "041" is entry 40.
std::vector<std::string>& deckEntries() { return shell::UserData::userInfo->defensePosition; }
}  // namespace

TEST(DefenceDeck, TileListAndHeroPlaces) {
    HomeFixture w;
    // Three stale entries of another state show that initTileList replaces the list instead of
    // adding to it; appending would leave 99.
    w.deck->listTileState.assign(3, State::Icon);
    w.deck->initTileList();
    ASSERT_EQ(w.deck->listTileState.size(), 96u);
    EXPECT_EQ(std::count(w.deck->listTileState.begin(), w.deck->listTileState.begin() + 40, State::Hero), 40);
    EXPECT_EQ(std::count(w.deck->listTileState.begin() + 40, w.deck->listTileState.end(), State::None), 56);

    // Slots count from 1 and take four entries each, so slot 2 fills entries 4 to 7 with the hero
    // number, and the other entries checked stay at "-1".
    DefenceDeckMap::setHeroSlot(2, 3);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(deckEntries()[i], i >= 4 && i <= 7 ? "3" : "-1") << i;
}

TEST(DefenceDeck, CreateTowerBuildsTheStrippedTowerAndCountsItsCost) {
    HomeFixture w;
    // Starting at 1 instead of 0 shows that the cost is added to what is already used: 1 + 2 = 3
    // here, then 3 more for the second tower makes 6.
    w.deckUI->BuildPoint = 1;
    engine::Transform* tile = w.tile(41);
    ASSERT_TRUE(w.deck->CreateTower(tile, 0));
    engine::Transform* tower = tile->find("Tower_Obj");
    ASSERT_NE(tower, nullptr);
    engine::GameObject* g = tower->gameObject();
    EXPECT_TRUE(g->activeSelf());
    // The placed tower is a display model, so its fighting and path-finding components must be
    // gone while the object itself stays active.
    EXPECT_EQ(g->getComponent<models::BattleUnit>(), nullptr);
    EXPECT_EQ(g->getComponent<engine::NavMeshAgent>(), nullptr);
    EXPECT_EQ(tower->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(tower->localScale(), (engine::Vec3{0.5f, 0.5f, 0.5f}));
    // The angle comes back out of the stored rotation by calculation, so it is compared with a
    // tolerance and not exactly.
    const engine::Vec3 e = tower->localRotation().eulerAngles();
    EXPECT_NEAR(e.y, 270, 0.01);
    auto* info = g->getComponent<territory::TowerObject>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->TowerType, 0);
    EXPECT_EQ(info->BuildPrice, 300);
    EXPECT_EQ(info->BuildCost, 2);
    auto* box = g->getComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->center(), (engine::Vec3{0, 1, 0}));
    EXPECT_EQ(box->size(), (engine::Vec3{2, 2, 2}));
    auto* touch = g->getComponent<engine::ui::ButtonMessage>();
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->target(), w.map);
    EXPECT_EQ(touch->functionName(), "TowerTouch");
    EXPECT_EQ(g->layer(), 0);
    EXPECT_EQ(w.deck->listTileState[40], State::Tower);
    EXPECT_EQ(w.deckUI->BuildPoint, 3);

    // Tile 96 is the upper bound: its state is entry 95, the last of the list, so an index off by
    // one would show here.
    engine::Transform* last = w.tile(96, 4);
    ASSERT_TRUE(w.deck->CreateTower(last, 1));
    EXPECT_EQ(w.deck->listTileState[95], State::Tower);
    EXPECT_EQ(w.deckUI->BuildPoint, 6);
}

TEST(DefenceDeck, ATileNumberOutsideTheDeckIsRefusedAndCountsNothing) {
    // One above the range, one below it, and a name without a number, which reads as 0 and is
    // refused in the same way.
    for (const char* name : {"097", "000", "Tile"}) {
        SCOPED_TRACE(name);
        HomeFixture w;
        engine::Transform* tile = w.child(w.map->transform(), name)->transform();
        engine::log::captured();
        EXPECT_FALSE(w.deck->CreateTower(tile, 0));
        EXPECT_TRUE(engine::log::capturedContains(std::string("error!! tower nIndex is ") +
                                                  (std::string(name) == "097" ? "97" : "0") + " tile.name is " + name +
                                                  " listTileState.Count=96"));
        // The refusal must come before any change: no tower under the tile, no cost counted and no
        // tile state set.
        EXPECT_EQ(tile->childCount(), 0);
        EXPECT_EQ(w.deckUI->BuildPoint, 0);
        EXPECT_EQ(std::count(w.deck->listTileState.begin(), w.deck->listTileState.end(), State::Tower), 0);
    }
}

TEST(DefenceDeck, TowerEntriesAreWrittenBackFromTheTowersOnTheTiles) {
    HomeFixture w;
    engine::Transform* first = w.tile(41);
    engine::Transform* gone = w.tile(50, 1);
    engine::Transform* last = w.tile(96, 2);
    ASSERT_TRUE(w.deck->CreateTower(first, 1));
    ASSERT_TRUE(w.deck->CreateTower(gone, 0));
    ASSERT_TRUE(w.deck->CreateTower(last, 0));
    deckEntries()[0] = "2";
    // An old entry for tile "050". Its tower is destroyed below without the test touching the
    // tile's state, so the "-1" expected later must come from looking for the tower itself.
    deckEntries()[49] = "99090001";
    deckEntries()[60] = "99090002";  // tile "061" is missing from the map
    w.loop.world().destroyImmediate(gone->find("Tower_Obj")->gameObject());
    w.deck->setDefensePositionFromTileState();
    EXPECT_EQ(deckEntries()[0], "2");  // hero entries are left alone
    // The written number follows the tower type: type 1 gives 99090002 here, and type 0 gives
    // 99090001 for tile "096".
    EXPECT_EQ(deckEntries()[40], "99090002");
    EXPECT_EQ(deckEntries()[49], "-1");
    EXPECT_EQ(deckEntries()[60], "-1");
    EXPECT_EQ(deckEntries()[95], "99090001");
    EXPECT_EQ(deckEntries()[41], "-1");
}

TEST(DefenceDeck, TilesAreFoundByTheirExactLocalPosition) {
    HomeFixture w;
    w.tile(41, 1, 1);
    w.tile(42, 2, 1);
    w.tile(96, 2, 1);  // the same place as "042": the lower number wins
    engine::GameObject* probe = w.child(w.map->transform(), "Probe", 2, 0, 1);
    // getTileIndex answers with the tile number, counted from 1, while getTileToIndex below takes
    // an index counted from 0. Passing the result of one to the other lands one tile off.
    EXPECT_EQ(w.deck->getTileIndex(probe), 42);
    // Even 0.0001 aside is no match. No tile at the place and no object at all both give -1.
    probe->transform()->setLocalPosition({2.0001f, 0, 1});
    EXPECT_EQ(w.deck->getTileIndex(probe), -1);
    EXPECT_EQ(w.deck->getTileIndex(nullptr), -1);
    EXPECT_EQ(w.deck->getTileToIndex(40)->gameObject()->name(), "041");
    // Index 42 means tile "043", which this test did not make.
    EXPECT_EQ(w.deck->getTileToIndex(42), nullptr);
}

TEST(DefenceDeck, ATowerFitsWhileTheFieldLevelsBudgetCoversIt) {
    HomeFixture w;
    struct Case {
        int fieldLevel, used, cost;
        bool fits;
    };
    // The pairs close in on each budget from both sides. Level 1 allows 5, as 3 + 2 fits and 4 + 2
    // does not; level 2 allows 8, as 6 + 2 fits and 7 + 2 does not. Using the budget up exactly is
    // allowed.
    const Case cases[] = {{1, 3, 2, true}, {1, 4, 2, false}, {1, 0, 5, true}, {2, 6, 2, true}, {2, 7, 2, false}};
    for (const auto& c : cases) {
        shell::UserData::userInfo->fieldLevel = c.fieldLevel;
        EXPECT_EQ(DefenceDeckMap::towerFits(c.used, c.cost), c.fits) << c.fieldLevel << " " << c.used << " " << c.cost;
    }
    shell::UserData::userInfo->fieldLevel = 9;  // no row: no budget, logged
    EXPECT_EQ(DefenceDeckMap::towerBudget(), 0);
    EXPECT_TRUE(engine::log::capturedContains("99011009"));
}

}  // namespace tests
