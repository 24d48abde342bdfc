// The first-play chain on the demo content with the local server: a new account enters the chain
// from the tutorial table and plays the hero-room lessons with an input script; restarts resume
// after the last recorded step; the inventory step's waits; the chain's end.
#include "support/HomeDemo.h"
#include "support/ScriptPlay.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "heroes/CharRoomUI.h"
#include "shell/LevelLoader.h"
#include "shell/Lodge.h"
#include "shell/Monster.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "tutorials/CharRoomTutorialControll.h"
#include "tutorials/TutorialManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using engine::GameObject;
using tutorials::CharRoomTutorialControll;

namespace {

constexpr const char* kHub = "GameScene/UI Root/MainUI/Sprite/Bottom_Ui/Bottom/ButtonE/ButtonE";
constexpr const char* kLodge = "GameScene/UI Root/CharRoomUI/Lodge/";

struct FirstPlayChain : tests::HomeDemo {
    // A new account signs in; the chain's ids stay unrecorded, so the hub's and the hero window's
    // badges register when they first show.
    void SetUp() override { signIn(); }
    void TearDown() override {
        CharRoomTutorialControll::isCharRoomTutorial = false;
        CharRoomTutorialControll::my = {};
        heroes::CharRoomUI::my = {};
        shell::Lodge::my = {};
        HomeDemo::TearDown();
    }
    shell::UserInfo& user() { return *shell::UserData::userInfo; }
    // Everything before the chain recorded, and `steps` of it; the manager picks the chain, whose
    // scene is loaded as the start-up's hand-over would.
    void enterChain(const std::vector<std::string>& steps) {
        user().tutorialListInfo = {"30000", "60000", "90000", "110000", "120000", "130000"};
        for (const auto& s : steps) user().tutorialListInfo.push_back(s);
        ASSERT_EQ(tutorials::TutorialManager::My()->goToTutorial(), "TutorialFirstPlay");
        shell::LevelLoader::My()->LoadLevel("TutorialFirstPlay");
        ASSERT_TRUE(loop.stepUntil([] { return static_cast<bool>(CharRoomTutorialControll::my); }, 200));
        ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 600));
        ASSERT_TRUE(loop.stepUntil([&] { return !chain().curTutorialStep.empty(); }, 60));
    }
    CharRoomTutorialControll& chain() { return *CharRoomTutorialControll::my; }
    // The text of the chain's current box; "" without one.
    std::string box() {
        GameObject* go = chain().tempGO.get();
        auto* t = go && go->activeInHierarchy() ? go->transform()->find("Label") : nullptr;
        return t ? t->gameObject()->getComponent<engine::ui::Label>()->text() : "";
    }
    bool recorded(const std::string& id) {
        const auto& list = user().tutorialListInfo;
        return std::find(list.begin(), list.end(), id) != list.end();
    }
    bool shown(const std::string& path) {
        GameObject* go = under(path);
        return go && go->activeInHierarchy();
    }
    // The guide arrow beside `target` (under the same parent), shown.
    bool arrowBeside(const std::string& target) {
        GameObject* go = under(target);
        auto* arrow = go ? go->transform()->parent()->find("TutorialGuide") : nullptr;
        return arrow && arrow->gameObject()->activeSelf();
    }
    void play(const std::string& text) { ASSERT_TRUE(testsupport::playScript(loop, text)); }
    void giveFollower() {
        user().hasMonster.push_back(std::make_shared<shell::Monster>(99050001, "flwr:chain-0", 0.0f, 0));
    }
};

}  // namespace

// A new account: the formation keeps the second hero alone, the first box shows 1 s after the
// step starts, and the script plays the followers lesson to its record and the next step's box.
TEST_F(FirstPlayChain, ANewAccountPlaysTheFollowersLessonToItsRecord) {
    giveFollower();
    enterChain({});
    if (HasFatalFailure()) return;
    EXPECT_TRUE(CharRoomTutorialControll::isCharRoomTutorial);
    EXPECT_EQ(user().battlePosition[1], 0);
    EXPECT_EQ(user().battlePosition[2], 0);
    EXPECT_EQ(user().battlePosition[4], 0);
    EXPECT_EQ(user().battlePosition[6], 2);
    EXPECT_EQ(chain().curTutorialStep, "151000");
    ASSERT_TRUE(loop.stepUntil([&] { return !box().empty(); }, 120));
    EXPECT_EQ(box(), "Your heroes are waiting. Shall we look after them first?");

    play("wait 40\ntap 568,250\nwait 40\ntap 568,250\nwait 70\n");
    EXPECT_TRUE(arrowBeside("UI Root/MainUI/Sprite/Bottom_Ui/Bottom/ButtonE/ButtonE/Tutorial_IconLock"));
    play(std::string("tap ") + kHub + "\nwait 100\n");
    EXPECT_EQ(box(), "This is the followers tab of your second hero.");
    EXPECT_EQ(shell::UserData::userInfo->charList.size(), 2u);
    EXPECT_FALSE(shown("UI Root/CharRoomUI/Lodge/ON_Button_D/Tutorial_IconLock"));
    auto* scroll = under("UI Root/CharRoomUI/Lodge/Lodge_Menu/4_Follwer/Serve_Fllower/Scroll View")
                       ->getComponent<engine::ui::ScrollView>();
    EXPECT_FALSE(scroll->scrollEnabled());
    play("tap 568,250\nwait 40\ntap 568,250\nwait 40\ntap 568,250\nwait 10\n");
    EXPECT_TRUE(arrowBeside("UI Root/CharRoomUI/Lodge/Lodge_Menu/4_Follwer/Scroll FllowerParent/FllowerRow1/None_Fllower1/Select"));
    play(std::string("tap ") + kLodge + "Lodge_Menu/4_Follwer/Scroll FllowerParent/FllowerRow1/None_Fllower1\nwait 5\n");
    EXPECT_FALSE(recorded("151000"));
    play(std::string("tap ") + kLodge + "Lodge_Menu/BottomSlot/Type3/Fllower_0\nwait 5\n");
    EXPECT_TRUE(recorded("151000"));
    EXPECT_FALSE(chain().isStart);
    EXPECT_EQ(chain().curTutorialStep, "151500");
    EXPECT_EQ(box(), "The follower now serves your hero.");
}

// A restart with 153300 recorded waits for the hub, opens the room on the skills tab with the
// hub's and the first three tabs' badges hidden, and shows row 3 of the skills sheet.
TEST_F(FirstPlayChain, ARestartAfterTheSkillSlotOpensTheSkillsTabAndShowsTheStatRow) {
    enterChain({"151000", "151500", "152000", "152500", "153000", "153300"});
    if (HasFatalFailure()) return;
    ASSERT_TRUE(loop.stepUntil([&] { return !box().empty(); }, 300));
    EXPECT_EQ(chain().curTutorialStep, "153600");
    EXPECT_EQ(box(), "Now let us raise a stat.");
    EXPECT_TRUE(shown("UI Root/CharRoomUI"));
    EXPECT_TRUE(shown("UI Root/CharRoomUI/Lodge/Lodge_Menu/3_Skill"));
    EXPECT_FALSE(shown("UI Root/CharRoomUI/Lodge/Lodge_Menu/4_Follwer"));
    for (const char* hidden : {"UI Root/MainUI/Sprite/Bottom_Ui/Bottom/ButtonE/ButtonE/Tutorial_IconLock",
                               "UI Root/MainUI/Sprite/ConQuest/Tutorial_IconLock", "UI Root/CharRoomUI/Lodge/ON_Button_D/Tutorial_IconLock",
                               "UI Root/CharRoomUI/Lodge/ON_Button_A/Tutorial_IconLock",
                               "UI Root/CharRoomUI/Lodge/ON_Button_C/Tutorial_IconLock"})
        EXPECT_FALSE(under(hidden)->activeSelf()) << hidden;
    for (const char* locked : {"UI Root/CharRoomUI/Lodge/ON_Button_B/Tutorial_IconLock", "UI Root/CharRoomUI/Lodge/ON_Button_E/Tutorial_IconLock"})
        EXPECT_TRUE(under(locked)->activeSelf()) << locked;
}

// The inventory step: its item arrow waits on the entry's "Select" and not on the entry's report,
// and while it waits for "ItemSlot2" other reports change nothing.
TEST_F(FirstPlayChain, TheInventoryStepWaitsOnTheSelectionAndOnlyOnTheSlotsReport) {
    enterChain({"151000", "151500"});
    if (HasFatalFailure()) return;
    ASSERT_TRUE(loop.stepUntil([&] { return !box().empty(); }, 300));
    EXPECT_EQ(chain().curTutorialStep, "152000");
    play(std::string("wait 40\ntap 568,250\nwait 10\ntap ") + kHub + "\nwait 130\ntap " + kLodge + "ON_Button_A\nwait 10\n");
    ASSERT_TRUE(shown("UI Root/CharRoomUI/Lodge/Lodge_Menu/1_Inventory"));
    play("wait 40\ntap 568,250\nwait 40\ntap 568,250\nwait 40\ntap 568,250\nwait 10\n");
    const std::string select = "UI Root/CharRoomUI/Lodge/Lodge_Menu/1_Inventory/Scroll ItemParent/itemRow1/None_Fllower1/Select";
    ASSERT_TRUE(arrowBeside(select));
    chain().buttonTouch("None_Fllower1");
    loop.step(5);
    EXPECT_TRUE(arrowBeside(select));
    EXPECT_FALSE(arrowBeside("UI Root/CharRoomUI/Lodge/Lodge_Menu/1_Inventory/ItemSlot2/StarBox"));
    under(select)->setActive(true);  // the first item picked
    loop.step(2);
    ASSERT_TRUE(arrowBeside("UI Root/CharRoomUI/Lodge/Lodge_Menu/1_Inventory/ItemSlot2/StarBox"));
    for (const char* other : {"Fllower_0", "BackButton", "None_Fllower1"}) {
        chain().buttonTouch(other);
        loop.step(2);
    }
    EXPECT_FALSE(recorded("152000"));
    play(std::string("tap ") + kLodge + "Lodge_Menu/1_Inventory/ItemSlot2\nwait 3\n");
    EXPECT_TRUE(recorded("152000"));
    EXPECT_EQ(chain().curTutorialStep, "152500");
    EXPECT_EQ(user().battlePosition[7], 1);
}

// Step 154300 on a restart: the room opens on the formation tab; the third hero's "Back" answers
// under its temporary name only while the step waits for it; formation cell 8 then holds hero 3.
TEST_F(FirstPlayChain, TheThirdHerosIconReportsUnderItsTemporaryNameOnlyWhileAwaited) {
    user().charList.push_back(user().charList[1]);  // the hero the first clear of 111002 brings
    user().charList.back().charIndex = 3;
    enterChain({"151000", "151500", "152000", "152500", "153000", "153300", "153600", "153900", "154000"});
    if (HasFatalFailure()) return;
    const std::string icon = "UI Root/CharRoomUI/RoomCharIcon3/";
    ASSERT_TRUE(loop.stepUntil([&] { return under(icon + "TempTutorialButton1543002") != nullptr; }, 300));
    EXPECT_EQ(under(icon + "Back"), nullptr);
    EXPECT_TRUE(shown("UI Root/CharRoomUI/Lodge/Lodge_Menu/5_BPosition"));
    EXPECT_TRUE(arrowBeside(icon + "TempTutorialButton1543002"));
    play(std::string("tap GameScene/") + icon + "TempTutorialButton1543002\nwait 2\n");
    ASSERT_NE(under(icon + "Back"), nullptr);
    EXPECT_EQ(under(icon + "TempTutorialButton1543002"), nullptr);
    EXPECT_TRUE(arrowBeside("UI Root/CharRoomUI/Lodge/Lodge_Menu/5_BPosition/Icon8/back8/TutorialTarget154301"));
    play(std::string("tap ") + kLodge + "Lodge_Menu/5_BPosition/Icon8/back8\nwait 2\n");
    EXPECT_TRUE(recorded("154300"));
    EXPECT_EQ(user().battlePosition[8], 3);
    EXPECT_EQ(chain().curTutorialStep, "154600");
}

// The last step's stage run ends the chain when the home scene is back: its flag is off, 150000 is
// recorded and 154600 is not, and the options badges are hidden by name, the battle HUD's one
// included though it never registered (its screen never opened).
TEST_F(FirstPlayChain, TheLastStageRunEndsTheChainAndHidesTheOptionsBadgesByName) {
    enterChain({"151000", "151500", "152000", "152500", "153000", "153300", "153600", "153900", "154000", "154300"});
    if (HasFatalFailure()) return;
    ASSERT_TRUE(loop.stepUntil([&] { return !box().empty(); }, 300));
    EXPECT_EQ(box(), "Your third hero has joined. Let us fight together.");
    ASSERT_EQ(tutorials::TutorialManager::My()->tutorialLockIconDic.count("Option"), 0u);
    play("wait 40\ntap 568,250\nwait 40\ntap 568,250\nwait 5\n");
    play(std::string("tap ") + kLodge + "MenuButton/BackButton\nwait 5\n");
    // The world map's side of the run, reported as its buttons would.
    chain().buttonTouch("ConQuest");
    shell::LevelLoader::My()->LoadLevel("World Map_Re");
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "World Map_Re"; }, 120));
    loop.step(10);
    EXPECT_EQ(chain().nextButtonName, "1");
    for (const char* button : {"1", "Button_Story111004", "ButtonStart"}) {
        chain().buttonTouch(button);
        loop.step(2);
    }
    EXPECT_TRUE(CharRoomTutorialControll::isCharRoomTutorial);
    shell::LevelLoader::My()->LoadLevel("11010002");
    ASSERT_TRUE(loop.stepUntil([&] { return recorded("150000"); }, 120));
    EXPECT_FALSE(CharRoomTutorialControll::isCharRoomTutorial);
    EXPECT_EQ(chain().nextButtonName, "");
    EXPECT_FALSE(recorded("154600"));
    loop.step(5);
    EXPECT_FALSE(under("UI Root/MainUI/Sprite/OptionL/Tutorial_IconLock")->activeSelf());
}
