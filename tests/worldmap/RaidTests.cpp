// The raid map "RaidMap" and the raid room "Raid Room" on the demo content: the entrances, the
// room's party slots and invite list, and the raid's launch through the stage launch's start
// request. The server is a script; the player state is written by each test.
#include "support/DemoRoad.h"

#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "shell/HandOver.h"
#include "shell/SoundManager.h"
#include "shell/StageSelectMapUI.h"
#include "worldmap/Launch.h"
#include "worldmap/Raid_Mgr.h"
#include "worldmap/RaidInviteParts.h"
#include "worldmap/RaidMapScene.h"
#include "worldmap/RaidRoomScene.h"
#include "worldmap/StageSelect.h"
#include "worldmap/StageSelectPopup.h"

using worldmap::RaidRoomScene;

namespace {

// Drives the raid map and raid room through their own touch handlers in a stepped demo world, then
// reads the outcome back from labels, sprites, active flags and the room's slot array. A test
// writes the player first so that the scene finds it, then loads the scene and steps frames before
// looking. Slots hold zero-based hero list indexes, -1 when empty, while object names count from
// 1. The raid flag and the player are static state, so TearDown() clears them.
constexpr const char* kDialog = "UI Root/PopUpUI/TextPopup21000";

struct Raid : testsupport::DemoRoad {
    void SetUp() override {
        DemoRoad::SetUp();
        // A fatal assertion in the base set-up returns from that function alone, so the failure
        // has to be asked for before the world is used.
        if (HasFatalFailure()) return;
        loop.world().screen() = {1136, 640};
        worldmap::Raid_Mgr::_Instance().setRaid(false);
    }
    void TearDown() override {
        worldmap::Raid_Mgr::_Instance().setRaid(false);
        shell::UserData::userInfo.reset();
        DemoRoad::TearDown();
    }
    // Hero i gets charIndex i + 1, five empty skill slots and 5 action points, of which the launch
    // test later sees one spent. The call replaces the whole UserInfo, so changes such as another
    // lead must come after it.
    void player(int heroes) {
        auto info = shell::UserInfo::Create();
        info->player_name = "Mira";
        info->myTerritoryIndex = "99010002";
        info->charList.resize(static_cast<size_t>(heroes));
        for (int i = 0; i < heroes; ++i) {
            auto& hero = info->charList[static_cast<size_t>(i)];
            hero.charIndex = i + 1;
            hero.actionPoint = 5;
            hero.skillSet = {-1, -1, -1, -1, -1};
        }
        info->hasItem.resize(4);
        info->hasMonster.resize(4);
        info->battlePosition = {1, 0, 0, 0, 0, 0, 0, 0, 0};
        shell::UserData::userInfo = info;
    }
    // The assertions leave just this function when they fail; a caller checks HasFatalFailure()
    // before it uses room(), which dereferences RaidRoomScene::my unchecked.
    void openRoom() {
        ASSERT_TRUE(loop.world().loadSceneNow("Raid Room"));
        loop.step(2);
        ASSERT_TRUE(RaidRoomScene::my);
    }
    RaidRoomScene& room() { return *RaidRoomScene::my; }
    engine::GameObject* at(const std::string& path) {
        auto* t = room().transform()->find(path);
        return t ? t->gameObject() : nullptr;
    }
    std::string label(const std::string& path) { return at(path)->getComponent<engine::ui::Label>()->text(); }
    // Empty text stands for a dialog that is absent or hidden, so one comparison can check that
    // none is up.
    std::string dialog() {
        engine::GameObject* d = under(kDialog);
        return d && d->activeInHierarchy() ? under(std::string(kDialog) + "/Label")->getComponent<engine::ui::Label>()->text() : "";
    }
    engine::GameObject* inviteRow(int i) { return at("UI Root/RaidRoom_UI/Invite_Popup/Scroll View/Grid/Clan_Person" + std::to_string(i)); }
    // The touch comes first because it picks the slot that inviteBtn() fills. Slot is zero-based
    // and the object name is not: invite(0, 1) touches Char2 and puts the hero of row 0 into
    // CharIdx()[1].
    void invite(int row, int slot) {
        room().TouchCharCollider(at("Char" + std::to_string(slot + 1)));
        loop.step();
        inviteRow(row)->getComponent<worldmap::RaidInviteParts>()->inviteBtn();
        loop.step();
    }
    std::string icon(int slot) { return "UI Root/RaidRoom_UI/CharInfoIcon1100/CharIcon" + std::to_string(slot + 1); }
};

TEST_F(Raid, OnlyTheFirstEntranceOpens) {
    player(1);
    ASSERT_TRUE(loop.world().loadSceneNow("RaidMap"));
    loop.step(2);
    engine::GameObject* hud = under("UI Root/StageSelectMapUI");
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_FALSE(under("UI Root/StageSelectMapUI/right")->activeSelf());
    ASSERT_TRUE(shell::SoundManager::my);
    EXPECT_EQ(shell::SoundManager::my->curBgmName.substr(0, 5), "Epic_");
    auto* map = engine::GameObject::find("RaidMap")->getComponent<worldmap::RaidMapScene>();
    auto* colliders = engine::GameObject::find("RaidMap")->transform()->find("Raids/Collider");
    map->touchObject(colliders->find("2")->gameObject());
    EXPECT_EQ(dialog(), "입장하실 수 없습니다.");
    // Hidden by hand so that the empty text at the end shows the first entrance raised no message
    // of its own.
    under(kDialog)->setActive(false);
    map->touchObject(colliders->find("1")->gameObject());
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "Raid Room"; }, 600));
    EXPECT_EQ(dialog(), "");
}

TEST_F(Raid, TheRoomSeatsTheLeadAndListsTheOthers) {
    // The header counts the heroes other than the lead out of 30, so 5 heroes give (4/30);
    // scrolling starts with the fourth of those rows.
    struct Case {
        int heroes;
        std::string header;
        bool scrolls;
    };
    for (const Case& c : std::vector<Case>{{1, "(0/30)", false}, {4, "(3/30)", false}, {5, "(4/30)", true}}) {
        SCOPED_TRACE(c.heroes);
        player(c.heroes);
        // With the last hero as lead, the others keep the list indexes 0 to heroes - 2, which is
        // why raidInfo()[i] can be compared with i below.
        shell::UserData::userInfo->leadCharIndex = c.heroes - 1;
        openRoom();
        if (HasFatalFailure()) return;
        EXPECT_EQ(room().CharIdx()[0], c.heroes - 1);
        EXPECT_EQ(label(icon(0) + "/ID_Label"), "Mira");
        // The varying digit follows the lead's charIndex, here equal to the hero count: 4 heroes
        // give 17090401.
        EXPECT_EQ(at(icon(0) + "/Icon/Char")->getComponent<engine::ui::Sprite>()->spriteName(), "17090" + std::to_string(c.heroes) + "01");
        EXPECT_FALSE(at(icon(0) + "/Icon/Raid_Label01")->activeSelf());
        EXPECT_TRUE(at(icon(1) + "/Icon/Raid_Label01")->activeSelf());
        EXPECT_TRUE(at("BattlePos/StartPos/My/1/3")->activeSelf());
        ASSERT_EQ(room().raidInfo().size(), static_cast<size_t>(c.heroes - 1));
        // The lead is left out; the others in list order.
        for (size_t i = 0; i < room().raidInfo().size(); ++i) EXPECT_EQ(room().raidInfo()[i].CharListIdx(), static_cast<int>(i));
        at("UI Root/RaidRoom_UI/Invite_Popup")->setActive(true);
        loop.step();
        EXPECT_EQ(label("UI Root/RaidRoom_UI/Invite_Popup/Raid_Label03/Label"), c.header);
        EXPECT_EQ(at("UI Root/RaidRoom_UI/Invite_Popup/Scroll View/Grid")->transform()->childCount(), c.heroes - 1);
        EXPECT_EQ(at("UI Root/RaidRoom_UI/Invite_Popup/Scroll View")->getComponent<engine::ui::ScrollView>()->enabled(), c.scrolls);
    }
}

TEST_F(Raid, InvitingIntoAnOccupiedSlotReplacesAndCancelEmptiesTheLowestSlot) {
    player(4);
    openRoom();
    if (HasFatalFailure()) return;
    invite(0, 1);  // hero 1 into slot 2
    EXPECT_EQ(room().CharIdx()[1], 1);
    EXPECT_EQ(label(icon(1) + "/ID_Label"), RaidRoomScene::placeholderName(0));
    invite(1, 1);  // hero 2 into slot 2: hero 1 leaves
    EXPECT_EQ(room().CharIdx()[1], 2);
    at("UI Root/RaidRoom_UI/Invite_Popup")->setActive(true);
    loop.step();
    EXPECT_TRUE(inviteRow(0)->transform()->find("Button/InviteButton")->gameObject()->activeSelf());
    EXPECT_TRUE(inviteRow(1)->transform()->find("Button/CancelButton")->gameObject()->activeSelf());
    // Skill icon 8 belongs to slot 4; hero 2 there too, then cancelled from slot 2 first.
    room().TouchSkillBtn(at("UI Root/RaidRoom_UI/SkillInfoIcon1300/SkillIcon8/Skill"));
    EXPECT_EQ(room()._nSelectIdx, 3);
    // No collider is touched here: the skill icon has already selected index 3, so the same hero
    // ends up in two slots.
    inviteRow(1)->getComponent<worldmap::RaidInviteParts>()->inviteBtn();
    EXPECT_EQ(room().CharIdx()[3], 2);
    // Hero 2 sits at indexes 1 and 3; one cancel clears the lower one and leaves the other.
    inviteRow(1)->getComponent<worldmap::RaidInviteParts>()->cancelBtn();
    EXPECT_EQ(room().CharIdx()[1], -1);
    EXPECT_EQ(room().CharIdx()[3], 2);
    EXPECT_TRUE(at(icon(1) + "/Icon/Raid_Label01")->activeSelf());
    EXPECT_FALSE(at("UI Root/RaidRoom_UI/Invite_Popup")->activeSelf());
}

// Ten heroes leave nine rows once the lead is taken out. The names wrap by i % 7, so rows 7 and 8
// repeat names 0 and 1.
TEST_F(Raid, NineHeroesShareTheSevenPlaceholderNames) {
    player(10);
    openRoom();
    if (HasFatalFailure()) return;
    ASSERT_EQ(room().raidInfo().size(), 9u);
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(room().raidInfo()[i].Name(), RaidRoomScene::_strTmpName[i % 7]) << i;
}

TEST_F(Raid, TheStartLaunchesTheRaidStageAsARaidBattle) {
    player(2);
    replies["user/morvane/stage/start/"] = R"({"stageRoundRate":[10,20]})";
    openRoom();
    if (HasFatalFailure()) return;
    // Drops the requests recorded while the room opened, so the exact comparison below sees the
    // start request alone.
    asked.clear();
    ASSERT_TRUE(room().RaidStartBtn());
    EXPECT_EQ(asked, (std::vector<std::string>{"user/morvane/stage/start/ k_idx=12010001 d_idx=12011005 s_idx=111100"}));
    const worldmap::Launch& launch = worldmap::StageSelect::lastLaunch();
    EXPECT_EQ(launch.stageName, "111100");
    EXPECT_EQ(launch.rounds, (std::vector<std::string>{"1110011", "51100191"}));
    EXPECT_EQ(launch.stageType, worldmap::Launch::kBoss);
    EXPECT_TRUE(launch.raid);
    EXPECT_TRUE(worldmap::Raid_Mgr::_Instance().Raid());
    EXPECT_EQ(worldmap::StageSelectPopup::TempMapForm(),
              (std::map<std::string, std::string>{{"k_idx", "12010001"}, {"d_idx", "12011005"}, {"s_idx", "111100"}}));
    EXPECT_EQ(shell::UserData::userInfo->charList[0].actionPoint, 4);
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "runViewScene"; }, 600));
}

}  // namespace
