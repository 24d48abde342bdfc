// The hub on the demo content in the game loop: shown by the home scene with the player's labels
// and the open event's countdown, the review reward played by leaving the app twice, and the lock
// badges on its buttons after the first-play chain, one of them touched; the plunder search and
// an accepted plunder fought to its victory.
#include "support/DemoRoad.h"
#include "battle/BattleHudLink.h"
#include "battle/CharUnit.h"
#include "battle/StatParticipant.h"
#include "shell/Item.h"
#include "engine/World.h"
#include "support/ScriptPlay.h"
#include "engine/ui/Label.h"
#include "shell/LevelLoader.h"
#include "tutorials/TutorialManager.h"

#include <algorithm>
#include <filesystem>

namespace {

struct HubLoop : testsupport::DemoRoad {
    void play(const std::string& text, int maxFrames = 60 * 30) { ASSERT_TRUE(testsupport::playScript(loop, text, maxFrames)); }
    std::string text(const std::string& path) { return under(path)->getComponent<engine::ui::Label>()->text(); }
    // A screenshot the script took, copied beside the build for a look at it.
    bool kept(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(MORVANE_BINARY_DIR) / "shots";
        std::filesystem::create_directories(dir);
        std::error_code ec;
        std::filesystem::copy_file(loop.storageDir() / name, dir / name, std::filesystem::copy_options::overwrite_existing, ec);
        return !ec;
    }
    // A player past the plunder tutorial with gold for a plunder.
    shell::UserInfo& plunderer() {
        loop.world().screen() = {1136, 640};
        auto& user = *shell::UserData::userInfo;
        user.myTerritoryIndex = "99010001";
        user.player_name = "Mira";
        user.tutorialListInfo = {"30000", "60000", "90000", "110000", "150000", "210000", "33000", "36000"};
        user.resourcesSet(shell::ResourcesName::gold, 2500);
        tutorials::TutorialManager::My()->curTutorialName = tutorials::TutorialManager::kEnd;
        return user;
    }
    void home() {
        shell::LevelLoader::My()->LoadLevel("11010002");
        ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 20));
        loop.step(10);
    }
    // From the hub to the search's target, both ranking requests failing ("통신 실패" twice).
    static constexpr const char* kToTheTarget =
        "tap GameScene/UI Root/MainUI/Sprite/Button_Plunder\n"
        "waitscene OM_Plunder_AA 30\n"
        "waitfor GameScene/UI Root/PopUpUI/TextPopup21000/TextPopupButton3 20\n"
        "tap GameScene/UI Root/PopUpUI/TextPopup21000/TextPopupButton3\n"
        "wait 30\n"
        "waitfor GameScene/UI Root/PopUpUI/TextPopup21000/TextPopupButton3 20\n"
        "tap GameScene/UI Root/PopUpUI/TextPopup21000/TextPopupButton3\n"
        "waitfor OM_Plunder_AA/UI Root/PlunderInfo/Plunder 30\n";
    bool sent(const std::string& line) { return std::find(asked.begin(), asked.end(), line) != asked.end(); }
};

}  // namespace

TEST_F(HubLoop, TheHomeShowsTheHubAndTwoReturnsGrantTheReviewRewardThroughTheServer) {
    auto& user = *shell::UserData::userInfo;
    user.myTerritoryIndex = "99010001";
    user.player_name = "Mira";
    user.fameRatings = 42;
    user.tutorialListInfo = {"36000"};
    user.resourcesSet(shell::ResourcesName::diamond, 1);
    tutorials::TutorialManager::My()->curTutorialName = tutorials::TutorialManager::kEnd;  // every tutorial done
    shell::LevelLoader::My()->LoadLevel("11010002");
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 20));
    loop.step(10);
    ASSERT_TRUE(under("UI Root/MainUI")->activeSelf());
    EXPECT_EQ(text("UI Root/MainUI/Sprite/User_Info/Anchor_TopLeft/UserInfo/NickName"), "Mira");
    EXPECT_EQ(text("UI Root/MainUI/Sprite/User_Info/Anchor_TopLeft/UserInfo/Fame"), "42");
    // The demo's first event is open around the demo date; its countdown reads hours and minutes.
    ASSERT_TRUE(under("UI Root/MainUI/Sprite/temp/Button_EventGacha")->activeSelf());
    EXPECT_EQ(text("UI Root/MainUI/Sprite/temp/Button_EventGacha/Time").size(), 5u);

    asked.clear();
    play("pause\nwait 2s\nresume\n");
    EXPECT_FALSE(user.isReview);
    EXPECT_TRUE(asked.empty());
    play("pause\nwait 1s\nresume\n");
    EXPECT_TRUE(sent("user/charge/package honor=0 diamond=10 gold=0")) << ::testing::PrintToString(asked);
    EXPECT_TRUE(sent("user/tutorial/update/ index=159999")) << ::testing::PrintToString(asked);
    EXPECT_EQ(user.resourcesGet(shell::ResourcesName::diamond), 11);
    EXPECT_TRUE(user.isReview);
    EXPECT_EQ(text("UI Root/PopUpUI/TextPopup21000/Label"), "참여해 주셔서 감사합니다!!");
    asked.clear();
    play("pause\nwait 6s\nresume\n");
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(user.resourcesGet(shell::ResourcesName::diamond), 11);
}

// With the first-play chain recorded (150000) and the shop overlay not yet, the home HUD shows its
// badges: "ButtonE", "ConQuest" and "OptionL" are open, every other badged button is locked. A tap
// on the locked gold mine says it is not ready yet; OK closes the dialog.
TEST_F(HubLoop, TheHubsLockBadgesAndATouchOnALockedButton) {
    loop.world().screen() = {1136, 640};
    auto& user = *shell::UserData::userInfo;
    user.myTerritoryIndex = "99010001";
    user.tutorialListInfo = {"30000", "60000", "90000", "110000", "150000"};
    ASSERT_TRUE(tutorials::TutorialManager::My()->IsTutorial());
    shell::LevelLoader::My()->LoadLevel("11010002");
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 20));
    loop.step(10);
    ASSERT_TRUE(under("UI Root/MainUI")->activeSelf());
    const std::string hub = "UI Root/MainUI/Sprite/";
    const std::pair<const char*, bool> badges[] = {
        {"Bottom_Ui/Bottom/ButtonE/ButtonE", false}, {"ConQuest", false},         {"OptionL", false},
        {"Bottom_Ui/Bottom/ButtonA/ButtonA", true},  {"Bottom_Ui/Bottom/ButtonB/ButtonB", true},
        {"Bottom_Ui/Bottom/ButtonC/ButtonC", true},  {"Bottom_Ui/Bottom/ButtonD/ButtonD", true},
        {"temp/Button_Mail", true},                  {"temp/Button_Defence", true}, {"Button_Plunder", true},
        {"Button_VIP", true},                        {"Button_Quest", true},       {"Button_Record", true},
        {"Button_Guild", true},                      {"Button_Boss", true},        {"Button_Charge", true},
        {"User_Info", true},
    };
    auto* manager = tutorials::TutorialManager::My();
    for (auto [button, locked] : badges) {
        engine::GameObject* badge = under(hub + button + "/Tutorial_IconLock");
        ASSERT_NE(badge, nullptr) << button;
        EXPECT_EQ(badge->activeSelf(), locked) << button;
        const std::string name = std::filesystem::path(button).filename().string();
        EXPECT_EQ(manager->tutorialLockIconDic.count(name), locked ? 1u : 0u) << button;
    }
    // The hub has started the shop overlay (its first text comes after 1 s); it is put away here so
    // that the tap reaches the locked button.
    ASSERT_TRUE(under("UI Root/RN_UI/Tuto_Store")->activeSelf());
    under("UI Root/RN_UI/Tuto_Store")->setActive(false);
    const std::string popup = "UI Root/PopUpUI/TextPopup21000";
    play("screenshot hub-badges.png\n"
         "tap GameScene/UI Root/MainUI/Sprite/Bottom_Ui/Bottom/ButtonB/ButtonB\n"
         "wait 10\n"
         "screenshot hub-badge-touch.png\n");
    EXPECT_TRUE(kept("hub-badges.png"));
    EXPECT_TRUE(kept("hub-badge-touch.png"));
    ASSERT_TRUE(under(popup)->activeSelf());
    EXPECT_EQ(text(popup + "/Label"), "준비중입니다.");
    EXPECT_EQ(scene(), "11010002");  // the locked button did not open the gold mine
    play("tap GameScene/" + popup + "/TextPopupButton3\nwait 10\n");
    EXPECT_FALSE(under(popup)->activeSelf());
    EXPECT_TRUE(under(hub + "Bottom_Ui/Bottom/ButtonB/ButtonB/Tutorial_IconLock")->activeSelf());
}

// With the plunder tutorial recorded the hub's plunder button opens the search, which finds a demo
// defender and flies to its castle; the target's block names it. The ranking service is not set:
// both its requests fail with "통신 실패" and the staging goes on.
TEST_F(HubLoop, ThePlunderButtonOpensTheSearchWhichFindsADemoDefender) {
    plunderer();
    home();
    play(std::string(kToTheTarget) +
         "waitfor OM_Plunder_AA/UI Root/Pillage/reSearch 10\n"
         "wait 30\n"
         "screenshot plunder-target.png 1/2\n");
    EXPECT_TRUE(kept("plunder-target.png"));
    auto* nick = engine::GameObject::find("OM_Plunder_AA")->transform()->find("UI Root/PlunderInfo/InfoBack/NickLabel");
    ASSERT_NE(nick, nullptr);
    const std::string shown = nick->gameObject()->getComponent<engine::ui::Label>()->text();
    EXPECT_TRUE(shown == "Grimhold" || shown == "Ashen Vale" || shown == "Ironwatch") << shown;
    EXPECT_EQ(text("UI Root/PopUpUI/TextPopup21000/Label"), "통신 실패");
    // Back home from the target.
    play("tap OM_Plunder_AA/UI Root/back\nwaitscene 11010002 30\n");
}

// The accepted plunder start loads the defender's plunder map: the player's two heroes fight the
// defender's heroes and tower there, win the plunder victory, open its box and go home.
TEST_F(HubLoop, AnAcceptedPlunderFightsTheDefenceToTheVictoryBoxAndHome) {
    auto& user = plunderer();
    user.resourcesSet(shell::ResourcesName::plunderTicket, 3);
    // Two seasoned heroes with the sword and the plate in the first two cells.
    if (!shell::UserData::userSaveData)
        shell::UserData::userSaveData = std::make_shared<shell::UserSaveData>("u", "i", "p", "t");
    auto& record = *shell::UserData::userSaveData;
    user.charList.clear();
    user.hasItem = {std::make_shared<shell::Item>(99021003, 0.0f, 1), std::make_shared<shell::Item>(99031003, 0.0f, 1),
                    std::make_shared<shell::Item>(99021003, 0.0f, 2), std::make_shared<shell::Item>(99031003, 0.0f, 2),
                    nullptr, nullptr};  // room for the plunder's box
    user.hasMonster = {nullptr, nullptr};
    for (int h = 1; h <= 2; ++h) {
        shell::Char hero;
        hero.charIndex = h;
        hero.level = 30;
        hero.skillSet = {-1, -1, -1, -1, -1};
        for (int slot = 0; slot < 2; ++slot) {
            const std::string key = "item:" + std::to_string(h) + ":" + std::to_string(slot);
            hero.itemEquip[static_cast<size_t>(slot)] = key;
            record.invenItemIndexDic[key] = (h - 1) * 2 + slot;
        }
        user.charList.push_back(hero);
    }
    user.battlePosition = {1, 2, 0, 0, 0, 0, 0, 0, 0};
    home();
    const std::string result = "GameScene/UI Root/BattleUI/BattleResult5100/PillageVictory";
    // The search; the ranking service's failures are told as often as they come.
    play("tap GameScene/UI Root/MainUI/Sprite/Button_Plunder\nwaitscene OM_Plunder_AA 30\n");
    const std::string failure = "GameScene/UI Root/PopUpUI/TextPopup21000/TextPopupButton3";
    ASSERT_TRUE(loop.stepUntil([&] {
        if (engine::GameObject* ok = engine::GameObject::find(failure); ok && ok->activeInHierarchy())
            play("tap " + failure + "\nwait 10\n");
        engine::GameObject* start = engine::GameObject::find("OM_Plunder_AA/UI Root/PlunderInfo/Plunder");
        return start && start->activeInHierarchy();
    }, 60 * 40));
    play("wait 30\n"
         "tap OM_Plunder_AA/UI Root/PlunderInfo/Plunder\n"
         "waitscene PlunderMap_001 30\n"
         "wait 2s\n",
         60 * 90);
    // The defence stands before the first blows: the defender's heroes on the enemy cells, its
    // tower on mount 41, the round label of a one-round battle and a ten-minute timer.
    EXPECT_NE(battle::CharUnit::getCharUnit("E0"), nullptr);
    EXPECT_NE(engine::GameObject::find("castleweapon41"), nullptr);
    EXPECT_EQ(text("UI Root/BattleUI/TimerBar1200/RoundLabel"), "1/1");
    EXPECT_FLOAT_EQ(battle::BattleHudLink::current()->maxTime(), 600.0f);
    play("wait 4s\nscreenshot plunder-fight.png 1/2\n", 60 * 30);
    EXPECT_TRUE(kept("plunder-fight.png"));
    // The victory, its box opened by a touch (4.5 s later) and ready for the way home at 5 s.
    play("waitfor " + result + " 240\n"
         "wait 4s\n"
         "tap 568,320\n"
         "wait 6s\n"
         "screenshot plunder-victory.png 1/2\n",
         60 * 300);
    EXPECT_TRUE(kept("plunder-victory.png"));
    // A plunder books nothing: no result goes to the server.
    EXPECT_TRUE(std::none_of(asked.begin(), asked.end(), [](const std::string& l) { return l.find("/result/") != std::string::npos; }))
        << ::testing::PrintToString(asked);
    play("tap 568,320\nwaitscene 11010002 30\n", 60 * 60);
}
