// The player state on a copy of the demo content: creation values, resources, the equip routes
// and what they send, reward placement, the plunder league, stage clears and the JSON helpers.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/TestLoop.h"
#include "engine/ui/Label.h"
#include "shell/AutoXmlParser.h"
#include "shell/Dominion.h"
#include "shell/Item.h"
#include "shell/Mission.h"
#include "shell/Monster.h"
#include "shell/MorVane.h"
#include "shell/PublicPopup.h"
#include "shell/ServerLink.h"
#include "shell/Stage.h"
#include "shell/TributeStage.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserJson.h"
#include "shell/UserSaveData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
using shell::ResourcesName;
using shell::ServerLink;
using shell::UserData;
using shell::UserInfo;

namespace {

// The defaulted comparison covers path, method and form, so a whole list of requests can be
// checked with one EXPECT_EQ, order included.
struct Request {
    std::string path;
    ServerLink::Method method;
    ServerLink::Form form;
    bool operator==(const Request&) const = default;
};
std::vector<Request> g_sent;
std::string g_reply;

// Stands in for the server: it notes the request and answers at once with g_reply, which SetUp
// empties.
std::string recordRequest(const std::string& path, ServerLink::Method method, const ServerLink::Form& form) {
    g_sent.push_back({path, method, form});
    return g_reply;
}

// Gives each test a private copy of the content, because the fixture rewrites sheets in it. The
// test name in the folder name keeps tests apart, and a folder left by an aborted run is removed
// first, since copying over existing files would throw.
std::filesystem::path copiedContent() {
    auto dir = std::filesystem::temp_directory_path() /
               ("morvane-player-state-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::copy(MORVANE_SOURCE_DIR "/content", dir, std::filesystem::copy_options::recursive);
    return dir;
}

// The three placeholders are filled in the order index, command cost, imax. The finished row has
// to fit the 512-byte buffer in followerRow, as snprintf cuts off the rest, closing tag included.
const char* kFollowerRow =
    "<row><idataindex>%s</idataindex><iclass>1</iclass><iattribute>1</iattribute><itype>1</itype>"
    "<icommandcost>%s</icommandcost><ihp>1</ihp><iatt>1</iatt><idef>1</idef><iskilldef>1</iskilldef>"
    "<pexpbonus>0</pexpbonus><imax>%s</imax></row>";

std::string followerRow(const char* index, const char* cost, const char* imax) {
    char buf[512];
    std::snprintf(buf, sizeof buf, kFollowerRow, index, cost, imax);
    return buf;
}

// Demo content plus two followers costing 15 and 16 (hero 2's spirit is 15), an arms row whose
// "imax" carries spaces, and a plunder sheet whose minimums fall after league 2.
struct PlayerState : ::testing::Test {
    // Must stay declared before loop: members are built in declaration order, and loop takes this
    // path as its content root.
    std::filesystem::path content = copiedContent();
    TestLoop loop{TestLoopOptions{.contentRoot = content}};

    void SetUp() override {
        std::string base = *readText("Resources/Xml/follower.xml");
        // New rows go in just before the last closing tag, so the demo rows stay and the sheet
        // remains well formed.
        base.insert(base.rfind("</follower>"), followerRow("99050003", "15", "7") + followerRow("99050004", "16", "8"));
        loop.writeContent("Resources/Xml/follower.xml", base);
        std::string arms = *readText("Resources/Xml/arms.xml");
        arms.insert(arms.rfind("</arms>"), "<row><iitemdataindex>99021009</iitemdataindex><imax> 1 2 </imax></row>");
        loop.writeContent("Resources/Xml/arms.xml", arms);
        std::string plunder = "<plunder>";
        for (auto [league, min] : std::vector<std::pair<int, int>>{{1, 10}, {2, 100}, {3, 5000}, {4, 200}, {5, 300}})
            plunder += "<row><ileague>" + std::to_string(league) + "</ileague><ifamemin>" + std::to_string(min) +
                       "</ifamemin></row>";
        loop.writeContent("Resources/Xml/plunder.xml", plunder + "</plunder>");
        // The edited sheets have to be on disk before the scene loads, and the tests must not
        // start until the parser reports isInit, because the costs, imax values and league
        // minimums they check come from those sheets.
        ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
        ASSERT_TRUE(loop.stepUntil([] { return shell::AutoXmlParser::Instance && shell::AutoXmlParser::Instance->isInit; }, 1000));
        // info() and record() dereference the shared player and device records without a check, so
        // both have to exist before a test body runs.
        UserData::LoginDateInit("3f9b7c1e-6a2d-4e58-b0c4-9d7e21a5f836", "player", "g", "dummy");
        UserData::userInfo = UserInfo::Create();
        g_sent.clear();
        g_reply.clear();
        ServerLink::install(recordRequest);
        // Comes last, so that log counts in the tests do not include lines from loading and login.
        log::clearCaptured();
    }
    // The link and the two records are static and would outlive the fixture; they are reset so
    // that the next test starts without them.
    void TearDown() override {
        ServerLink::install(nullptr);
        UserData::userSaveData.reset();
        UserData::userInfo.reset();
        std::filesystem::remove_all(content);
    }
    std::optional<std::string> readText(const std::string& rel) {
        std::ifstream in(content / rel);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    UserInfo& info() { return *UserData::userInfo; }
    shell::UserSaveData& record() { return *UserData::userSaveData; }
    // Gives the text of the message dialog, or an empty string when there is no popup or its panel
    // is inactive, so "" means that no message is showing.
    std::string dialogText() {
        auto* popup = shell::PublicPopup::My();
        auto* t = popup ? popup->transform()->find("TextPopup21000/Label") : nullptr;
        return popup && t->parent()->gameObject()->activeSelf() ? t->gameObject()->getComponent<ui::Label>()->text() : "";
    }
    // Hero `number` at list index 0 and a second hero behind it.
    void heroes(int number) {
        shell::Char c;
        c.charIndex = number;
        c.level = 1;
        info().charList = {c, shell::Char{}};
        // Picks the other of heroes 1 and 2: heroes(2) puts hero 2 at index 0 and hero 1 at index
        // 1. List index and hero number then differ, which shows which of the two the code uses.
        info().charList[1].charIndex = 3 - number;
    }
    // Adds the item to the list and registers its key in the device record, as the equip routes
    // work with both. A wornBy of 0 means that nobody wears it.
    void addItem(int dataindex, const std::string& key, int wornBy) {
        info().hasItem.push_back(std::make_shared<shell::Item>(dataindex, key, 0.0f, wornBy));
        record().setItemInven(key);
    }
};

}  // namespace

TEST(PlayerStateCreation, CreateLeavesTheStartingValues) {
    auto u = UserInfo::Create();
    EXPECT_EQ(u->expires_inTime, 0);
    EXPECT_FALSE(u->player_name);
    EXPECT_FALSE(u->myTerritoryIndex);
    EXPECT_EQ(u->resources, (std::array<int, 10>{}));
    EXPECT_EQ(u->defensePosition.size(), 96u);
    EXPECT_EQ(u->defensePosition[0], "-1");
    EXPECT_EQ(u->defensePosition[95], "-1");
    // Nine battle positions, with 0 for an empty one, while the 96 defence cells use the text
    // "-1".
    EXPECT_EQ(u->battlePosition, std::vector<int>(9, 0));
    EXPECT_EQ(u->battlePositionLevel, std::vector<int>(9, 0));
    EXPECT_FALSE(u->stageInfo);
    EXPECT_TRUE(u->charList.empty() && u->hasItem.empty() && u->hasMonster.empty() && u->clearStageDic.empty());
    EXPECT_FALSE(u->isReview);
}

// Consuming goes below zero; an index outside the array is logged and changes nothing.
TEST(PlayerStateCreation, ResourcesHaveNoFloorAndABadIndexChangesNothing) {
    auto u = UserInfo::Create();
    u->resourcesSet(ResourcesName::diamond, 30);
    u->resourcesConsume(ResourcesName::diamond, 50);
    EXPECT_EQ(u->resourcesGet(ResourcesName::diamond), -20);
    u->resourcesSet(ResourcesName::staminaPosition, 7);
    EXPECT_EQ(u->resources[7], 7);
    const auto before = u->resources;
    // The array has ten entries, so 10 is the first index past its end. Each bad index makes three
    // calls, set, consume and get, and each call logs once, hence the count of 3.
    for (int bad : {-1, 10, 1000}) {
        log::clearCaptured();
        u->resourcesSet(static_cast<ResourcesName>(bad), 5);
        u->resourcesConsume(static_cast<ResourcesName>(bad), 5);
        EXPECT_EQ(u->resourcesGet(static_cast<ResourcesName>(bad)), 0);
        EXPECT_EQ(log::capturedCount("out of range"), 3u) << bad;
        EXPECT_EQ(u->resources, before) << bad;
    }
}

TEST_F(PlayerState, GameSpeedIsTheDeviceRecords) {
    EXPECT_FLOAT_EQ(info().GameSpeed(), shell::UserSaveData::kDefaultGameSpeed);
    // Checked in both directions: the setter writes through to the device record, and a change
    // made in the record shows in the getter, so the player state must not keep a copy of its own.
    info().setGameSpeed(2.4f);
    EXPECT_FLOAT_EQ(record().GameSpeed(), 2.4f);
    record().setGameSpeed(1.0f);
    EXPECT_FLOAT_EQ(info().GameSpeed(), 1.0f);
}

TEST_F(PlayerState, EquippingIntoAnOccupiedPositionFreesTheOldItemAndTakingOffWritesEmpty) {
    heroes(1);
    addItem(99021001, "item:old", 1);
    addItem(99021002, "item:new", 0);
    addItem(99041001, "item:ring", 0);
    info().charList[0].itemEquip[0] = "item:old";
    // The arguments are the hero's list index, the equip position and the inventory slot. Slot 1
    // goes into position 0, which "item:old" holds, so the old item's wearer must drop from 1 to 0
    // without a separate call to take it off.
    info().itemEquip(0, 0, 1);
    EXPECT_EQ(info().hasItem[0]->useCharIndex, 0);
    EXPECT_EQ(info().hasItem[1]->useCharIndex, 1);
    EXPECT_EQ(info().charList[0].itemEquip[0], "item:new");
    info().itemEquip(0, 2, 2);
    info().itemEquipOff(0, 2, 2);
    EXPECT_EQ(info().hasItem[2]->useCharIndex, 0);
    EXPECT_EQ(info().charList[0].itemEquip[2], "");
    loop.step();
    EXPECT_EQ(log::capturedCount("item_equip'"), 3u);
    using M = ServerLink::Method;
    // Three requests for three calls: the swap sends only the equip of the new item and nothing
    // for the one it pushes out. Hero 1 is sent as "h_idx" 0.
    EXPECT_EQ(g_sent, (std::vector<Request>{
                          {"user/item/equip/item:new", M::PUT, {{"h_idx", "0"}, {"eq_idx", "0"}}},
                          {"user/item/equip/item:ring", M::PUT, {{"h_idx", "0"}, {"eq_idx", "2"}}},
                          {"user/item/equipOff/item:ring", M::PUT, {{"h_idx", "0"}, {"eq_idx", "2"}}},
                      }));
}

// Hero 2 (spirit 15) sits at list index 0, so "h_idx" is its number - 1, not its list index.
TEST_F(PlayerState, AFollowerNeedsSpiritAtLeastItsCost) {
    struct Case {
        int dataindex;
        bool accepted;
    };
    // The limit is inclusive: with a spirit of 15 the follower costing 16 is refused and the one
    // costing 15 is accepted.
    for (const Case& c : {Case{99050004, false}, Case{99050003, true}}) {
        SCOPED_TRACE(c.dataindex);
        heroes(2);
        addItem(99021002, "item:w", 1);
        addItem(99031002, "item:a", 1);
        info().charList[0].itemEquip[0] = "item:w";
        info().charList[0].itemEquip[1] = "item:a";
        // The follower sits in slot 1 behind an empty slot, so the slot argument 1 cannot be
        // mistaken for the first entry.
        info().hasMonster = {nullptr, std::make_shared<shell::Monster>(c.dataindex, "mon:f", 0.0f, 0)};
        g_sent.clear();
        int called = 0;
        // The callback runs only when the follower is accepted; a refusal shows the dialog instead
        // and sends nothing.
        info().monEquip(0, 3, 1, shell::CustomDelegate([&] { ++called; }));
        EXPECT_EQ(called, c.accepted ? 1 : 0);
        EXPECT_EQ(dialogText(), c.accepted ? "" : "Not enough command to equip this follower.");
        // The wearer mark is 1 although the hero's number is 2: it matches list index 0 plus one.
        // The request below carries the number minus one, also 1 here, so the two values must not
        // be confused.
        EXPECT_EQ(info().hasMonster[1]->useCharIndex, c.accepted ? 1 : 0);
        EXPECT_EQ(info().charList[0].follwerIndex[3], c.accepted ? "mon:f" : "");
        if (c.accepted)
            EXPECT_EQ(g_sent, (std::vector<Request>{{"user/follower/equip/mon:f", ServerLink::Method::PUT,
                                                     {{"h_idx", "1"}, {"eq_idx", "3"}}}}));
        else EXPECT_TRUE(g_sent.empty());
        // Both cases share one fixture. The dialog of the refused case would still be read in the
        // next pass, and leftover items or inventory keys would shift the slots.
        if (auto* p = shell::PublicPopup::My()) p->close();
        info().hasItem.clear();
        record().invenRest();
    }
}

// A hero, position or slot outside its list is logged; nothing is sent or changed.
TEST_F(PlayerState, OutOfRangeHeroesPositionsAndSlotsChangeNothing) {
    heroes(1);
    addItem(99021001, "item:a", 0);
    info().hasMonster = {std::make_shared<shell::Monster>(99050001, "mon:a", 0.0f, 0), nullptr};
    struct Case {
        int hero, position, slot;
    };
    // Each bad value lies just outside its range: the list has two heroes, there are five
    // positions, and the item list has one entry. Slot 1 does exist in the follower list but is
    // empty, and that must count as nothing to equip too. Four calls per case give four log lines.
    for (const Case& c : {Case{2, 0, 0}, Case{-1, 0, 0}, Case{0, 5, 0}, Case{0, -1, 0}, Case{0, 0, 1}, Case{0, 0, -1}}) {
        SCOPED_TRACE(::testing::Message() << c.hero << " " << c.position << " " << c.slot);
        log::clearCaptured();
        info().itemEquip(c.hero, c.position, c.slot);
        info().itemEquipOff(c.hero, c.position, c.slot);
        info().monEquip(c.hero, c.position, c.slot, nullptr);
        info().monEquipOff(c.hero, c.position, c.slot, nullptr);
        EXPECT_EQ(log::capturedCount("nothing changes"), 4u);
    }
    EXPECT_TRUE(g_sent.empty());
    EXPECT_EQ(info().hasItem[0]->useCharIndex, 0);
    EXPECT_EQ(info().hasMonster[0]->useCharIndex, 0);
    EXPECT_EQ(info().charList[0].itemEquip, shell::Char::Keys{});
}

TEST_F(PlayerState, RewardsTakeTheFirstFreeSlotAndAFullInventoryTakesNothing) {
    // A null entry is a free slot, and the length of the list is the capacity: four items, one
    // already placed, and two followers.
    info().hasItem = {std::make_shared<shell::Item>(1, "item:x", 0.0f, 0), nullptr, nullptr, nullptr};
    info().hasMonster = {nullptr, nullptr};
    // The device record maps a key to its slot and has to agree with the list above, or the later
    // repeat of "item:x" would not be recognised as already placed.
    record().invenItemIndexDic["item:x"] = 0;
    // The settings key of the stored device record; whether it is present shows if a reward caused
    // a save.
    const std::string key = UserData::loginSaveDataKey();
    info().missionRewardAdd("99050003", "mon:r");
    // The 7 is the imax of follower 99050003 added in SetUp, so the limit comes from the sheet and
    // not from the reward call.
    EXPECT_EQ(info().hasMonster[0]->maxEvolutionCount, 7);
    EXPECT_EQ(info().hasMonster[0]->M_key(), "mon:r");
    EXPECT_EQ(record().invenMonIndexDic.at("mon:r"), 0);
    EXPECT_TRUE(loop.world().settings().hasKey(key));
    info().missionRewardAdd("99041001", "item:ring");
    info().missionRewardAdd("99021009", "item:spaced");
    EXPECT_EQ(info().hasItem[1]->maxEvolutionCount, 0);
    // The cell holds " 1 2 " and gives 12: spaces are dropped inside the number as well as around
    // it.
    EXPECT_EQ(info().hasItem[2]->maxEvolutionCount, 12);
    EXPECT_EQ(record().invenItemIndexDic.at("item:spaced"), 2);
    // A key already placed keeps its slot; no second record.
    info().missionRewardAdd("99021001", "item:x");
    EXPECT_FALSE(info().hasItem[3]);
    EXPECT_EQ(record().invenItemIndexDic.at("item:x"), 0);
    // Full: logged, nothing added and the device record not saved again.
    info().hasItem[3] = std::make_shared<shell::Item>(1, "item:y", 0.0f, 0);
    // The stored record is deleted first, so that a save made by the refused reward would bring
    // the key back and be noticed.
    loop.world().settings().deleteKey(key);
    log::clearCaptured();
    info().missionRewardAdd("99021001", "item:z");
    EXPECT_TRUE(log::capturedContains("inventory Max"));
    EXPECT_FALSE(record().invenItemIndexDic.count("item:z"));
    EXPECT_FALSE(loop.world().settings().hasKey(key));
}

// Minimums 10, 100, 5000, 200, 300: the walk stops at league 3 even where 4 and 5 are met.
TEST_F(PlayerState, TheLeagueIsTheLastMetMinimumBeforeTheFirstUnmetOne) {
    // A rating of 4999 meets 10 and 100 but not 5000, so it gives league 2 although 200 and 300
    // are met further on. At 5000 nothing stops the walk and it ends at 5. A rating of 0 meets no
    // minimum and still gives league 1, the lowest result.
    for (auto [rating, league] : std::vector<std::pair<int, int>>{{0, 1}, {10, 1}, {99, 1}, {100, 2}, {4999, 2}, {5000, 5}, {99999, 5}}) {
        info().fameRatings = rating;
        EXPECT_EQ(info().getMyLeague(), league) << rating;
    }
}

TEST_F(PlayerState, AStageIsClearWhenItsCountIsAboveZero) {
    auto stage = [](const char* index, int count) {
        auto s = std::make_shared<shell::Stage>();
        s->stageIndex = index;
        s->stageClearCount = count;
        return s;
    };
    // Missions are a separate type in a separate list of the territory, so the search has to cover
    // both lists.
    auto mission = std::make_shared<shell::Mission>();
    mission->stageIndex = "511001";
    mission->stageClearCount = 2;
    auto territory = std::make_shared<shell::Dominion>();
    territory->morvaneStageList = {stage("111001", 1), stage("111002", 0)};
    territory->missionStageList = {mission};
    auto realm = std::make_shared<shell::MorVane>();
    // The leading null stands for a territory without data; the search must step over it and still
    // find the stages behind it.
    realm->dominionList = {nullptr, territory};
    info().morvaneData = {realm};
    // "11100" is the start of "111001" but must not match, so indexes are compared whole. An
    // unknown index counts as not clear.
    for (auto [index, clear] : std::vector<std::pair<const char*, bool>>{
             {"111001", true}, {"111002", false}, {"511001", true}, {"999999", false}, {"11100", false}}) {
        EXPECT_EQ(info().isStageClear(index), clear) << index;
    }
}

TEST(PlayerStateJson, WriteIsOneLineAndReadGivesTheObject) {
    shell::UserJson::Object o{{"b", 2}, {"a", "x"}};
    // The members go in as b, a and come out as a, b: this object sorts its keys and does not keep
    // the order in which they were added.
    EXPECT_EQ(shell::UserJson::Write(o), R"({"a":"x","b":2})");
    EXPECT_EQ(shell::UserJson::Write(std::vector<int>{1, 2}), "[1,2]");
    // A record: its properties, then its fields, as the tribute file holds it.
    shell::TributeStage t;
    t.tributeIndex = 511001;
    t.tributeClearCount = 2;
    EXPECT_EQ(shell::UserJson::Write(t),
              R"({"TributeIndex":511001,"TributeClearCount":2,"TributeClearTime":0,"TributeClearStar":0,"LastTakeTime":null,)"
              R"("tributeIndex":511001,"tributeClearCount":2,"tributeClearTime":0,"tributeClearStar":0,"lastTakeTime":null})");
    // The general writer and the tribute stage's own list writer must give the same text for a
    // one-entry list.
    EXPECT_EQ(shell::UserJson::Write(std::vector<shell::TributeStage>{t}),
              shell::TributeStage::listJson({std::make_shared<shell::TributeStage>(t)}));
    auto back = shell::UserJson::Read(R"({"k": [1, 2], "n": null})");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back.at("k").dump(), "[1,2]");
    // Read does not throw. Valid text that is not an object gives an empty object, and so does
    // broken text, which also leaves a log line; callers therefore cannot tell a failure from "{}"
    // by the result alone.
    EXPECT_TRUE(shell::UserJson::Read("[1]").empty());
    log::clearCaptured();
    EXPECT_TRUE(shell::UserJson::Read("{").empty());
    EXPECT_TRUE(log::capturedContains("UserJson"));
}

// A hero's follower slot read through its key: data index and strengthening rate, -1 and 0 for
// an empty slot, a key without an inventory slot or an empty inventory slot; a hero index outside
// the list is logged.
TEST_F(PlayerState, AHerosFollowerSlotGivesItsDataIndexAndRate) {
    heroes(1);
    info().hasMonster = {nullptr, std::make_shared<shell::Monster>(99050002, "mon:b", 0.5f, 1), nullptr};
    // The lookup has two steps, from the key to an inventory slot in this map, then from the slot
    // to the follower. "mon:e" passes the first step but its slot 2 is null, while "mon:gone"
    // already fails the first.
    record().invenMonIndexDic["mon:b"] = 1;
    record().invenMonIndexDic["mon:e"] = 2;
    info().charList[0].follwerIndex = {"", "mon:b", "mon:gone", "mon:e", ""};
    struct Case {
        int hero, slot, dataindex;
        float evo;
    };
    // Slot 5 is one past the hero's five keys, and the second hero has no followers set; both read
    // as an empty slot.
    for (const Case& c : {Case{0, 1, 99050002, 0.5f}, Case{0, 0, -1, 0}, Case{0, 2, -1, 0}, Case{0, 3, -1, 0},
                          Case{0, 4, -1, 0}, Case{0, 5, -1, 0}, Case{1, 1, -1, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.hero << " " << c.slot);
        EXPECT_EQ(info().getCharFollowerDataIndex(c.hero, c.slot), c.dataindex);
        EXPECT_FLOAT_EQ(info().getCharFollowerEvo(c.hero, c.slot), c.evo);
    }
    log::clearCaptured();
    // Hero index 2 is just past the two heroes and -1 is below the first. Each getter makes its
    // own check, so one call to each gives two log lines, along with the same values as for an
    // empty slot.
    EXPECT_EQ(info().getCharFollowerDataIndex(2, 1), -1);
    EXPECT_FLOAT_EQ(info().getCharFollowerEvo(-1, 1), 0.0f);
    EXPECT_EQ(log::capturedCount("the player has no hero at list index"), 2u);
}
