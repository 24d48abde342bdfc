// The home controller's start order and the home map's filling: heroes from the pool, followers of
// the lead hero, towers of the stored deck, and the operations of the deck editor and hero window.
#include "HomeFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/ButtonMessage.h"
#include "shell/MainScene.h"
#include "shell/Monster.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "territory/CharDeck.h"
#include "territory/DefenceDeckMap.h"
#include "territory/DefenceDeckUI.h"
#include "territory/HomePlacement.h"
#include "territory/MainNavMove.h"
#include "territory/TerritoryPoolManager.h"

#include <gtest/gtest.h>

#include <set>

using engine::GameObject;
using shell::MainScene;
using territory::HomePlacement;

namespace tests {

namespace {

// A reference into the global player state, so writes change the stored deck directly; it is valid
// only while a fixture is alive.
std::vector<std::string>& deckEntries() { return shell::UserData::userInfo->defensePosition; }

// Each place owns four neighbouring entries that all carry the hero's index. Places count from 1:
// place 2 fills entries 4 to 7, place 6 entries 20 to 23.
void placeHero(int place, int charIndex) {
    for (int i = 0; i < 4; ++i) deckEntries()[(place - 1) * 4 + i] = std::to_string(charIndex);
}

// Heroes 1 and 2 on places 1 and 2 of a map with `heroSlots` hero slots and ten deck places.
struct TwoHeroes : HomeFixture {
    // With the default of 4 hero slots and 6 others the map has 10 slots in all, the number the
    // follower test subtracts from.
    explicit TwoHeroes(int heroSlots = 4) {
        buildHome(heroSlots, 6, 10);
        addHero(1);
        addHero(2);
        placeHero(1, 1);
        placeHero(2, 2);
    }
};

}  // namespace

// Entry is spread over frames: the hub and the first hero appear inside enterHome, the controller
// is published and the loading screen hidden one step later, and the second hero follows after its
// pause.
TEST(HomeEntry, StartsInOrderAndPlaysTheTerritorysMusic) {
    TwoHeroes w;
    MainScene::my = {};
    GameObject* hub = w.gameScene->transform()->find("UI Root/MainUI")->gameObject();
    GameObject* loading = w.gameScene->transform()->find("UI Root/JsonLoadingUI")->gameObject();
    MainScene* home = w.enterHome();
    EXPECT_TRUE(hub->activeSelf());
    EXPECT_EQ(home->listHeros.size(), 1u);  // the first fresh hero at once, the next after a pause
    EXPECT_FALSE(MainScene::my);
    w.loop.step();
    EXPECT_EQ(MainScene::my.get(), home);
    EXPECT_FALSE(loading->activeSelf());
    w.loop.step(3);
    EXPECT_EQ(home->listHeros.size(), 2u);

    struct Case {
        const char* territory;
        const char* music;
    };
    // The music follows the territory's "ilevel" row: level 12 gives town_6, level 13 gives town_1
    // again, and an index without a row gives an empty name.
    for (const Case& c : {Case{"99010001", "town_1"}, Case{"99010012", "town_6"}, Case{"99010013", "town_1"},
                          Case{"99019999", ""}}) {
        shell::UserData::userInfo->myTerritoryIndex = c.territory;
        EXPECT_EQ(MainScene::territoryMusic(), c.music) << c.territory;
    }
}

// A hero's parent is its slot and the grandparent is the area, whose name is also the walking key.
// TargetDefSlot keeps the deck place, so the hero of place 2 carries 2 whichever slot it stands
// on.
TEST(HomeEntry, HeroesStandInHeroAreasAsTheirDeckPlaces) {
    TwoHeroes w;
    placeHero(3, 5);   // no such hero
    placeHero(4, 99);  // above 98: skipped
    MainScene* home = w.enterHome();
    w.loop.step(5);
    ASSERT_EQ(home->listHeros.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        GameObject* hero = home->listHeros[i].get();
        SCOPED_TRACE(i);
        EXPECT_EQ(hero->name(), "00000000");
        EXPECT_TRUE(hero->activeSelf());
        EXPECT_EQ(hero->transform()->parent()->parent(), w.area("CPos001"));
        // The template has a "Skill" child, so its absence shows that placing removed it.
        EXPECT_EQ(hero->transform()->find("Skill"), nullptr);
        EXPECT_EQ(hero->getComponent<territory::CharDeck>()->TargetDefSlot, i + 1);
        auto* walk = hero->getComponent<territory::MainNavMove>();
        ASSERT_NE(walk, nullptr);
        EXPECT_TRUE(walk->enabled());
        EXPECT_EQ(walk->key, "CPos001");
        auto* box = hero->getComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger());
        // The box is set up as a trigger but is still switched off on arrival.
        EXPECT_FALSE(box->enabled());
        auto* touch = hero->getComponent<engine::ui::ButtonMessage>();
        ASSERT_NE(touch, nullptr);
        EXPECT_EQ(touch->target(), w.map);
        EXPECT_EQ(touch->functionName(), "HeroTouch");
    }
    EXPECT_NE(home->listHeros[0]->transform()->parent(), home->listHeros[1]->transform()->parent());
}

// Five places cover entries 0 to 19. Place 6 lies in entries 20 to 23, so these are reset to "-1"
// and hero 2 is not spawned, although there are hero slots to spare.
TEST(HomeEntry, PlacesBeyondThePlaceHolderAreEmptiedInMemory) {
    HomeFixture w;
    w.buildHome(10, 0, 5);
    w.addHero(1);
    w.addHero(2);
    placeHero(1, 1);
    placeHero(6, 2);
    deckEntries()[28] = "-1";
    MainScene* home = w.enterHome();
    w.loop.step(5);
    EXPECT_EQ(home->listHeros.size(), 1u);
    for (int i = 20; i < 24; ++i) EXPECT_EQ(deckEntries()[i], "-1") << i;
    EXPECT_EQ(deckEntries()[0], "1");
}

TEST(HomeEntry, ASecondVisitTakesThePooledHeroesWithoutPauses) {
    TwoHeroes w;
    MainScene* home = w.enterHome();
    w.loop.step(5);
    ASSERT_EQ(home->listHeros.size(), 2u);
    // Kept as a set because the second visit may list the same two objects in another order.
    std::set<GameObject*> first = {home->listHeros[0].get(), home->listHeros[1].get()};
    home->setMoveHeroToManager();
    for (GameObject* hero : first) {
        EXPECT_FALSE(hero->activeSelf());
        EXPECT_EQ(hero->transform()->parent()->gameObject()->name(), "parentObject");
    }
    // Only the controller component goes; the map object and its slots stay, so enterHome can
    // attach a new one.
    w.loop.world().destroyImmediate(home);
    MainScene* again = w.enterHome();
    ASSERT_EQ(again->listHeros.size(), 2u);  // both at once: no fresh copy, no pause
    EXPECT_EQ((std::set<GameObject*>{again->listHeros[0].get(), again->listHeros[1].get()}), first);
    // Still two entries, so reuse did not register the heroes a second time.
    EXPECT_EQ(w.pool->unitDic["00000000"].size(), 2u);
}

// The single hero slot goes to hero 1. Hero 2 is reported in the log and its object is returned
// instead of staying on the map.
TEST(HomeEntry, AHeroWithoutAFreeHeroSlotGoesBackToThePool) {
    TwoHeroes w(1);
    MainScene* home = w.enterHome();
    w.loop.step(5);
    EXPECT_EQ(home->listHeros.size(), 1u);
    EXPECT_TRUE(engine::log::capturedContains("no free hero slot for hero 2"));
    EXPECT_TRUE(w.pool->IsInUnit("00000000"));
}

// Followers are looked up for the first hero only, and the gaps at keys 1 and 3 do not end the
// search. Three followers on three different slots leave 10 - 2 - 3 = 5 free.
TEST(HomeEntry, TheLeadHerosFollowersTakeRandomFreeSlots) {
    TwoHeroes w;
    w.addFollower(0, 0, "flwr:a", 99050001);
    w.addFollower(0, 2, "flwr:b", 99050001);
    w.addFollower(0, 4, "flwr:c", 99050002);
    w.addFollower(1, 1, "flwr:d", 99050001);  // not the lead hero's
    MainScene* home = w.enterHome();
    w.loop.step(10);
    ASSERT_EQ(home->listFollowers.size(), 3u);
    std::set<engine::Transform*> slots;
    for (const auto& f : home->listFollowers) {
        slots.insert(f->transform()->parent());
        EXPECT_NE(f->name().find("(Clone)"), std::string::npos) << f->name();
        EXPECT_TRUE(f->activeSelf());
        EXPECT_EQ(f->transform()->find("Skill"), nullptr);
        ASSERT_NE(f->getComponent<territory::MainNavMove>(), nullptr);
        // A follower may land in either area, so the key is compared with the area it actually
        // stands in.
        EXPECT_EQ(f->getComponent<territory::MainNavMove>()->key, f->transform()->parent()->parent()->gameObject()->name());
    }
    EXPECT_EQ(slots.size(), 3u);
    EXPECT_EQ(home->listEmptyFollowerSlots.size(), 10u - 2u - 3u);
    EXPECT_EQ(w.pool->getDicCount(), 1);  // only the heroes' model: followers are not pooled

    // Handing the heroes back leaves the followers where they are.
    home->setMoveHeroToManager();
    for (const auto& f : home->listFollowers) EXPECT_TRUE(f->activeSelf());

    // Taking off a follower whose picture no placed follower has changes nothing; a placed one goes.
    HomePlacement::DespawnUnEquipedFollower(*home, "flwr:d");  // picture 15011001: placed twice
    EXPECT_EQ(home->listFollowers.size(), 2u);
    HomePlacement::DespawnUnEquipedFollower(*home, "flwr:zz");
    EXPECT_EQ(home->listFollowers.size(), 2u);
    shell::UserData::userInfo->hasMonster.push_back(std::make_shared<shell::Monster>(99050003, "flwr:e", 0.0f, 0));
    HomePlacement::DespawnUnEquipedFollower(*home, "flwr:e");  // no row: no picture
    EXPECT_EQ(home->listFollowers.size(), 2u);

    HomePlacement::SpawnEquipedFollower(*home, 99050001);
    EXPECT_EQ(home->listFollowers.size(), 3u);
    // The removal above did not put its slot back in the list: 5 were free and the new follower
    // takes one, which leaves 4.
    EXPECT_EQ(home->listEmptyFollowerSlots.size(), 4u);

    HomePlacement::ActiveUnits(*home, false);
    // The slot objects are switched off, so the check looks at each follower's parent and not at
    // the follower.
    for (const auto& f : home->listFollowers) EXPECT_FALSE(f->transform()->parent()->gameObject()->activeSelf());
}

// Entry i belongs to the tile named i + 1 in three digits: entry 40 to "041", entry 49 to "050",
// entry 95 to "096".
TEST(HomeEntry, TowersComeFromEightCharacterEntriesOnTilesThatExist) {
    TwoHeroes w;
    w.tile(41);
    w.tile(42, 1);
    w.tile(96, 2);
    deckEntries()[40] = "99090001";
    deckEntries()[41] = "9909001";   // 7 characters: no tower
    deckEntries()[49] = "99090002";  // tile "050" is missing
    deckEntries()[95] = "99090002";
    // A leftover value that must not survive, since the points are counted afresh on entry. The
    // result is 2 + 3 = 5; the tower whose tile is missing adds nothing, or it would be 8.
    w.deckUI->BuildPoint = 40;
    MainScene* home = w.enterHome();
    w.loop.step(5);
    EXPECT_EQ(home->listHeros.size(), 2u);
    EXPECT_NE(w.map->transform()->find("Arrangement/SelectBox/Weapon/041/Tower_Obj"), nullptr);
    EXPECT_EQ(w.map->transform()->find("Arrangement/SelectBox/Weapon/042/Tower_Obj"), nullptr);
    EXPECT_NE(w.map->transform()->find("Arrangement/SelectBox/Weapon/096/Tower_Obj"), nullptr);
    EXPECT_EQ(w.deckUI->BuildPoint, 2 + 3);
}

// No hero stands on the map here, yet the lead hero's follower still appears, so followers depend
// on the player's hero list and not on placed heroes.
TEST(HomeEntry, AnEmptyDeckStillGetsFollowersAndTowers) {
    TwoHeroes w;
    // Must come before the tower entry is written, because it overwrites all 96 entries.
    deckEntries().assign(96, "-1");
    w.addFollower(0, 0, "flwr:a", 99050001);
    w.tile(41);
    deckEntries()[40] = "99090001";
    MainScene* home = w.enterHome();
    w.loop.step(5);
    EXPECT_TRUE(home->listHeros.empty());
    EXPECT_EQ(home->listFollowers.size(), 1u);
    EXPECT_EQ(w.deckUI->BuildPoint, 2);
}

TEST(HomeEntry, DeletingAHeroDropsItFromThePoolAndTheMap) {
    TwoHeroes w;
    MainScene* home = w.enterHome();
    w.loop.step(5);
    ASSERT_EQ(home->listHeros.size(), 2u);
    // Copied before the deletion, which removes the list's own reference; after a step it tests
    // false because the object is destroyed.
    engine::Ref<GameObject> gone = home->listHeros[0];
    HomePlacement::DeleteHero(*home, gone.get());
    w.loop.step();
    EXPECT_FALSE(gone);
    EXPECT_EQ(home->listHeros.size(), 1u);
    EXPECT_EQ(w.pool->unitDic["00000000"].size(), 1u);
}

// Heroes in the pool must outlive the map, but without their wandering component and with an empty
// hand. Both are checked only after the heroes were handed back and the map was switched off for a
// step.
TEST(HomeEntry, LeavingTakesTheHeroesWeaponsAndWandering) {
    TwoHeroes w;
    MainScene* home = w.enterHome();
    w.loop.step(5);
    ASSERT_EQ(home->listHeros.size(), 2u);
    home->setMoveHeroToManager();
    std::vector<engine::Ref<GameObject>> heroes = home->listHeros;
    w.map->setActive(false);
    w.loop.step();
    for (const auto& hero : heroes) {
        ASSERT_TRUE(hero);
        EXPECT_EQ(hero->getComponent<territory::MainNavMove>(), nullptr);
        EXPECT_EQ(hero->transform()->find(HomePlacement::kHandHolder)->childCount(), 0);
    }
}

}  // namespace tests
