// The hero room on the demo content: a new account at home opens it, selects its heroes (whose home
// units stand still while selected), switches the window's tabs, puts followers on and takes them
// off, and goes back to the hub.
#include "support/HomeDemo.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "heroes/CharRoomUI.h"
#include "heroes/FollowerTab.h"
#include "heroes/LodgeTab.h"
#include "shell/Lodge.h"
#include "shell/MainScene.h"
#include "shell/Monster.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::GameObject;

namespace {

struct HeroRoom : tests::HomeDemo {
    void SetUp() override {
        HomeDemo::SetUp();
        if (HasFatalFailure()) return;
        // The hub the back button returns to, hidden while the room is open.
        hub = under("UI Root/MainUI");
        if (!hub) hub = loop.create("MainUI", under("UI Root")->transform());
        hub->setActive(false);
    }
    void TearDown() override {
        heroes::CharRoomUI::my = {};
        shell::Lodge::my = {};
        HomeDemo::TearDown();
    }
    heroes::CharRoomUI* open() {
        under("UI Root/CharRoomUI")->setActive(true);
        loop.step();
        return heroes::CharRoomUI::My();
    }
    GameObject* room(const std::string& path) { return under("UI Root/CharRoomUI/" + path); }
    GameObject* menu(const std::string& path) { return room("Lodge/Lodge_Menu/" + path); }
    void press(GameObject* go) {
        ASSERT_NE(go, nullptr);
        go->sendMessage("OnClick");
    }
    shell::UserInfo& user() { return *shell::UserData::userInfo; }
    // Which of the two home heroes move during four seconds.
    std::vector<bool> walking() {
        std::vector<engine::Vec3> before;
        for (const auto& unit : home()->listHeros) before.push_back(unit->transform()->position());
        loop.step(240);
        std::vector<bool> moved;
        for (size_t i = 0; i < before.size(); ++i)
            moved.push_back((home()->listHeros[i]->transform()->position() - before[i]).magnitude() > 1e-4f);
        return moved;
    }
    // The player's follower inventory (the client's copy) holds only these, following nobody.
    void addFollowers(int count) {
        user().hasMonster.clear();
        for (int i = 0; i < count; ++i)
            user().hasMonster.push_back(std::make_shared<shell::Monster>(i % 2 ? 99050002 : 99050001,
                                                                          "flwr:room-" + std::to_string(i), 0.0f, 0));
    }
    // The followers page drawn again, as when the tab is opened.
    void reopenFollowers() {
        press(room("Lodge/ON_Button_A"));
        press(room("Lodge/ON_Button_D"));
    }
    std::string labelOf(GameObject* go) {
        auto* t = go ? go->transform()->find("Label") : nullptr;
        return t ? t->gameObject()->getComponent<engine::ui::Label>()->text() : "(no label)";
    }
    GameObject* hub = nullptr;
};

}  // namespace

TEST_F(HeroRoom, OpensWithAnIconPerHeroOnTheFollowersTabWithTheFirstHero) {
    heroes::CharRoomUI* ui = open();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(user().charList.size(), 2u);
    for (const char* icon : {"RoomCharIcon1", "RoomCharIcon2"}) {
        SCOPED_TRACE(icon);
        ASSERT_NE(room(icon), nullptr);
        EXPECT_TRUE(room(icon)->activeInHierarchy());
        for (const char* part : {"Back", "Time", "StaminaPotion"}) EXPECT_NE(room(std::string(icon) + "/" + part), nullptr) << part;
    }
    EXPECT_EQ(room("RoomCharIcon3"), nullptr);
    EXPECT_GT(room("RoomCharIcon2")->transform()->localPosition().x, room("RoomCharIcon1")->transform()->localPosition().x);
    EXPECT_TRUE(room("Lodge")->activeInHierarchy());
    EXPECT_TRUE(menu("4_Follwer")->activeSelf());
    for (const char* page : {"1_Inventory", "2_Status", "3_Skill", "5_BPosition"}) EXPECT_FALSE(menu(page)->activeSelf()) << page;
    EXPECT_EQ(shell::Lodge::My()->selectCharIndex, 0);
    EXPECT_EQ(ui->selectedHero, 0);
    EXPECT_EQ(heroes::CharRoomUI::homeUnit(0), home()->listHeros[0].get());
    EXPECT_EQ(heroes::CharRoomUI::homeUnit(1), home()->listHeros[1].get());
    EXPECT_EQ(walking(), (std::vector<bool>{false, true}));  // the first hero stands still
}

// Each touch selects its hero; its unit stands still and the one selected before walks again.
TEST_F(HeroRoom, ATouchedIconSelectsItsHeroAndStandsItsUnitStill) {
    open();
    struct Case {
        const char* icon;
        int selected;
        std::vector<bool> walking;
    };
    const Case cases[] = {{"RoomCharIcon2", 1, {true, false}}, {"RoomCharIcon2", 1, {true, false}}, {"RoomCharIcon1", 0, {false, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        press(room(std::string(c.icon) + "/Back"));  // the icon's button sends it "touch"
        EXPECT_EQ(shell::Lodge::My()->selectCharIndex, c.selected);
        EXPECT_EQ(heroes::CharRoomUI::My()->selectedHero, c.selected);
        EXPECT_EQ(walking(), c.walking);
    }
}

TEST_F(HeroRoom, EachTabButtonShowsItsPageAlone) {
    open();
    struct Case {
        const char* button;
        const char* page;
        bool slotBar;
    };
    const Case cases[] = {{"ON_Button_A", "1_Inventory", false}, {"ON_Button_B", "2_Status", false},
                          {"ON_Button_C", "3_Skill", true},      {"ON_Button_E", "5_BPosition", false},
                          {"ON_Button_D", "4_Follwer", true}};
    const char* pages[] = {"1_Inventory", "2_Status", "3_Skill", "4_Follwer", "5_BPosition"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        press(room(std::string("Lodge/") + c.button));
        for (const char* p : pages) EXPECT_EQ(menu(p)->activeSelf(), std::string(p) == c.page) << p;
        EXPECT_EQ(menu("BottomSlot")->activeSelf(), c.slotBar);
    }
    for (const char* name : {"ON_Button_F", "ON_Button_", "ON_Button_AB", "Button_A", "ON_Button_a"})
        EXPECT_EQ(heroes::LodgeTab::pageOf(name), -1) << name;
}

// Put on the lead hero a follower joins the home map; put on the second hero it does not. Taken
// off it leaves the map (if it was there) and returns to the grid.
TEST_F(HeroRoom, AFollowerGoesOnASlotAndComesOffThroughThePlayerState) {
    struct Case {
        const char* icon;
        int hero;
        int slot;
        size_t onMap;
    };
    const Case cases[] = {{"RoomCharIcon1", 0, 0, 1}, {"RoomCharIcon2", 1, 3, 0}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        addFollowers(2);
        press(room(std::string(c.icon) + "/Back"));
        reopenFollowers();
        auto* tab = menu("4_Follwer")->getComponent<heroes::FollowerTab>();
        ASSERT_EQ(tab->listed, (std::vector<int>{0, 1}));
        GameObject* first = menu("4_Follwer/Scroll FllowerParent/FllowerRow1/None_Fllower1");
        EXPECT_TRUE(first->activeSelf());
        EXPECT_TRUE(menu("4_Follwer/Scroll FllowerParent/FllowerRow1/None_Fllower2")->activeSelf());
        EXPECT_FALSE(menu("4_Follwer/Scroll FllowerParent/FllowerRow1/None_Fllower3")->activeSelf());
        EXPECT_EQ(labelOf(first), "Flame Sprite");
        const size_t followersBefore = home()->listFollowers.size();

        press(first);
        EXPECT_TRUE(first->transform()->find("Select")->gameObject()->activeSelf());
        GameObject* slot = menu("BottomSlot/Type3/Fllower_" + std::to_string(c.slot));
        press(slot);
        EXPECT_EQ(user().charList[static_cast<size_t>(c.hero)].follwerIndex[static_cast<size_t>(c.slot)], "flwr:room-0");
        EXPECT_EQ(user().hasMonster[0]->useCharIndex, c.hero + 1);
        EXPECT_EQ(home()->listFollowers.size(), followersBefore + c.onMap);
        EXPECT_EQ(labelOf(slot), "Flame Sprite");
        EXPECT_EQ(tab->listed, (std::vector<int>{1}));
        EXPECT_EQ(labelOf(first), "Light Sprite");
        EXPECT_FALSE(first->transform()->find("Select")->gameObject()->activeSelf());

        press(slot);  // nothing picked: the slot's follower comes off
        EXPECT_EQ(user().charList[static_cast<size_t>(c.hero)].follwerIndex[static_cast<size_t>(c.slot)], "");
        EXPECT_EQ(user().hasMonster[0]->useCharIndex, 0);
        EXPECT_EQ(home()->listFollowers.size(), followersBefore);
        EXPECT_EQ(labelOf(slot), "");
        EXPECT_EQ(tab->listed, (std::vector<int>{0, 1}));
    }
}

// A follower picked onto a slot that holds one takes the old one off first; touching the picked
// entry again lets it go.
TEST_F(HeroRoom, APickedFollowerReplacesTheSlotsOneAndASecondTouchLetsItGo) {
    addFollowers(2);
    open();
    reopenFollowers();
    auto* tab = menu("4_Follwer")->getComponent<heroes::FollowerTab>();
    GameObject* row = menu("4_Follwer/Scroll FllowerParent/FllowerRow1");
    GameObject* slot = menu("BottomSlot/Type3/Fllower_1");
    press(row->transform()->find("None_Fllower2")->gameObject());
    press(row->transform()->find("None_Fllower2")->gameObject());
    EXPECT_EQ(tab->picked, -1);
    press(slot);
    EXPECT_EQ(user().charList[0].follwerIndex[1], "");

    press(row->transform()->find("None_Fllower1")->gameObject());
    press(slot);
    ASSERT_EQ(user().charList[0].follwerIndex[1], "flwr:room-0");
    const size_t onMap = home()->listFollowers.size();
    press(row->transform()->find("None_Fllower1")->gameObject());  // now the second follower
    press(slot);
    EXPECT_EQ(user().charList[0].follwerIndex[1], "flwr:room-1");
    EXPECT_EQ(user().hasMonster[0]->useCharIndex, 0);
    EXPECT_EQ(user().hasMonster[1]->useCharIndex, 1);
    EXPECT_EQ(home()->listFollowers.size(), onMap);  // one left the map, one joined it
    EXPECT_EQ(tab->listed, (std::vector<int>{0}));
}

// Seven followers fill a second row of the grid, copied from the first.
TEST_F(HeroRoom, MoreThanFiveFollowersFillAFurtherRow) {
    addFollowers(7);
    open();
    reopenFollowers();
    GameObject* second = menu("4_Follwer/Scroll FllowerParent/FllowerRow2");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_LT(second->transform()->localPosition().y, menu("4_Follwer/Scroll FllowerParent/FllowerRow1")->transform()->localPosition().y);
    const bool shown[] = {true, true, false, false, false};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(second->transform()->find("None_Fllower" + std::to_string(k))->gameObject()->activeSelf(), shown[k - 1]) << k;
    press(second->transform()->find("None_Fllower2")->gameObject());
    EXPECT_EQ(menu("4_Follwer")->getComponent<heroes::FollowerTab>()->picked, 6);

    user().hasMonster.resize(3);  // back to one row: the second hides
    reopenFollowers();
    EXPECT_FALSE(second->activeSelf());
}

TEST_F(HeroRoom, TheBackButtonClosesTheRoomShowsTheHubAndLetsTheHeroWalk) {
    open();
    press(room("RoomCharIcon2/Back"));
    EXPECT_EQ(walking(), (std::vector<bool>{true, false}));
    press(room("Lodge/MenuButton/BackButton"));
    EXPECT_FALSE(under("UI Root/CharRoomUI")->activeSelf());
    EXPECT_TRUE(hub->activeSelf());
    EXPECT_EQ(heroes::CharRoomUI::My()->selectedHero, -1);
    EXPECT_EQ(walking(), (std::vector<bool>{true, true}));
}
