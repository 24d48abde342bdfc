// The deck editor's towers: selecting a placed tower, the build marker, the preview and its
// placement, moving and removing a tower from the deck screen.
#include "DeckFixture.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/ui/ButtonMessage.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "territory/DefenceDeckMap.h"
#include "territory/DefenceDeckUI.h"
#include "territory/DefenceIcon.h"
#include "territory/TowerObject.h"
#include "territory/Tower_Popup.h"

#include <gtest/gtest.h>

using territory::DefenceDeckMap;
using Mode = territory::DefenceDeckMap::_SceneMode;
using State = territory::DefenceDeckMap::TileState;

namespace tests {

namespace {

// The live list inside the player record, returned by reference: a write here is what the deck
// reads, and no copy goes stale. Tile n owns index n - 1, so tile 42 is entries()[41].
std::vector<std::string>& entries() { return shell::UserData::userInfo->defensePosition; }

struct Deck : DeckFixture {
    // Takes the number in the tile's name, counted from one, while the deck counts from zero:
    // tileAt(42) asks for index 41, the index that also serves listTileState and entries().
    engine::Transform* tileAt(int n) { return deck->getTileToIndex(n - 1); }
    // A tower of type 0 (cost 2) standing on tile n, counted.
    engine::Transform* towerOn(int n) {
        // The tests that check the entry write it by hand afterwards, in the form 99090001 plus
        // the type, so type 0 is "99090001".
        deck->CreateTower(tileAt(n), 0);
        return tileAt(n)->find("Tower_Obj");
    }
    // The preview becomes a child of the tiles' parent, not of the tile, and merely takes the
    // tile's local position. Counting "Tower_Obj" on a tile therefore never counts a preview.
    // Price 500 and cost 3 are arbitrary values to be read back after placement.
    void preview(int onTile, int type = 1) {
        deck->CreateAlphaTower(at(DefenceDeckMap::kTiles), type, 500, 3, tileAt(onTile)->localPosition());
    }
};

}  // namespace

TEST(DeckTowers, ATowerIsSelectedOnlyInTheSelectingModes) {
    struct Case {
        Mode mode;
        bool selects;
    };
    // Three modes let the touch through and five must leave everything as it was, so the
    // expectations below come in pairs: the selected outcome, or the state from before the touch.
    for (const Case& c : {Case{Mode::Normal, true}, Case{Mode::TowerSelect, true}, Case{Mode::HeroSelect, true},
                          Case{Mode::None, false}, Case{Mode::DragNewTower, false}, Case{Mode::MoveHero, false},
                          Case{Mode::AddHero, false}, Case{Mode::DragOldTower, false}}) {
        Deck w;
        engine::Transform* tower = w.towerOn(42);
        // The marker on tile 44 is put down in Normal before the mode under test is set, so the
        // cases share one starting point and a refused touch can be seen to leave it alone.
        w.deck->SceneMode(Mode::Normal);
        w.deck->setActiveTile(w.tileAt(44)->gameObject());  // a build marker elsewhere
        w.deck->SceneMode(c.mode);
        w.deck->TowerTouch(tower->gameObject());
        const int mode = static_cast<int>(c.mode);
        EXPECT_EQ(w.deck->SceneMode(), c.selects ? Mode::TowerSelect : c.mode) << mode;
        EXPECT_EQ(w.count(w.tileAt(42), "MoveIcon(Clone)"), c.selects ? 1 : 0) << mode;
        EXPECT_EQ(w.count(w.tileAt(42), "DeleteIcon(Clone)"), c.selects ? 1 : 0) << mode;
        // A selection takes the marker away and frees its tile: index 43 goes from Icon back to
        // None. With the marker left standing, the tile would count as taken for a placement.
        EXPECT_EQ(w.count(w.tileAt(44), "BuildIcon(Clone)"), c.selects ? 0 : 1) << mode;
        EXPECT_EQ(w.deck->listTileState[43], c.selects ? State::None : State::Icon) << mode;
        // The template's shadow renderer has no material, so an untouched tower reads "" here and
        // not "Shadow".
        EXPECT_EQ(w.material(tower->find("1/Shadow")), c.selects ? "MChoice" : "") << mode;
        EXPECT_EQ(w.deck->LastOverdTile(), c.selects ? w.tileAt(42) : w.tileAt(44)) << mode;
    }
}

TEST(DeckTowers, TheMoveAndDeleteIconsStandAsLaidOut) {
    Deck w;
    engine::Transform* tower = w.towerOn(42);
    w.deck->SceneMode(Mode::Normal);
    w.deck->TowerTouch(tower->gameObject());
    w.deck->TowerTouch(tower->gameObject());  // touched again: still one pair
    struct Case {
        const char* icon;
        engine::Vec3 position, centre;
        const char* sprite;
    };
    // The sprite is 174 wide and its touch box 87, half of that. Centred at 43 the move box spans
    // -0.5 to 86.5, the right half; centred at -43 the delete box spans -86.5 to 0.5, the left
    // half.
    for (const Case& c : {Case{"MoveIcon(Clone)", {65, 100, 40}, {43, 0, 0}, "DefenseDeck_Move"},
                          Case{"DeleteIcon(Clone)", {20, 120, 40}, {-43, 0, 0}, "DefenseDeck_Broken"}}) {
        EXPECT_EQ(w.count(w.tileAt(42), c.icon), 1) << c.icon;
        engine::Transform* icon = w.tileAt(42)->find(c.icon);
        ASSERT_NE(icon, nullptr) << c.icon;
        EXPECT_EQ(icon->localScale(), (engine::Vec3{0.015f, 0.015f, 0.015f})) << c.icon;
        EXPECT_EQ(icon->localPosition(), (engine::Vec3{0, 0, 0})) << c.icon;
        engine::Transform* face = icon->child(0);
        EXPECT_EQ(face->localPosition(), c.position) << c.icon;
        // The angles are worked back out of a rotation, so they are compared with a tolerance,
        // unlike the positions, which are compared exactly.
        EXPECT_NEAR(face->localRotation().eulerAngles().x, 30, 0.01) << c.icon;
        EXPECT_NEAR(face->localRotation().eulerAngles().y, 45, 0.01) << c.icon;
        auto* sprite = face->gameObject()->getComponent<engine::ui::Sprite>();
        EXPECT_EQ(sprite->spriteName(), c.sprite);
        EXPECT_EQ(sprite->width(), 174);
        EXPECT_EQ(sprite->height(), 112);
        auto* box = face->gameObject()->getComponent<engine::BoxCollider>();
        EXPECT_EQ(box->center(), c.centre) << c.icon;
        EXPECT_EQ(box->size(), (engine::Vec3{87, 112, 0})) << c.icon;
    }
}

TEST(DeckTowers, ATileKeepsOneBuildMarkerAndAnotherTileTakesIt) {
    Deck w;
    w.deck->SceneMode(Mode::Normal);
    w.deck->setActiveTile(w.tileAt(41)->gameObject());
    // The same tile made active twice must not stack a second marker; a count is needed to see
    // that, as find would return the first of two just the same.
    w.deck->setActiveTile(w.tileAt(41)->gameObject());
    EXPECT_EQ(w.count(w.tileAt(41), "BuildIcon(Clone)"), 1);
    EXPECT_EQ(w.deck->listTileState[40], State::Icon);
    engine::Transform* marker = w.tileAt(41)->find("BuildIcon(Clone)");
    EXPECT_EQ(marker->localScale(), (engine::Vec3{0.015f, 0.015f, 0.015f}));
    EXPECT_NE(marker->gameObject()->getComponent<territory::DefenceIcon>(), nullptr);

    // No loop step runs between this call and the counts, so the old marker has to leave its tile
    // within the call itself.
    w.deck->setActiveTile(w.tileAt(43)->gameObject());
    EXPECT_EQ(w.count(w.tileAt(41), "BuildIcon(Clone)"), 0);
    EXPECT_EQ(w.count(w.tileAt(43), "BuildIcon(Clone)"), 1);
    EXPECT_EQ(w.deck->listTileState[40], State::None);
    EXPECT_EQ(w.deck->listTileState[42], State::Icon);
}

// Ending a tower selection on another tile leaves the tower's tile taken: no second tower fits.
TEST(DeckTowers, EndingASelectionKeepsTheTowersTileAndEntry) {
    Deck w;
    engine::Transform* tower = w.towerOn(42);
    // Written by hand so that the last check can tell an entry that was kept from one that was
    // cleared to "-1".
    entries()[41] = "99090001";
    w.deck->SceneMode(Mode::Normal);
    w.deck->TowerTouch(tower->gameObject());
    // Making another tile active while a tower is selected ends the selection: the mode falls back
    // to Normal, both icons go and the new tile gets the build marker.
    w.deck->setActiveTile(w.tileAt(45)->gameObject());
    EXPECT_EQ(w.deck->SceneMode(), Mode::Normal);
    EXPECT_EQ(w.count(w.tileAt(42), "MoveIcon(Clone)"), 0);
    EXPECT_EQ(w.count(w.tileAt(42), "DeleteIcon(Clone)"), 0);
    EXPECT_EQ(w.count(w.tileAt(45), "BuildIcon(Clone)"), 1);
    // Deselecting puts the named material on, so the shadow now reads "Shadow" where it read ""
    // before the first selection.
    EXPECT_EQ(w.material(tower->find("1/Shadow")), "Shadow");
    EXPECT_EQ(w.deck->listTileState[41], State::Tower);
    EXPECT_EQ(entries()[41], "99090001");

    // The kept state is put to use: a preview over tile 42 must be refused because index 41 still
    // says Tower, and the tile must still hold a single tower.
    w.preview(42);
    w.deck->SceneMode(Mode::DragNewTower);
    EXPECT_FALSE(w.deck->CreateTowerToDragTower());
    EXPECT_EQ(w.count(w.tileAt(42), "Tower_Obj"), 1);
}

TEST(DeckTowers, ThePreviewIsSeeThroughUntouchableAndSnapsToTilesWhileInHand) {
    Deck w;
    w.preview(41, 2);
    engine::Transform* preview = w.deck->dragTower.get();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->gameObject()->name(), "Tower_Obj");
    EXPECT_EQ(preview->parent(), w.at(DefenceDeckMap::kTiles));
    EXPECT_EQ(preview->localScale(), (engine::Vec3{1, 1, 1}));
    // Without a ButtonMessage the preview passes no touch on, although its collider stays.
    // Placement is what gives the tower its "TowerTouch" message.
    EXPECT_EQ(preview->gameObject()->getComponent<engine::ui::ButtonMessage>(), nullptr);
    EXPECT_NE(preview->gameObject()->getComponent<engine::BoxCollider>(), nullptr);
    EXPECT_EQ(preview->gameObject()->getComponent<territory::TowerObject>()->TowerType, 2);
    // The see-through material goes to the parts tagged "AlphaPossible", Body and the Glass nested
    // in it. Base has no such tag and keeps its missing material, read as "".
    EXPECT_EQ(w.material(preview->find("Body")), "Tower Select");
    EXPECT_EQ(w.material(preview->find("Body/Glass")), "Tower Select");
    EXPECT_EQ(w.material(preview->find("Base")), "");

    for (Mode mode : {Mode::DragNewTower, Mode::DragOldTower}) {
        w.deck->SceneMode(mode);
        w.deck->setActiveTile(w.tileAt(44)->gameObject());
        EXPECT_EQ(preview->localPosition(), w.tileAt(44)->localPosition());
        // Brings the preview back to tile 41, so the second mode starts from the same place and
        // the check after the loop has a known position to compare with.
        w.deck->setActiveTile(w.tileAt(41)->gameObject());
    }
    // Outside the two drag modes the last tile touched is still recorded, here 46, but the preview
    // no longer follows and stays on 41.
    w.deck->SceneMode(Mode::MoveHero);
    w.deck->setActiveTile(w.tileAt(46)->gameObject());
    EXPECT_EQ(preview->localPosition(), w.tileAt(41)->localPosition());
    EXPECT_EQ(w.deck->LastOverdTile(), w.tileAt(46));
}

TEST(DeckTowers, APreviewOffTheTilesOrOnATakenTileIsNotPlaced) {
    struct Case {
        const char* what;
        State state;
        bool offTiles;
    };
    // The first two cases stand over tile 43 with its state taken, by a tower or by a mere marker.
    // The third leaves the state None and moves the preview away, so the position alone must cause
    // the refusal.
    for (const Case& c : {Case{"tower", State::Tower, false}, Case{"marker", State::Icon, false}, Case{"off", State::None, true}}) {
        Deck w;
        w.preview(43);
        w.deck->setTileState(42, c.state);
        if (c.offTiles) w.deck->dragTower->setLocalPosition({40, 0, 40});
        // A copy, since auto drops the reference; bound by reference it would compare the list
        // with itself and could not fail.
        const auto before = entries();
        EXPECT_FALSE(w.deck->CreateTowerToDragTower()) << c.what;
        // A refused preview stays in hand, so the player can carry it on to another tile.
        EXPECT_NE(w.deck->dragTower, nullptr) << c.what;
        EXPECT_EQ(w.count(w.tileAt(43), "Tower_Obj"), 0) << c.what;
        EXPECT_EQ(entries(), before) << c.what;
    }
}

TEST(DeckTowers, APlacedPreviewStandsAsATowerAndWritesOneEntry) {
    Deck w;
    // The fixture starts these buttons hidden. They are switched on first, or the check that
    // placement hides them would hold without it.
    for (const char* b : {"BuildConfirmButton", "MoveConfirmButton", "CancelButton"}) w.ui(b)->gameObject()->setActive(true);
    // Index 0 belongs to the first hero place. Giving it a value shows that writing a tower's
    // entry leaves the hero entries alone.
    entries()[0] = "1";
    w.preview(44, 1);
    const auto before = entries();
    ASSERT_TRUE(w.deck->CreateTowerToDragTower());
    engine::Transform* tower = w.tileAt(44)->find("Tower_Obj");
    ASSERT_NE(tower, nullptr);
    // A standing tower has half the size of its preview, which had scale 1.
    EXPECT_EQ(tower->localScale(), (engine::Vec3{0.5f, 0.5f, 0.5f}));
    auto* touch = tower->gameObject()->getComponent<engine::ui::ButtonMessage>();
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->functionName(), "TowerTouch");
    auto* info = tower->gameObject()->getComponent<territory::TowerObject>();
    EXPECT_EQ(info->TowerType, 1);
    EXPECT_EQ(info->BuildPrice, 500);
    EXPECT_EQ(info->BuildCost, 3);
    EXPECT_EQ(w.deck->dragTower, nullptr);
    EXPECT_EQ(w.count(w.at(DefenceDeckMap::kTiles), "Tower_Obj"), 0);  // the preview is gone
    EXPECT_EQ(w.deck->listTileState[43], State::Tower);
    for (const char* b : {"BuildConfirmButton", "MoveConfirmButton", "CancelButton"}) EXPECT_FALSE(w.shown(w.ui(b))) << b;
    // Counts the entries that differ from the copy: exactly one may, and it must be index 43 with
    // 99090001 + 1 for type 1.
    int changed = 0;
    for (size_t i = 0; i < before.size(); ++i) changed += entries()[i] != before[i];
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(entries()[43], "99090002");
    EXPECT_EQ(w.deckUI->BuildPoint, 0);  // counted by the purchase, not by the placement
}

TEST(DeckScreen, AMovedTowerConfirmedOnAFreeTileLeavesTheOldTileFreeAndCancelKeepsIt) {
    for (bool confirm : {true, false}) {
        Deck w;
        w.show();
        engine::Transform* old = w.towerOn(42);
        entries()[41] = "99090001";
        w.deck->TowerTouch(old->gameObject());
        // The handler is given the face that was touched, the icon's first child, and not the
        // icon's root.
        w.deckUI->MoveButtonTouch(w.tileAt(42)->find("MoveIcon(Clone)")->child(0)->gameObject());
        EXPECT_EQ(w.deck->SceneMode(), Mode::DragOldTower);
        EXPECT_EQ(w.count(w.tileAt(42), "MoveIcon(Clone)"), 0);
        EXPECT_TRUE(w.shown(w.ui("MoveConfirmButton")));
        EXPECT_TRUE(w.shown(w.ui("CancelButton")));
        EXPECT_FALSE(w.shown(w.ui("BuildConfirmButton")));
        w.deckUI->MoveConfirmButtonTouch();  // the preview still on the old tile: refused
        EXPECT_EQ(w.deck->SceneMode(), Mode::DragOldTower);
        w.deck->setActiveTile(w.tileAt(45)->gameObject());
        if (confirm) w.deckUI->MoveConfirmButtonTouch();
        else w.deckUI->CancelButtonTouch();
        // The step comes before the children are counted, so a tower whose removal the loop
        // completes is no longer found.
        w.loop.step();
        EXPECT_EQ(w.deck->SceneMode(), Mode::Normal) << confirm;
        EXPECT_EQ(w.count(w.tileAt(42), "Tower_Obj"), confirm ? 0 : 1) << confirm;
        EXPECT_EQ(w.count(w.tileAt(45), "Tower_Obj"), confirm ? 1 : 0) << confirm;
        // State and entry have to change together: confirmed, tile 42 becomes None with "-1" and
        // tile 45 takes the code; cancelled, both stay with tile 42.
        EXPECT_EQ(w.deck->listTileState[41], confirm ? State::None : State::Tower) << confirm;
        EXPECT_EQ(entries()[41], confirm ? "-1" : "99090001") << confirm;
        EXPECT_EQ(entries()[44], confirm ? "99090001" : "-1") << confirm;
        EXPECT_EQ(w.count(w.at(DefenceDeckMap::kTiles), "Tower_Obj"), 0) << confirm;
    }
}

TEST(DeckScreen, RemovingATowerLowersThePointsAtOnceAndTheTowerFallsForASecond) {
    Deck w;
    w.towerSheet(30);
    w.show();
    w.deck->listTileState.clear();
    w.deck->CreateTower(w.tileAt(42), 3);
    w.deckUI->BuildPoint = 12;
    engine::Transform* tower = w.tileAt(42)->find("Tower_Obj");
    // Type 3 costs 4 in the sheet, so 5 shows which value is taken off: the tower's own BuildCost
    // gives 12 - 5 = 7, the sheet would give 8.
    tower->gameObject()->getComponent<territory::TowerObject>()->BuildCost = 5;
    entries()[41] = "99090004";
    w.deck->SceneMode(Mode::Normal);
    w.deck->TowerTouch(tower->gameObject());
    w.deckUI->RemoveButtonTouch(w.tileAt(42)->find("DeleteIcon(Clone)")->child(0)->gameObject());
    EXPECT_EQ(w.deckUI->BuildPoint, 7);
    EXPECT_EQ(w.ui("CostFrame/CostText")->gameObject()->getComponent<engine::ui::Label>()->text(), "7/30");
    // The fall starts at once with half the standing size, 0.5 to 0.25, while the object is still
    // a child of its tile.
    EXPECT_EQ(tower->localScale(), (engine::Vec3{0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(w.deck->listTileState[41], State::None);
    EXPECT_EQ(entries()[41], "-1");
    EXPECT_EQ(w.deck->SceneMode(), Mode::Normal);
    EXPECT_EQ(w.deck->LastOverdTile(), nullptr);
    EXPECT_EQ(w.count(w.tileAt(42), "DeleteIcon(Clone)"), 0);
    w.deck->setDefensePositionFromTileState();  // leaving now: the falling tower is no deck tower
    EXPECT_EQ(entries()[41], "-1");
    // After 54 steps the tower is still there and after 66 it is gone, so the fall ends between
    // the two; state and entry were free long before.
    w.loop.step(54);
    EXPECT_EQ(w.count(w.tileAt(42), "Tower_Obj"), 1);
    w.loop.step(12);
    EXPECT_EQ(w.count(w.tileAt(42), "Tower_Obj"), 0);
}

}  // namespace tests
