/*
 * Checks how saved heroes, items, followers and tributes are loaded. Each test but the one for a
 * first load writes a file, requests the list and compares the reply with the stored text, then
 * looks at the list in memory, where values may have been corrected. Some tests also save again,
 * which is when such corrections reach the file. Followers are checked against the heroes in
 * memory, so heroes must be loaded first.
 */
#include "ServerFixture.h"

#include "server/JsonFields.h"
#include "engine/Log.h"
#include "engine/Json.h"

using engine::Json;
using M = server::CLogicClients::HTTPMethod;

namespace {
// Builds a hero whose slots are empty unless passed in: "" marks a slot without a key, -1 one
// without an index. By default skill 1 is learned and sits in the first slot.
Json hero(int index, Json followers, Json skillSlots = Json::array({1, -1, -1, -1, -1}),
          Json learned = Json::array({1})) {
    return {{"index", index},
            {"level", 3},
            {"exp", 40},
            {"equipSkill", skillSlots},
            {"equipItemInfo", Json::array({"", "", "", "", ""})},
            {"equipItemindexs", Json::array({-1, -1, -1, -1, -1})},
            {"equipFollowerInfo", followers},
            {"equipFollowerIndexs", Json::array({-1, -1, -1, -1, -1})},
            {"formation", 0},
            {"addedStat", Json::array({0, 0, 0, 0})},
            {"actingPower", 10},
            {"actingPowerChargeTime", 0},
            {"retentionSkillList", learned}};
}

// The wearer is the index of a hero, or -1 for nobody. The history is not empty, so a test can
// tell whether it was kept.
Json follower(const std::string& key, int wearer) {
    return {{"f_key", key}, {"key", kKey}, {"index", 99050001}, {"rateOfIncrease", 0.25}, {"grade", 2},
            {"useHeroIndex", wearer}, {"useMineIndex", -1}, {"strengthenCount", 1}, {"maxStrengthenCount", 4},
            {"strengthenHistory", Json::array({1})}};
}
}  // namespace

TEST_F(ServerFixture, HeroReloadNeedsSkillSlots) {
    auto& s = start();
    // One skill slot is enough, and the follower and learned skill lists may be empty; equipSkill
    // is the list that may not.
    write("HeroInfo.dat",
          server::jsonf::render(Json::array({hero(0, Json::array(), Json::array({1}), Json::array())})) + "\n");
    std::string text = *s.readStringFromFile("HeroInfo.dat");
    EXPECT_EQ(get("user/hero/" + kKey), text);
    ASSERT_EQ(s.heroinfo.size(), 1u);
    EXPECT_TRUE(s.heroinfo[0].retentionSkillList.empty());
    EXPECT_TRUE(s.heroinfo[0].equipFollowerInfo.empty());

    // This hero has index 1, so the check for index 0 below would show if the refused list had
    // replaced the loaded one.
    write("HeroInfo.dat", server::jsonf::render(Json::array({hero(1, Json::array(), Json::array())})) + "\n");
    EXPECT_EQ(get("user/hero/" + kKey), "");
    ASSERT_EQ(s.heroinfo.size(), 1u);  // the loaded heroes stay
    EXPECT_EQ(s.heroinfo[0].index, 0);
    EXPECT_TRUE(engine::log::capturedContains("\"equipSkill\" is empty"));
}

TEST_F(ServerFixture, ItemReloadRestoresTheOwnerKeyAndKeepsTheHistory) {
    auto& s = start();
    // Some numbers are quoted and some are bare, and both forms must load. The owner is
    // deliberately not the user's key.
    const std::string stored =
        R"([{"i_key":"item:a","key":"someone-else","index":99021001,"rateOfIncrease":"0.5","useHeroIndex":"1","strengthenCount":2,"maxStrengthenCount":"5","strengthenHistory":[1,0]}])";
    write("ItemInfo.dat", stored + "\n");
    // The reply repeats the stored text, foreign owner and quoted numbers included; only the
    // ending newline is gone.
    EXPECT_EQ(get("user/item/list/" + kKey), stored);
    ASSERT_EQ(s.itemInfo.size(), 1u);
    EXPECT_FLOAT_EQ(s.itemInfo[0].rateOfIncrease, 0.5f);
    EXPECT_EQ(s.itemInfo[0].useHeroIndex, 1);
    s.rewriteItemList();
    // Saving writes the record from memory: the user's own key, bare numbers, and the history
    // [1,0] as it was loaded.
    EXPECT_EQ(read("ItemInfo.dat"),
              R"([{"i_key":"item:a","key":"3f9b7c1e-6a2d-4e58-b0c4-9d7e21a5f836","index":99021001,"rateOfIncrease":0.5,"useHeroIndex":1,"strengthenCount":2,"maxStrengthenCount":5,"strengthenHistory":[1,0]}])"
              "\n");
}

TEST_F(ServerFixture, FollowerWornByAHeroThatDoesNotListItIsUnworn) {
    auto& s = start();
    // Hero 0 lists flwr:a and hero 1 lists nobody. They are loaded before the followers, whose
    // wearers are compared with these lists.
    write("HeroInfo.dat", server::jsonf::render(Json::array({hero(0, Json::array({"flwr:a", "", "", "", ""})),
                                                     hero(1, Json::array({"", "", "", "", ""}))})) +
                              "\n");
    get("user/hero/" + kKey);
    // The four cases: a names hero 0, which lists it, and stays at 0; b names hero 1, which does
    // not list it; c names hero 7, which does not exist; d is worn by nobody. The last three end
    // at -1.
    std::string stored = server::jsonf::render(Json::array(
        {follower("flwr:a", 0), follower("flwr:b", 1), follower("flwr:c", 7), follower("flwr:d", -1)}));
    write("FollowerInfo.dat", stored + "\n");
    EXPECT_EQ(get("user/follower/list/load"), stored);
    ASSERT_EQ(s.followinfo.size(), 4u);
    std::vector<int> wearers;
    for (auto& f : s.followinfo) wearers.push_back(f.useHeroIndex);
    EXPECT_EQ(wearers, (std::vector<int>{0, -1, -1, -1}));
    // The history survives the next rewrite.
    EXPECT_EQ(s.followinfo[0].strengthenHistory, (std::vector<int>{1}));
    // The save answers "" even when it writes, so the outcome has to be read from the file. There
    // b now has -1 where 1 was stored.
    EXPECT_EQ(s.simulate("user/folower/save/", M::POST), "");
    Json after = Json::parse(*read("FollowerInfo.dat"));
    EXPECT_EQ(after[0]["strengthenHistory"], Json::array({1}));
    EXPECT_EQ(after[1]["useHeroIndex"], -1);
    EXPECT_FLOAT_EQ(after[0]["rateOfIncrease"].get<float>(), 0.25f);
}

TEST_F(ServerFixture, TributesAreWrittenOnFirstLoad) {
    auto& s = start();
    // The test writes no tribute file beforehand, so the request itself has to create the two
    // starting records, save them and answer with them. A tribute never taken has null as its
    // time, not "".
    std::string reply = get("user/tribute/load");
    const std::string expected =
        R"([{"tributeIndex":511001,"tributeClearCount":0,"tributeClearTime":0,"tributeClearStar":0,"LastTakeTime":null},{"tributeIndex":511002,"tributeClearCount":0,"tributeClearTime":0,"tributeClearStar":0,"LastTakeTime":null}])";
    EXPECT_EQ(reply, expected);
    EXPECT_EQ(read("TributeInfo.dat"), expected + "\n");
    EXPECT_EQ(s.tributeInfo.size(), 2u);
    EXPECT_TRUE(engine::log::capturedContains("CLogicClients 562 returnstrings:" + expected));
}

TEST_F(ServerFixture, TributeShapesBothLoadAndKeepTheirLastTakeTime) {
    auto& s = start();
    const std::string server =
        R"([{"tributeIndex":511001,"tributeClearCount":2,"tributeClearTime":41,"tributeClearStar":3,"LastTakeTime":"2026-01-01 09:00:00"}])";
    // This shape has each field twice, with a capital and with a small first letter; the one above
    // has a capital only in LastTakeTime.
    const std::string client =
        R"([{"TributeIndex":511001,"TributeClearCount":2,"TributeClearTime":41,"TributeClearStar":3,"LastTakeTime":"2026-01-01 09:00:00","tributeIndex":511001,"tributeClearCount":2,"tributeClearTime":41,"tributeClearStar":3,"lastTakeTime":"2026-01-01 09:00:00"}])";
    for (const std::string& stored : {server, client}) {
        write("TributeInfo.dat", stored + "\n");
        EXPECT_EQ(get("user/tribute/load"), stored);
        // The same server handles both shapes in turn, so a size of 1 on the second pass shows
        // that a load replaces the list and does not add to it.
        ASSERT_EQ(s.tributeInfo.size(), 1u);
        auto& t = s.tributeInfo[0];
        EXPECT_EQ(t.tributeIndex, 511001);
        EXPECT_EQ(t.tributeClearCount, 2);
        EXPECT_EQ(t.tributeClearTime, 41);
        EXPECT_EQ(t.tributeClearStar, 3);
        s.rewriteTributeList();
        // Whichever shape was loaded, saving writes the first one, so the doubled names are gone
        // after one rewrite.
        EXPECT_EQ(read("TributeInfo.dat"), server + "\n");
    }
}
