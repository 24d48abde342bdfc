// The game load's loaders against a scripted local server, and the game load's frames on the demo.
#include "SheetFixture.h"

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "shell/Dominion.h"
#include "shell/GameLoader.h"
#include "shell/Item.h"
#include "shell/Login_Mgr.h"
#include "shell/Monster.h"
#include "shell/MorVane.h"
#include "shell/ServerLink.h"
#include "shell/Stage.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;
using shell::ServerLink;
using shell::UserData;

namespace {

// The account key. The scripted login hands it out, and the reply table uses it in the paths that
// end with the key.
const std::string K = ServerLink::kUserKey;
std::map<std::string, std::string> g_replies;  // path to reply
// Requests in the order they were made, so that tests can check which loaders ran and what they
// sent.
std::vector<std::string> g_asked;

// Plays the server. It logs the path followed by the form as " key=value" pairs, then looks the
// reply up by path alone. A path without an entry gets an empty reply, which the loaders treat as
// a failure; tests use this to break the chain at a chosen place.
std::string scripted(const std::string& path, ServerLink::Method, const ServerLink::Form& form) {
    std::string line = path;
    for (auto& [k, v] : form) line += " " + k + "=" + v;
    g_asked.push_back(line);
    auto it = g_replies.find(path);
    return it == g_replies.end() ? "" : it->second;
}
std::string scriptedLogin(const std::string&, const std::string&) { return K; }

// A complete, valid record that tests copy and then damage in one place. Battle positions count
// heroes from 0 with -1 for an empty place, the deck list is deliberately short, and null stands
// in two fields where the loader has to accept it.
Json userRecord() {
    return Json::parse(R"({"nickname":"Mira","territoryLevel":1,"gold":10,"honor":2,"diamond":1,"statePoint":3,
        "skillPoint":4,"plunderTicket":5,"buildPoint":6,"potion":7,"isReview":false,"castleGateHp":100,
        "selectedHero":0,"accumulatedAmount":0,"battlePosition":[2,-1,0,-1,-1,-1,-1,-1,1],
        "battlePositionLevel":[1,1,1,1,1,1,1,1,1],"defencePosision":[-1,3],"fameRatings":0,"mineLevel":1,
        "fieldLevel":1,"rampartLevel":1,"castleGateLevel":1,"plunderCount":0,"territoryUpgradeTime":null,
        "tutorialInfos":[30000],"achievementRewardsHistory":[],"limitedItemHistory":null,"presentGachaHistory":[],
        "obtainMedal":[],"itemInvBuyCount":2,"followerInvBuyCount":0})");
}

// Hero indices count from 0 here. The followers are either a list of keys or null for a hero who
// wears none.
Json hero(int index, int level, Json followers) {
    Json h = Json::parse(R"({"level":1,"exp":0,"actingPower":5,"actingPowerChargeTime":null,"equipSkill":null,
        "equipItemInfo":null,"addedStat":null,"retentionSkillList":null})");
    h["index"] = index;
    h["level"] = level;
    h["equipFollowerInfo"] = followers;
    return h;
}

// Builds a follower or an item, depending on whether the key goes under "f_key" or "i_key". The
// wearer counts from 0, and -1 means nobody. The rate of increase is sent as text, so the loader
// has to convert it.
Json owned(const char* keyName, const std::string& key, int wearer) {
    Json o = Json::parse(R"({"index":99050001,"rateOfIncrease":"0.5","maxStrengthenCount":5,"strengthenCount":1})");
    o[keyName] = key;
    o["useHeroIndex"] = wearer;
    return o;
}

// A time of 0 means the stage was not cleared, so the clear count follows from the time.
Json stage(int index, int time) {
    Json s = Json::object();
    s["stageIndex"] = index;
    s["stageClearCount"] = time ? 1 : 0;
    s["stageClearTime"] = time;
    return s;
}

// Sets up the tables, the player state, a scripted server and a logged-in account before each
// test. The loaders then write into the static UserData, and the tests read the results from
// there.
struct Loaders : ::testing::Test {
    TestLoop loop;
    void SetUp() override {
        auto& store = shelltest::tableStore(loop);
        using shelltest::sheetOf;
        store.xmlData["default"] = sheetOf({"iequipmentinven", "ifollowerinven"}, {{"30", "10"}});
        store.xmlData["territory"] = sheetOf({"idataindex", "ilevel", "iterritoryindex"}, {{"99010001", "1", "11010002"}});
        // This sheet names the level sheet of each hero by row: hero 0 uses "herolevels" and hero
        // 1 uses "otherlevels". The two differ at level 1, so a mix-up would show.
        store.xmlData["abilitybasestate"] = sheetOf({"isheetname"}, {{"herolevels"}, {"otherlevels"}});
        store.xmlData["herolevels"] = sheetOf({"ilevel", "iactingpower"}, {{"1", "20"}, {"2", "22"}});
        store.xmlData["otherlevels"] = sheetOf({"ilevel", "iactingpower"}, {{"1", "30"}});
        store.xmlData["morvanestagesetup"] = sheetOf({"istageindex", "itime1", "itime2"}, {{"511001", "3", "6"}});
        UserData::userInfo = shell::UserInfo::Create();
        // Starting without a device record makes the user loader create one, which the first test
        // checks.
        UserData::userSaveData.reset();
        g_replies = {{"user/info/" + K, userRecord().dump()}};
        g_asked.clear();
        // The scripts have to be in place before the login below, which asks for the account key.
        ServerLink::install(scripted);
        ServerLink::installAccount(nullptr, scriptedLogin);
        // A start-up login: the manager keeps the key and the type "g" (no game load without UserData).
        shell::Login_Mgr::reset();
        shell::Login_Mgr::_Instance()->GooglePlayGamesLogin({}, {}, false);
    }
    // All of this is static and outlives the fixture. Left in place, it would carry this test's
    // player, replies and tables into the next one.
    void TearDown() override {
        ServerLink::install(nullptr);
        ServerLink::installAccount(nullptr, nullptr);
        shell::Login_Mgr::reset();
        UserData::userInfo.reset();
        UserData::userSaveData.reset();
        shell::AutoXmlParser::Instance = nullptr;
    }
    shell::UserInfo& info() { return *UserData::userInfo; }
    // Runs one loader; "ok", "failed", or "both" when it called both.
    std::string outcome(void (*loader)(shell::CustomDelegate, shell::CustomDelegate)) {
        // The flags are read as soon as the loader returns, so a loader must call back before
        // then; otherwise the outcome is "none".
        bool ok = false, failed = false;
        loader(shell::CustomDelegate([&] { ok = true; }), shell::CustomDelegate([&] { failed = true; }));
        return ok && failed ? "both" : ok ? "ok" : failed ? "failed" : "none";
    }
};

}  // namespace

TEST_F(Loaders, UserRecordFillsThePlayerStateAndANewDeviceRecord) {
    // The reply has null for this time. Setting 77 beforehand shows that null leaves the current
    // value alone instead of clearing it.
    info().territoryUpgradeTime = 77;
    ASSERT_EQ(outcome(shell::GameLoader::userInfo), "ok");
    // The game counts heroes from 1 and uses 0 for an empty place, so every value gains one: 2
    // becomes 3 and -1 becomes 0.
    EXPECT_EQ(info().battlePosition, (std::vector<int>{3, 0, 1, 0, 0, 0, 0, 0, 2}));
    // Levels shift the other way: the server's 1 is kept as 0.
    EXPECT_EQ(info().battlePositionLevel, std::vector<int>(9, 0));
    EXPECT_EQ(info().territoryUpgradeTime, 77);
    EXPECT_EQ(info().myTerritoryIndex, "99010001");
    // The names differ between the two sides: "honor" 2 is read back as famePoind, and "potion" 7
    // as staminaPosition.
    EXPECT_EQ(info().resourcesGet(shell::ResourcesName::famePoind), 2);
    EXPECT_EQ(info().resourcesGet(shell::ResourcesName::staminaPosition), 7);
    // A short deck list fills its entries; the rest read "-1", never unset.
    EXPECT_EQ(info().defensePosition[0], "-1");
    EXPECT_EQ(info().defensePosition[1], "3");
    EXPECT_EQ(info().defensePosition[2], "-1");
    EXPECT_EQ(info().defensePosition[95], "-1");
    EXPECT_EQ(info().tutorialListInfo, std::vector<std::string>{"30000"});
    // The "default" sheet gives 30 item slots, and the two purchases in the record bring them to
    // 40. Followers have no purchases and keep the 10 from the sheet.
    EXPECT_EQ(info().hasItem.size(), 40u);
    EXPECT_EQ(info().hasMonster.size(), 10u);
    ASSERT_TRUE(UserData::userSaveData);
    EXPECT_EQ(UserData::userSaveData->Uuid(), K);
    EXPECT_EQ(UserData::userSaveData->Id(), "id");
    EXPECT_EQ(UserData::userSaveData->Pw(), "g");
    EXPECT_EQ(UserData::userSaveData->AccessToken(), "dummy");
    // A second load appends the histories again and keeps the record.
    auto record = UserData::userSaveData;
    ASSERT_EQ(outcome(shell::GameLoader::userInfo), "ok");
    EXPECT_EQ(info().tutorialListInfo.size(), 2u);
    EXPECT_EQ(UserData::userSaveData, record);
}

TEST_F(Loaders, AnUnusableUserRecordFailsAndNamesTheKey) {
    struct Case {
        const char* key;
        Json value;  // null with erase: the key is missing
        bool erase;
    };
    // Between them the cases cover a missing key, text for a number, a number for a boolean, a
    // list with one wrong entry and text for a nullable time. The last key stands at the end of
    // the record, so early fields being fine must not hide it.
    const Case cases[] = {
        {"gold", nullptr, true},
        {"gold", "10", false},
        {"isReview", 1, false},
        {"battlePosition", Json::parse("[1,\"x\"]"), false},
        {"territoryUpgradeTime", "soon", false},
        {"itemInvBuyCount", nullptr, true},
    };
    for (const auto& c : cases) {
        // Every case starts from a fresh valid record, so the damaged key is the sole possible
        // cause of the failure.
        Json user = userRecord();
        if (c.erase)
            user.erase(c.key);
        else
            user[c.key] = c.value;
        g_replies["user/info/" + K] = user.dump();
        log::clearCaptured();
        EXPECT_EQ(outcome(shell::GameLoader::userInfo), "failed") << c.key;
        EXPECT_TRUE(log::capturedContains(std::string("\"") + c.key + "\"")) << c.key;
    }
    // Replies that are empty, not JSON, or JSON of the wrong kind fail as a whole, before any key
    // can be named.
    for (const char* reply : {"", "not json", "[]"}) {
        g_replies["user/info/" + K] = reply;
        EXPECT_EQ(outcome(shell::GameLoader::userInfo), "failed") << reply;
    }
}

TEST_F(Loaders, HeroesFollowersItemsAndStages) {
    // The user record has to be loaded first: it sizes the inventories and creates the device
    // record that the loaders below fill.
    ASSERT_EQ(outcome(shell::GameLoader::userInfo), "ok");
    g_replies["user/hero/" + K] = Json::array({hero(0, 2, Json::array({"flwr:a"})), hero(1, 1, nullptr)}).dump();
    ASSERT_EQ(outcome(shell::GameLoader::heroes), "ok");
    ASSERT_EQ(info().charList.size(), 2u);
    // Hero 0 at level 2 reads 22 from "herolevels"; hero 1 at level 1 reads 30 from "otherlevels".
    EXPECT_EQ(info().charList[0].maxActionPoint, 22);
    EXPECT_EQ(info().charList[1].maxActionPoint, 30);
    EXPECT_EQ(info().charList[1].charIndex, 2);

    // Worn by hero 1, which lists it; by hero 2, which does not; by hero 5, which does not exist.
    g_replies["user/follower/list/load"] =
        Json::array({owned("f_key", "flwr:a", 0), owned("f_key", "flwr:b", 1), owned("f_key", "flwr:c", 4)}).dump();
    ASSERT_EQ(outcome(shell::GameLoader::followers), "ok");
    std::map<std::string, int> wearers;
    for (auto& m : info().hasMonster)
        if (m) wearers[*m->M_key()] = m->useCharIndex;
    // Wearers gain one as well, so 0 becomes 1. Wearer 1 would become 2, but that hero does not
    // list "flwr:b", so it is reset to 0. Wearer 4 becomes 5 unchecked, as there is no such hero
    // to compare with.
    EXPECT_EQ(wearers, (std::map<std::string, int>{{"flwr:a", 1}, {"flwr:b", 0}, {"flwr:c", 5}}));

    Json items = Json::array();
    // 41 items for 40 slots: the load still succeeds, and the one left over is dropped.
    for (int i = 0; i < 41; ++i) items.push_back(owned("i_key", "item:" + std::to_string(i), -1));
    g_replies["user/item/list/" + K] = items.dump();
    ASSERT_EQ(outcome(shell::GameLoader::items), "ok");
    size_t filled = 0;
    for (auto& it : info().hasItem) filled += it != nullptr;
    EXPECT_EQ(filled, 40u);
    // The dropped item must not keep a dictionary entry either, or its key would point past the
    // end of the inventory.
    EXPECT_EQ(UserData::userSaveData->invenItemIndexDic.count("item:40"), 0u);

    Json dominion = {{"dominionIndex", 12011001}, {"morvaneProgressStage", 1}, {"missionStageList", nullptr}};
    // The limits are 3 and 6, both inclusive. Time 0 gives no star, 3 gives three, 6 gives two and
    // 7 gives one.
    dominion["morvaneStageList"] = Json::array({stage(511001, 0), stage(511001, 3), stage(511001, 6), stage(511001, 7)});
    g_replies["user/morvane/load"] = Json::array({{{"morvaneIndex", 12010001}, {"dominionList", Json::array({dominion})}}}).dump();
    ASSERT_EQ(outcome(shell::GameLoader::morvane), "ok");
    std::vector<int> stars;
    for (auto& s : info().morvaneData.at(0)->dominionList.at(0)->morvaneStageList) stars.push_back(s->stageClearStar);
    EXPECT_EQ(stars, (std::vector<int>{0, 3, 2, 1}));
}

TEST_F(Loaders, TheChainStopsAtTheFirstFailure) {
    // An empty list is a valid hero reply, so the chain goes on past it.
    g_replies["user/hero/" + K] = "[]";
    // No follower reply: the chain ends there.
    bool ok = false;
    // Failures are counted, not just flagged, to show that a broken chain reports once.
    int failed = 0;
    shell::GameLoader::all(shell::CustomDelegate([&] { ok = true; }), shell::CustomDelegate([&] { ++failed; }));
    EXPECT_FALSE(ok);
    EXPECT_EQ(failed, 1);
    // Requests for items, stages and tributes are absent, since a loader starts after the one
    // before it has succeeded.
    EXPECT_EQ(g_asked, (std::vector<std::string>{"user/info/" + K, "user/hero/" + K, "user/follower/list/load"}));
    g_replies["user/follower/list/load"] = "[]";
    g_replies["user/item/list/" + K] = "[]";
    g_replies["user/morvane/load"] = "[]";
    g_replies["user/tribute/load"] = R"([{"tributeIndex":1,"tributeClearCount":2,"tributeClearTime":3,"tributeClearStar":1,"LastTakeTime":null}])";
    // A new run begins again at the user record. With all replies present it reaches the end, and
    // the failure count stays at 1.
    shell::GameLoader::all(shell::CustomDelegate([&] { ok = true; }), shell::CustomDelegate([&] { ++failed; }));
    EXPECT_TRUE(ok);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(info().tributes.size(), 1u);
}

TEST_F(Loaders, FormationSaves) {
    info().battlePosition = {3, 0, 1, 0, 0, 0, 0, 0, 2};
    UserData::save_BattlePosition({});
    ASSERT_EQ(g_asked.size(), 1u);
    // Saving undoes the shift made on loading: 3 is sent as 2 and an empty 0 as -1, under the
    // names pos1 to pos9.
    EXPECT_EQ(g_asked[0], "user/battle/pos/ pos1=2 pos2=-1 pos3=0 pos4=-1 pos5=-1 pos6=-1 pos7=-1 pos8=-1 pos9=1");
    int called = 0;
    UserData::save_BattleUpgrade("4", shell::CustomDelegate([&] { ++called; }));
    EXPECT_EQ(g_asked.back(), "user/battle/pos/strengthen/ position=4");
    // The empty reply counts as a failure, so the callback stays silent although the request was
    // sent. With the reply "1" below it runs once.
    EXPECT_EQ(called, 0);
    g_replies["user/battle/pos/strengthen/"] = "1";
    UserData::save_BattleUpgrade("4", shell::CustomDelegate([&] { ++called; }));
    EXPECT_EQ(called, 1);
}
