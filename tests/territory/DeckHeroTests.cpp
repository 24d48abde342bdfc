// The deck editor's heroes: the icon bar's touches, adding to a free slot, the five-hero limit,
// moving and swapping, taking a hero off, and the run to the slots and back to wandering.
#include "DeckFixture.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "shell/MainScene.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "territory/CharDeck.h"
#include "territory/DefenceDeckMap.h"
#include "territory/DefenceDeckUI.h"
#include "territory/MainNavMove.h"

#include <gtest/gtest.h>

using territory::CharDeck;
using territory::DefenceDeckMap;
using Mode = territory::DefenceDeckMap::_SceneMode;

namespace tests {

namespace {

// Each hero place owns four entries in a row, place 1 the indices 0 to 3, and they hold the hero's
// number or "-1" when the place is free.
std::vector<std::string>& entries() { return shell::UserData::userInfo->defensePosition; }

// Owned heroes 1 to `owned`; heroes `onDeck` standing on places 1, 2, ... and run onto them.
struct Heroes : DeckFixture {
    Heroes(int owned, std::vector<int> onDeck) {
        for (int n = 1; n <= owned; ++n) addHero(n);
        // The position in the list decides the place, so -1 leaves a gap: {1, -1, 2} puts hero 2
        // on place 3. The slots are written before the home is entered, as the run to the places
        // goes by them.
        for (size_t i = 0; i < onDeck.size(); ++i) DefenceDeckMap::setHeroSlot(static_cast<int>(i) + 1, onDeck[i]);
        enterHome();
        loop.step(30);
        deckUI->prepareMap();  // the hub's entry: the places shown, every hero running to its own
        // Longer than a run can last: the run test below sees one still going after 48 steps and
        // over after 66.
        loop.step(72);
    }
    engine::Transform* place(int p) { return at(std::string(DefenceDeckMap::kHeroPlaces) + "/" + std::to_string(p)); }
    engine::Transform* marker(int p) {
        char name[8];
        std::snprintf(name, sizeof name, "%03d", p);
        return place(p)->find(name);
    }
    // Searches for the child with a CharDeck, because a place also holds its marker and at times
    // the icons. It goes by parent and not by position, so a hero still running to the place is
    // already found.
    engine::GameObject* heroOn(int p) {
        for (int i = 0; i < place(p)->childCount(); ++i)
            if (place(p)->child(i)->gameObject()->getComponent<CharDeck>()) return place(p)->child(i)->gameObject();
        return nullptr;
    }
    engine::GameObject* icon(int n) {
        engine::Transform* t = ui("HeroIcon/Hero" + std::to_string(n));
        // A hero who is not owned may have no icon in the bar. A bare object with the same name
        // then serves for the touch.
        return t ? t->gameObject() : loop.create("Hero" + std::to_string(n));
    }
    // Place 7 gives the indices 24 to 27.
    std::vector<std::string> slot(int p) { return {entries().begin() + (p - 1) * 4, entries().begin() + p * 4}; }
    static std::vector<std::string> all(const std::string& v) { return {v, v, v, v}; }
};

}  // namespace

TEST(DeckHeroes, HeroesRunToTheirSlotsAndWanderAgainFromAFreeSpot) {
    Heroes w(2, {1, 2});
    for (int p : {1, 2}) {
        engine::GameObject* hero = w.heroOn(p);
        ASSERT_NE(hero, nullptr) << p;
        EXPECT_EQ(hero->transform()->position(), w.place(p)->position()) << p;
        EXPECT_TRUE(hero->getComponent<engine::BoxCollider>()->enabled()) << p;
        // Standing on a place and wandering exclude each other: here the collider is on and the
        // walk off with speed 0, and idle mode turns each of these round.
        EXPECT_FALSE(hero->getComponent<territory::MainNavMove>()->enabled()) << p;
        EXPECT_EQ(hero->getComponent<engine::NavMeshAgent>()->speed, 0) << p;
    }
    // Kept before idle mode, which takes the hero off the place; afterwards heroOn(1) has nothing
    // to find.
    engine::GameObject* first = w.heroOn(1);
    w.deck->SetHeroIdleMode();
    // The hero hangs under a spot inside the area, hence two steps up to reach the area itself.
    EXPECT_EQ(first->transform()->parent()->parent(), w.area("CPos001"));
    EXPECT_FALSE(first->getComponent<engine::BoxCollider>()->enabled());
    auto* walk = first->getComponent<territory::MainNavMove>();
    EXPECT_TRUE(walk->enabled());
    EXPECT_EQ(walk->key, "CPos001");
    EXPECT_FLOAT_EQ(first->getComponent<engine::NavMeshAgent>()->speed, 0.35f);
    EXPECT_EQ(w.heroOn(1), nullptr);
}

TEST(DeckHeroes, TheRunIsTwiceTheDistanceFastAndStandsStillAfterItsBudget) {
    Heroes w(1, {1});
    engine::GameObject* hero = w.heroOn(1);
    auto* deck = hero->getComponent<CharDeck>();
    deck->TargetDefSlot = 9;
    // Measured before the run starts. Places 1 and 9 lie 8 apart in their parent's space, which
    // makes the speed 16; at twice the distance a run takes half a second at full speed, however
    // far it goes.
    const float distance = (w.place(9)->position() - hero->transform()->position()).magnitude();
    deck->SetHeroDefenceMode(w.map->transform());
    // The parent changes at the start of the run, not on arrival.
    EXPECT_EQ(hero->transform()->parent(), w.place(9));
    EXPECT_FLOAT_EQ(hero->getComponent<engine::NavMeshAgent>()->speed, 2 * distance);
    // Switched off by hand so that finding it on again marks the moment the run ends.
    hero->getComponent<engine::BoxCollider>()->setEnabled(false);
    w.loop.step(30);
    hero->transform()->setPosition({50, 0, 50});  // held away: the budget ends the run
    // Now 48 steps in and the run is still on; the next 18 pass the limit, and the hero is set
    // onto the place although he never got there.
    w.loop.step(18);
    EXPECT_FALSE(hero->getComponent<engine::BoxCollider>()->enabled());
    w.loop.step(18);
    EXPECT_TRUE(hero->getComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(hero->transform()->position(), w.place(9)->position());
    EXPECT_EQ(hero->getComponent<engine::NavMeshAgent>()->speed, 0);
}

TEST(DeckHeroes, AnIconSelectsAHeroOnTheDeckOrStartsAddingOrDoesNothing) {
    struct Case {
        int icon;
        Mode mode;
        bool towerMarks;
    };
    // Hero 3 is not owned and nothing happens; hero 1 stands on the deck and is selected; hero 2
    // is owned but off the deck, so adding starts and the tower marks come on.
    for (const Case& c : {Case{3, Mode::Normal, false}, Case{1, Mode::HeroSelect, false}, Case{2, Mode::AddHero, true}}) {
        Heroes w(2, {1});
        for (int n : {1, 2, 3}) w.icon(n);
        // Put out beforehand, so marks that are lit afterwards must come from the touch.
        w.deck->towerMarks(false);
        w.deck->HeroIconTouch(w.icon(c.icon));
        EXPECT_EQ(w.deck->SceneMode(), c.mode) << c.icon;
        auto* tile = w.deck->getTileToIndex(40)->gameObject()->getComponent<engine::Renderer>();
        EXPECT_EQ(tile->enabled(), c.towerMarks) << c.icon;
        // Still one hero in the adding case too: the icon merely opens the mode, and a touched
        // slot does the rest.
        EXPECT_EQ(w.deck->heroes().size(), 1u) << c.icon;
        if (c.mode == Mode::HeroSelect) {
            EXPECT_EQ(w.deck->dragHero.get(), w.heroOn(1)->transform());
            EXPECT_NE(w.place(1)->find("MoveHeroIcon(Clone)"), nullptr);
            EXPECT_NE(w.place(1)->find("DeleteHeroIcon(Clone)"), nullptr);
        }
    }
}

TEST(DeckHeroes, AHeroAddedToAFreeSlotAppearsThereRunsOnAndIsWritten) {
    Heroes w(2, {1});
    w.deck->HeroIconTouch(w.icon(2));
    // The touch goes to the numbered marker under the place, not to the place itself.
    w.deck->HeroTileTouch(w.marker(7)->gameObject());
    EXPECT_EQ(w.deck->SceneMode(), Mode::Normal);
    EXPECT_EQ(w.slot(7), w.all("2"));
    // Four entries in the whole list, so the hero was written to place 7 and nowhere else.
    EXPECT_EQ(std::count(entries().begin(), entries().end(), "2"), 4);
    engine::GameObject* added = w.heroOn(7);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getComponent<CharDeck>()->TargetDefSlot, 7);
    EXPECT_EQ(added->transform()->position(), w.marker(7)->position());
    EXPECT_EQ(w.deck->heroes().size(), 2u);
    // Enough for the run to end, after which the new hero can be touched.
    w.loop.step(66);
    EXPECT_TRUE(added->getComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(w.deck->selectedHeroInfo.has_value());
}

TEST(DeckHeroes, AnAddOntoATakenSlotOrASixthHeroIsRefusedAndTheAddWaits) {
    struct Case {
        int owned;
        std::vector<int> onDeck;
        int slot;
        const char* dialog;
    };
    // The first case adds hero 3 onto place 2, where hero 2 stands, and is refused without a word.
    // The second adds hero 6 onto the free place 8, so the limit of five is what refuses it, and
    // it says so.
    for (const Case& c : {Case{3, {1, 2}, 2, ""}, Case{6, {1, 2, 3, 4, 5}, 8, "영웅은 5명까지만 배치 가능합니다."}}) {
        Heroes w(c.owned, c.onDeck);
        const auto before = entries();
        w.deck->HeroIconTouch(w.icon(c.owned));
        w.deck->HeroTileTouch(w.marker(c.slot)->gameObject());
        // The mode stays AddHero, so the player can touch another slot without going back to the
        // icon.
        EXPECT_EQ(w.deck->SceneMode(), Mode::AddHero) << c.slot;
        EXPECT_EQ(w.dialog(), c.dialog) << c.slot;
        EXPECT_EQ(entries(), before) << c.slot;
        EXPECT_EQ(w.deck->heroes().size(), c.onDeck.size()) << c.slot;
    }
}

TEST(DeckHeroes, MovingOntoAStandingHeroSwapsThemAndOntoAFreeSlotEmptiesTheOld) {
    Heroes w(2, {1, -1, 2});
    engine::GameObject* first = w.heroOn(1);
    engine::GameObject* other = w.heroOn(3);
    w.deck->HeroTouch(first);
    EXPECT_EQ(w.deck->SceneMode(), Mode::HeroSelect);
    w.deck->HeroMoveIconTouch(w.place(1)->find("MoveHeroIcon(Clone)")->find("Sprite")->gameObject());
    EXPECT_EQ(w.deck->SceneMode(), Mode::MoveHero);
    w.deck->HeroTouch(other);  // a standing hero counts as its slot
    EXPECT_EQ(w.deck->SceneMode(), Mode::Normal);
    // Entries, parents and targets must agree right after the touch, before a loop step: a hero
    // whose target differed from his entry would run to the wrong place.
    EXPECT_EQ(w.slot(1), w.all("2"));
    EXPECT_EQ(w.slot(3), w.all("1"));
    EXPECT_EQ(w.heroOn(1), other);
    EXPECT_EQ(w.heroOn(3), first);
    EXPECT_EQ(other->getComponent<CharDeck>()->TargetDefSlot, 1);
    EXPECT_EQ(first->getComponent<CharDeck>()->TargetDefSlot, 3);

    // Hero 1 now stands on place 3, so that is where his icons appear and the place that must turn
    // to "-1" once he goes to 6.
    w.deck->HeroTouch(first);
    w.deck->HeroMoveIconTouch(w.place(3)->find("MoveHeroIcon(Clone)")->find("Sprite")->gameObject());
    w.deck->HeroTileTouch(w.marker(6)->gameObject());
    EXPECT_EQ(w.slot(3), w.all("-1"));
    EXPECT_EQ(w.slot(6), w.all("1"));
    EXPECT_EQ(first->getComponent<CharDeck>()->TargetDefSlot, 6);
}

// Selecting a hero and ending the selection (a tower touched) keeps the hero in the deck.
TEST(DeckHeroes, TakingOffNeedsAnotherHeroAndEndingASelectionKeepsTheEntries) {
    {
        Heroes one(1, {1});
        one.deck->HeroTouch(one.heroOn(1));
        // The last hero cannot be taken off: the dialog opens, and figure and entries stay as they
        // were.
        one.deck->HeroDeleteIconTouch(one.place(1)->find("DeleteHeroIcon(Clone)")->find("Sprite")->gameObject());
        EXPECT_EQ(one.dialog(), "영웅은 반드시 한명 이상 배치되어야 합니다.");
        EXPECT_NE(one.heroOn(1), nullptr);
        EXPECT_EQ(one.slot(1), one.all("1"));
    }

    Heroes two(2, {1, 2});
    two.deck->HeroTouch(two.heroOn(2));
    two.deck->CreateTower(two.deck->getTileToIndex(41), 0);
    // Touching a tower ends the hero's selection: the icons on place 2 go, but the place stays
    // written. The hero has to be selected again before he can be taken off.
    two.deck->TowerTouch(two.deck->getTileToIndex(41)->find("Tower_Obj")->gameObject());
    EXPECT_EQ(two.slot(2), two.all("2"));
    EXPECT_EQ(two.place(2)->find("DeleteHeroIcon(Clone)"), nullptr);
    two.deck->HeroTouch(two.heroOn(2));
    two.deck->HeroDeleteIconTouch(two.place(2)->find("DeleteHeroIcon(Clone)")->find("Sprite")->gameObject());
    two.loop.step();
    EXPECT_EQ(two.slot(2), two.all("-1"));
    EXPECT_EQ(two.heroOn(2), nullptr);
    // The home's own list drops him as well, leaving hero 1 alone in it.
    EXPECT_EQ(two.home->listHeros.size(), 1u);
    EXPECT_EQ(two.deck->SceneMode(), Mode::Normal);
}

}  // namespace tests
