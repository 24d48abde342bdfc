// The server's rules on the demo content: a new account draws at the altar and the forge, wears
// and sells what it drew and sets up the first story stage.
#include "server/CLogicClients.h"
#include "server/RecordKeys.h"
#include "shell/AutoXmlParser.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TestLoop.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>

using engine::Json;
using M = server::CLogicClients::HTTPMethod;

namespace {
// Reads the file again on each call, so the result shows the save as it stood at that moment and
// is not updated by later requests. A file that cannot be read gives a null Json, which leaves it
// to the caller's checks to fail.
Json stored(const engine::TestLoop& loop, const char* name) {
    auto text = engine::files::read(loop.storageDir() / name);
    return text ? Json::parse(*text) : Json();
}

// The last `n` records of a stored list.
Json tail(const Json& list, size_t n) {
    // Needs n no larger than the list. A list of 8 with n = 5 copies positions 3 to 7 in their
    // order; with n = 9 the unsigned start wraps to a huge number and the result is empty.
    Json out = Json::array();
    for (size_t i = list.size() - n; i < list.size(); ++i) out.push_back(list[i]);
    return out;
}

// Integer division drops the last four digits of the index: 99021001 gives 9902.
int family(const Json& record) { return record["index"].get<int>() / 10000; }
}  // namespace

TEST(DemoRules, ANewAccountDrawsAndSetsUpTheFirstStage) {
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    // The wait below searches the captured log, so it is emptied before the scene loads; a "login
    // check" line left by an earlier test would end the wait at once.
    engine::log::clearCaptured();
    ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
    ASSERT_TRUE(loop.stepUntil([] { return engine::log::capturedContains("login check"); }, 1000));
    // Seeded only after start-up, so random numbers used while the scene loads do not shift the
    // draws below.
    engine::Random::seed(11);

    auto& s = *server::CLogicClients::Instance();
    s.init();
    ASSERT_TRUE(engine::files::read(loop.storageDir() / "UserInfo.dat"));
    ASSERT_FALSE(s.simulate("user/morvane/load", M::GET).empty());
    // As the game load does: the territory row of the user record's territory level.
    auto user = Json::parse(s.simulate(std::string("user/info/") + server::kFixedUserKey, M::GET));
    auto& sheets = *shell::AutoXmlParser::Instance;
    // The level is matched as text against the ilevel attribute, not used as a row number. A
    // negative row counts as no match and must not reach the lookup that follows.
    int row = sheets.sheetAttributeFind("territory", "ilevel", std::to_string(user["territoryLevel"].get<int>()));
    ASSERT_GE(row, 0);
    shell::UserData::userInfo->myTerritoryIndex = sheets.getXmlAttributeIndexItem("territory", "idataindex", row);
    // Every balance checked further down is worked out from these two amounts, so a change to the
    // starting account shows here first.
    ASSERT_EQ(s.userinfo.honor, 500);
    ASSERT_EQ(s.userinfo.gold, 10000);

    const std::string altar = std::string("user/follower/altar/gacha/") + server::kFixedUserKey;
    // The same altar is asked twice: m_type 1 returns one record for 50 honor, m_type 2 returns
    // five for 200. The order matters for the positions checked below.
    auto one = Json::parse(s.simulate(altar, M::POST, {{"a_type", "1"}, {"m_type", "1"}}));
    auto five = Json::parse(s.simulate(altar, M::POST, {{"a_type", "1"}, {"m_type", "2"}}));
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(s.userinfo.honor, 500 - 50 - 200);
    EXPECT_EQ(stored(loop, "UserInfo.dat")["honor"], 250);
    auto followers = stored(loop, "FollowerInfo.dat");
    ASSERT_GE(followers.size(), 6u);
    // Draws are appended, so the single one sits just before the five: in a list of 8 it is at
    // position 2 and the five are at 3 to 7.
    EXPECT_EQ(followers[followers.size() - 6], one[0]);
    EXPECT_EQ(tail(followers, 5), five);
    for (auto& f : tail(followers, 6)) {
        EXPECT_EQ(family(f), 9905);
        EXPECT_TRUE(f["grade"] == 1 || f["grade"] == 2) << f.dump();
    }

    const std::string forge = "user/item/smithy/gacha/";
    // m_type 1 draws one weapon for 500 gold and m_type 12 draws five pieces of armour for 2000,
    // which takes 10000 down to 7500.
    auto weapon = Json::parse(s.simulate(forge, M::POST, {{"s_type", "1"}, {"m_type", "1"}}));
    auto armour = Json::parse(s.simulate(forge, M::POST, {{"s_type", "1"}, {"m_type", "12"}}));
    ASSERT_EQ(weapon.size(), 1u);
    ASSERT_EQ(armour.size(), 5u);
    EXPECT_EQ(s.userinfo.gold, 10000 - 500 - 2000);
    EXPECT_EQ(stored(loop, "UserInfo.dat")["gold"], 7500);
    auto items = stored(loop, "ItemInfo.dat");
    EXPECT_EQ(tail(items, 5), armour);
    EXPECT_EQ(items[items.size() - 6], weapon[0]);
    // Either kind of draw may turn up an accessory (9904) instead, so both families are accepted
    // and the slot and the price below depend on which one came.
    EXPECT_TRUE(family(weapon[0]) == 9902 || family(weapon[0]) == 9904);
    for (auto& a : armour) EXPECT_TRUE(family(a) == 9903 || family(a) == 9904) << a.dump();

    // The drawn weapon goes onto hero 0 (an accessory into slot 2), freeing the default weapon;
    // the first armour draw is sold at the grade-1 price.
    const std::string drawnKey = weapon[0]["i_key"];
    const size_t slot = family(weapon[0]) == 9902 ? 0 : 2;
    // Read before the request, because equipping replaces the key in this slot. It may be empty
    // when the hero wore nothing there, and then no item has to be freed.
    const std::string oldKey = s.heroinfo.at(0).equipItemInfo.at(slot);
    EXPECT_EQ(s.simulate("user/item/equip/" + drawnKey, M::PUT, {{"h_idx", "0"}, {"eq_idx", std::to_string(slot)}}),
              "1");
    // The hero record holds the worn item twice, its key in one list and its index in another, and
    // both must change at the same slot.
    auto hero0 = stored(loop, "HeroInfo.dat")[0];
    EXPECT_EQ(hero0["equipItemInfo"][slot], drawnKey);
    EXPECT_EQ(hero0["equipItemindexs"][slot], weapon[0]["index"]);
    // The item records hold the other side of the link: useHeroIndex is the wearer's position, 0
    // here, and -1 for an item nobody wears.
    for (auto& i : stored(loop, "ItemInfo.dat")) {
        if (i["i_key"] == drawnKey) {
            EXPECT_EQ(i["useHeroIndex"], 0);
        }
        if (!oldKey.empty() && i["i_key"] == oldKey) {
            EXPECT_EQ(i["useHeroIndex"], -1);
        }
    }
    const std::string soldKey = armour[0]["i_key"];
    // Armour sells for 100 and an accessory for 150, so the gold ends at 7600 or 7650.
    const int price = family(armour[0]) == 9903 ? 100 : 150;
    EXPECT_EQ(s.simulate("user/item/sellItem/" + soldKey, M::DELETE), "1");
    EXPECT_EQ(s.userinfo.gold, 7500 + price);
    EXPECT_EQ(stored(loop, "UserInfo.dat")["gold"], 7500 + price);
    // `items` was read before the weapon was equipped. Equipping only alters records, so the sale
    // alone accounts for the one record less.
    EXPECT_EQ(stored(loop, "ItemInfo.dat").size(), items.size() - 1);
    for (auto& i : stored(loop, "ItemInfo.dat")) EXPECT_NE(i["i_key"], soldKey);

    // The raw text is kept for the comparison at the end: starting a stage must leave this file
    // exactly as it was.
    auto files = engine::files::read(loop.storageDir() / "MorvaneInfo.dat");
    auto setup = Json::parse(s.simulate("user/morvane/stage/start/", M::PUT,
                                        {{"k_idx", "12010001"}, {"d_idx", "12011001"}, {"s_idx", "111001"}}));
    auto rounds = setup["stageRoundRate"];
    ASSERT_EQ(rounds.size(), 5u);
    // The demo's first stage has one round.
    EXPECT_TRUE(rounds[0] >= 11 && rounds[0] <= 20) << rounds.dump();
    // The list keeps its five places whatever the number of rounds, and -1 fills those the stage
    // does not use.
    for (int i = 1; i < 5; ++i) EXPECT_EQ(rounds[i], -1) << rounds.dump();
    // The server remembers the rounds it handed out; the result request of the next test pays its
    // gold from the same figures.
    EXPECT_EQ(s.roundrate, rounds.get<std::vector<int>>());
    EXPECT_EQ(engine::files::read(loop.storageDir() / "MorvaneInfo.dat"), files);
    // userInfo is shared by the whole process, so the index set above is taken out again for the
    // tests that follow.
    shell::UserData::userInfo->myTerritoryIndex.reset();
}

// A new account sets up stage 111001 and books its first clear in 50 seconds: three stars, the
// stage's medal, the first-clear rewards, and both heroes past their first threshold.
TEST(DemoRules, ANewAccountBooksTheFirstStagesResult) {
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    engine::log::clearCaptured();
    ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
    ASSERT_TRUE(loop.stepUntil([] { return engine::log::capturedContains("login check"); }, 1000));
    engine::Random::seed(5);

    auto& s = *server::CLogicClients::Instance();
    s.init();
    ASSERT_FALSE(s.simulate("user/morvane/load", M::GET).empty());
    ASSERT_FALSE(s.simulate(std::string("user/hero/") + server::kFixedUserKey, M::GET).empty());
    ASSERT_FALSE(s.simulate(std::string("user/item/list/") + server::kFixedUserKey, M::GET).empty());
    ASSERT_FALSE(s.simulate("user/follower/list/load", M::GET).empty());
    // The balances before the stage; the checks on `after` compare against these instead of fixed
    // amounts.
    Json user = stored(loop, "UserInfo.dat");
    auto setup = Json::parse(s.simulate("user/morvane/stage/start/", M::PUT,
                                        {{"k_idx", "12010001"}, {"d_idx", "12011001"}, {"s_idx", "111001"}}));
    // The expected gold is the sum of the rounds in use. With 15, -1, -1, -1, -1 it is 15; without
    // the test for 1 or more, the four fillers would lower it to 11.
    int gold = 0;
    for (auto& g : setup["stageRoundRate"])
        if (g.get<int>() >= 1) gold += g.get<int>();

    std::string text = s.simulate("user/morvane/stage/result/", M::PUT,
                                  {{"k_idx", "12010001"}, {"d_idx", "12011001"}, {"s_idx", "111001"}, {"c_time", "50"}});
    ASSERT_FALSE(text.empty());
    Json reply = Json::parse(text);
    EXPECT_EQ(reply["gold"], gold);
    EXPECT_EQ(reply["skillPoint"], 1);
    EXPECT_EQ(reply["statPoint"], 3);
    EXPECT_EQ(reply["honor"], 10);
    EXPECT_EQ(reply["medal"], 91100101);
    // nowExp is the experience before the gain is added: 100 and 30 here become the 130 found in
    // HeroInfo.dat at the end.
    EXPECT_EQ(reply["herosExp"], Json::parse(R"([{"heroIndex":0,"nowExp":100,"obtainExp":30},)"
                                              R"({"heroIndex":1,"nowExp":100,"obtainExp":30}])"));
    // Whatever dropped is the last record of its file.
    if (reply["rewardIndex"] != -1) {
        // The drop is random, so the family picks both the file and the name of the key field:
        // 9905 is a follower, anything else an item. No drop is an index of -1 with an empty key.
        bool follower = reply["rewardIndex"].get<int>() / 10000 == 9905;
        Json list = stored(loop, follower ? "FollowerInfo.dat" : "ItemInfo.dat");
        EXPECT_EQ(list.back()[follower ? "f_key" : "i_key"], reply["rewardKey"]);
        EXPECT_EQ(list.back()["index"], reply["rewardIndex"]);
    } else {
        EXPECT_EQ(reply["rewardKey"], "");
    }

    Json after = stored(loop, "UserInfo.dat");
    EXPECT_EQ(after["gold"], user["gold"].get<int>() + gold);
    EXPECT_EQ(after["honor"], user["honor"].get<int>() + 10);
    EXPECT_EQ(after["skillPoint"], user["skillPoint"].get<int>() + 1);
    // The reply calls this field statPoint while the saved record calls it statePoint, so the two
    // spellings are both intended here.
    EXPECT_EQ(after["statePoint"], user["statePoint"].get<int>() + 3);
    EXPECT_EQ(after["obtainMedal"], Json::parse("[91100101]"));
    Json territory = stored(loop, "MorvaneInfo.dat")[0]["dominionList"][0];
    EXPECT_EQ(territory["morvaneProgressStage"], 2);
    EXPECT_EQ(territory["morvaneStageList"][0]["stageClearCount"], 1);
    EXPECT_EQ(territory["morvaneStageList"][0]["stageClearTime"], 50);
    EXPECT_EQ(territory["morvaneStageList"][0]["stageStar"], 3);
    for (auto& h : stored(loop, "HeroInfo.dat")) {
        EXPECT_EQ(h["level"], 2) << h.dump();
        EXPECT_EQ(h["exp"], 130) << h.dump();
    }
    // Booking the result uses up the rounds that the stage start left behind.
    EXPECT_TRUE(s.roundrate.empty());
    // Counts from the clearing at the top of the test, so an error logged during the scene load
    // fails it too.
    EXPECT_EQ(engine::log::capturedCount("[error]"), 0u);
}
