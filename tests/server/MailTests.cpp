/*
 * Sends requests straight into the server for mail, rewards, charges, tribute, review and coupon
 * records, formation and skills, then compares the reply text, the server's records and the .dat
 * files. The fixture lays down small sheets, starts and loads a new account, and then creates the
 * client's shared objects, because some rules read or change client and server together. Where a
 * request must be refused, a snapshot of the storage directory before and after shows that nothing
 * was written.
 */
#include "ServerFixture.h"

#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/ResLabel.h"
#include "shell/TributeStage.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"

#include "engine/Json.h"
#include "engine/Log.h"

using engine::Json;
using M = server::CLogicClients::HTTPMethod;

// The fixture works on two sides: s is the running server, while the client's state sits in static
// members of shell::UserData and shell::ResLabel. labelRedraws counts how often the client was
// told to redraw its figures.
struct MailTest : ServerFixture {
    server::CLogicClients* s = nullptr;
    int labelRedraws = 0;
    void SetUp() override {
        ServerFixture::SetUp();
        auto reward = [](const char* index, const char* t, const char* i, const char* t2, const char* amount) {
            return xmlRow({{"achevementindex", index}, {"irewardtype", t}, {"irewardindex", i},
                           {"irewardtype2", t2}, {"ireward", amount}});
        };
        // A row has two reward pairs, a type with an index and a second type with an amount; -1
        // marks what a row does not use. Row 10 gives an item, row 11 a follower, row 12 gives 30
        // honour through the second pair, and row 13 has a type but no index.
        loop.writeContent("Resources/Xml/achievementreward.xml",
                          xmlSheet("achievementreward",
                                   {reward("10", "0", "99021002", "-1", "-1"), reward("11", "3", "99050002", "-1", "-1"),
                                    reward("12", "-1", "-1", "6", "30"), reward("13", "2", "-1", "-1", "-1"),
                                    reward("14", "-1", "-1", "4", "5")}));
        loop.writeContent("Resources/Xml/follower.xml",
                          xmlSheet("follower", {xmlRow({{"idataindex", "99050002"}, {"iclass", "2"}, {"imax", "4"}})}));
        // The rows carry no index, so their position counts. Prices grow with the row, so a charge
        // shows which row was read: 300 gold and 30 honour can only be row 3. The last row is 4.
        std::string levels;
        for (int row = 0; row < 5; ++row)
            levels += xmlRow({{"igold", std::to_string(100 * row)}, {"ihonor", std::to_string(10 * row)}});
        loop.writeContent("Resources/Xml/battleposition.xml", "<battleposition>" + levels + "</battleposition>");
        // The same skill costs 1, 2 or 3 points depending on the sheet, so the points taken show
        // which hero's tree was used.
        auto tree = [](const char* name, const char* cost) {
            return xmlSheet(name, {xmlRow({{"iskillindex", "99060101"}, {"iskillpointconsume", cost}})});
        };
        loop.writeContent("Resources/Xml/heroskilltree.xml", tree("heroskilltree", "1"));
        loop.writeContent("Resources/Xml/violetskilltree.xml", tree("violetskilltree", "2"));
        loop.writeContent("Resources/Xml/eliskilltree.xml", tree("eliskilltree", "3"));
        s = &start();
        s->init();
        get("user/info/" + kKey);
        get("user/hero/" + kKey);
        get("user/item/list/" + kKey);
        get("user/follower/list/load");
        // The client objects must exist before a test sends a request that touches the client,
        // such as an achievement reward or a formation strengthening.
        shell::UserData::userInfo = shell::UserInfo::Create();
        shell::UserData::userSaveData = std::make_shared<shell::UserSaveData>("u", "i", "p", "t");
        shell::ResLabel::labelUpdate = shell::CustomDelegate([this] { ++labelRedraws; });
    }
    // These members are static and outlive the test. The delegate also captures this, so leaving
    // it set would let a later redraw call into a destroyed fixture.
    void TearDown() override {
        shell::ResLabel::labelUpdate.clear();
        shell::UserData::userInfo = nullptr;
        shell::UserData::userSaveData = nullptr;
    }
    std::string post(const std::string& path, const server::Form& form) { return s->simulate(path, M::POST, form); }
    std::string put(const std::string& path, const server::Form& form) { return s->simulate(path, M::PUT, form); }
    // Replaces the mail box with an item mail, m1 of type 0, and a resource mail, m2 of type 7,
    // each with an amount of 3. Writing the user record at once keeps file and memory equal before
    // the request under test.
    void mails() {
        s->userinfo.wholeMailHistory = {server::DefundedUserMail("m1", 1, "a", "b", 0, 99021002, 3, 1000),
                                        server::DefundedUserMail("m2", 1, "c", "d", 7, 0, 3, 2000)};
        s->writeUserInfo();
    }
};

// An empty mail box answers an empty array, not the empty string that refused requests give.
TEST_F(MailTest, TheMailListIsTheMailBox) {
    EXPECT_EQ(get("user/mail/"), "[]");
    mails();
    Json list = Json::parse(get("user/mail/"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1], s->userinfo.wholeMailHistory[1].toJson());
}

// The second of two mails: its object comes back with the reward type, the first stays.
TEST_F(MailTest, ReceivingAMailGrantsItAndRemovesIt) {
    mails();
    int tickets = s->userinfo.plunderTicket;
    // m2 is taken through the tribute path and m1 below through the plain mail path; both draw on
    // the same wholeMailHistory.
    Json second = Json::parse(post("user/tribute/mail/receive/", {{"m_key", "m2"}}));
    EXPECT_EQ(second["m_key"], "m2");
    EXPECT_EQ(second["type"], 7);
    EXPECT_EQ(second["recivecount"], 3);
    // Type 7 pays plunder tickets, so the mail's amount of 3 is added to the balance read before
    // the request.
    EXPECT_EQ(s->userinfo.plunderTicket, tickets + 3);
    ASSERT_EQ(s->userinfo.wholeMailHistory.size(), 1u);
    EXPECT_EQ(s->userinfo.wholeMailHistory[0].m_key, "m1");
    EXPECT_EQ(Json::parse(*read("UserInfo.dat"))["wholeMailHistory"].size(), 1u);

    // An item is one record whatever the amount; the reply names its key and the reward type.
    size_t items = s->itemInfo.size();
    Json first = Json::parse(post("user/mail/receive/", {{"m_key", "m1"}}));
    ASSERT_EQ(s->itemInfo.size(), items + 1);
    EXPECT_EQ(first["key"], s->itemInfo.back().i_key);
    EXPECT_EQ(first["type"], 0);
    EXPECT_EQ(s->itemInfo.back().index, 99021002);
    EXPECT_EQ(s->itemInfo.back().maxStrengthenCount, 6);
    EXPECT_EQ(Json::parse(*read("ItemInfo.dat")).back()["i_key"], s->itemInfo.back().i_key);
    EXPECT_TRUE(s->userinfo.wholeMailHistory.empty());

    // The box is empty now, so asking for m1 again answers an empty string and writes nothing: a
    // mail can be received only once.
    auto files = snapshot(loop.storageDir());
    EXPECT_EQ(post("user/mail/receive/", {{"m_key", "m1"}}), "");
    EXPECT_EQ(snapshot(loop.storageDir()), files);
}

// Items and followers go to the server and behind the client's last slot, their keys registered
// with that slot; resources go to both balances; type 2 only records. The figures redraw.
TEST_F(MailTest, AchievementRewardsReachServerAndClient) {
    auto& info = *shell::UserData::userInfo;
    // Slots 1 and 2 stay null on purpose. The reward must be appended as slot 3 and not fill the
    // first gap, because the key dictionary stores the slot number.
    info.hasItem.assign(3, nullptr);
    info.hasItem[0] = std::make_shared<shell::Item>(99021001, "item:x", 0.0f, 0);
    auto& record = *shell::UserData::userSaveData;
    record.invenItemIndexDic["item:x"] = 0;
    // The client's balance starts at 7, apart from the server's honour, so the 30 granted later
    // must give 37 here and honour + 30 there. Copying one balance over the other would fail.
    info.resourcesSet(shell::ResourcesName::famePoind, 7);
    int honour = s->userinfo.honor;

    EXPECT_EQ(post("user/achievement/reward/", {{"index", "10"}}), "1");
    ASSERT_EQ(info.hasItem.size(), 4u);
    EXPECT_EQ(info.hasItem[3]->i_key, s->itemInfo.back().i_key);
    EXPECT_EQ(info.hasItem[3]->dataindex, 99021002);
    // The client holds 0 in useCharIndex for the new item, while the server's record of the same
    // item holds -1 in useHeroIndex.
    EXPECT_EQ(info.hasItem[3]->useCharIndex, 0);
    EXPECT_EQ(record.invenItemIndexDic.at(s->itemInfo.back().i_key), 3);
    EXPECT_EQ(s->itemInfo.back().useHeroIndex, -1);

    EXPECT_EQ(post("user/achievement/reward/", {{"index", "11"}}), "1");
    ASSERT_EQ(info.hasMonster.size(), 1u);
    EXPECT_EQ(info.hasMonster[0]->m_key, s->followinfo.back().f_key);
    EXPECT_EQ(s->followinfo.back().grade, 2);
    // The sum describes the key's layout: a prefix of 5, then groups of 8, 4, 4 and 8 with one
    // separator between neighbours, 32 characters in all.
    EXPECT_EQ(s->followinfo.back().f_key.size(), 5u + 8 + 1 + 4 + 1 + 4 + 1 + 8);
    // hasMonster was empty, so the first follower gets slot 0; followers have a dictionary of
    // their own.
    EXPECT_EQ(record.invenMonIndexDic.at(s->followinfo.back().f_key), 0);

    EXPECT_EQ(post("user/achievement/reward/", {{"index", "12"}}), "1");
    EXPECT_EQ(s->userinfo.honor, honour + 30);
    EXPECT_EQ(info.resourcesGet(shell::ResourcesName::famePoind), 37);

    size_t items = s->itemInfo.size(), followers = s->followinfo.size();
    EXPECT_EQ(post("user/achievement/reward/", {{"index", "13"}}), "1");
    EXPECT_EQ(s->itemInfo.size(), items);
    EXPECT_EQ(s->followinfo.size(), followers);
    EXPECT_EQ(s->userinfo.achievementRewardsHistory, (std::vector<int>{10, 11, 12, 13}));
    EXPECT_EQ(Json::parse(*read("UserInfo.dat"))["achievementRewardsHistory"], Json::parse("[10,11,12,13]"));
    // One redraw for each of the four accepted requests, including the one of type 2 that granted
    // nothing.
    EXPECT_EQ(labelRedraws, 4);

    // Already rewarded: "0", nothing written, nothing redrawn.
    auto files = snapshot(loop.storageDir());
    // Index 12 is already in achievementRewardsHistory, which gives "0"; an index without a row
    // gives an empty string instead. A caller can tell the two apart.
    EXPECT_EQ(post("user/achievement/reward/", {{"index", "12"}}), "0");
    EXPECT_EQ(s->userinfo.honor, honour + 30);
    EXPECT_EQ(snapshot(loop.storageDir()), files);
    EXPECT_EQ(labelRedraws, 4);
    // No row: nothing changes.
    EXPECT_EQ(post("user/achievement/reward/", {{"index", "99"}}), "");
    EXPECT_EQ(snapshot(loop.storageDir()), files);
}

// Three charges add up before the check: gold 500 + 3 = 503, honour 40 + 1 = 41, diamonds 2 - 60 -
// 20 = -78. The cheat sets every hero in the file to the given level.
TEST_F(MailTest, ChargesAndTheCheatLevel) {
    // A copy, so it keeps the balances from before the charges.
    auto u = s->userinfo;
    EXPECT_EQ(post("user/charge/gold", {{"goods", "500"}, {"price", "60"}}), "");
    EXPECT_EQ(post("user/charge/honor", {{"goods", "40"}, {"price", "20"}}), "");
    EXPECT_EQ(post("user/charge/package", {{"honor", "1"}, {"diamond", "2"}, {"gold", "3"}}), "");
    EXPECT_EQ(s->userinfo.gold, u.gold + 503);
    EXPECT_EQ(s->userinfo.honor, u.honor + 41);
    EXPECT_EQ(s->userinfo.diamond, u.diamond - 78);  // no balance check: it may go below zero
    EXPECT_EQ(Json::parse(*read("UserInfo.dat"))["diamond"], u.diamond - 78);
    EXPECT_EQ(post("user/cheat/level", {{"level", "50"}}), "");
    for (auto& h : Json::parse(*read("HeroInfo.dat"))) EXPECT_EQ(h["level"], 50);
    EXPECT_EQ(put("user/hero/represent/", {{"h_idx", "1"}}), "1");
    EXPECT_EQ(Json::parse(*read("UserInfo.dat"))["selectedHero"], 1);
}

// The client's tribute list goes out in its ten-key form; the server's list stays.
TEST_F(MailTest, TheTributeSaveWritesTheClientsList) {
    auto t = std::make_shared<shell::TributeStage>();
    t->tributeIndex = 511001;
    t->tributeClearCount = 2;
    t->lastTakeTime = "20261201";
    shell::UserData::userInfo->tributes = {t};
    auto server = s->tributeInfo;
    // The form is empty: what gets saved comes from shell::UserData, not from the request.
    EXPECT_EQ(put("user/tribute/save", {}), "");
    EXPECT_EQ(read("TributeInfo.dat"), shell::TributeStage::listJson({t}) + "\n");
    EXPECT_EQ(Json::parse(*read("TributeInfo.dat"))[0].size(), 10u);
    EXPECT_EQ(s->tributeInfo.size(), server.size());
}

// A first load writes {} and answers it; a save renders the form in its order.
TEST_F(MailTest, ReviewAndCouponRecords) {
    EXPECT_EQ(get("user/review/load"), "{}");
    EXPECT_EQ(read("ReviewPopup.dat"), "{}\n");
    EXPECT_EQ(get("user/coupon/load"), "{}");
    EXPECT_EQ(put("user/coupon/save", {{"ZZ01", "2026-12-01 10:00:00"}, {"AA02", "2026-12-02 11:00:00"}}), "");
    // Compared as raw text, since ZZ01 before AA02 shows that the form's order is kept and not
    // sorted. The file ends with a newline that the reply leaves out.
    EXPECT_EQ(read("Coupon.dat"), R"({"ZZ01":"2026-12-01 10:00:00","AA02":"2026-12-02 11:00:00"})"
                                  "\n");
    EXPECT_EQ(get("user/coupon/load"), R"({"ZZ01":"2026-12-01 10:00:00","AA02":"2026-12-02 11:00:00"})");
    EXPECT_EQ(put("user/review/save", {{"lastReviewTime", "2026-12-03 09:00:00"}}), "");
    EXPECT_EQ(get("user/review/load"), R"({"lastReviewTime":"2026-12-03 09:00:00"})");
}

// Cell 3 at client level 2 is priced from row 3; the server's level rises by one.
TEST_F(MailTest, FormationStrengtheningIsPricedByTheClientsLevel) {
    // Only the client's level is set to 2. The price row is that level plus one, row 3, while the
    // level that rises is the server's own.
    shell::UserData::userInfo->battlePositionLevel[3] = 2;
    auto u = s->userinfo;
    std::vector<int> levels = u.battlePositionLevel;
    levels[3] += 1;
    Json expected(levels);
    EXPECT_EQ(put("user/battle/pos/strengthen/", {{"position", "3"}}), expected.dump());
    EXPECT_EQ(s->userinfo.gold, u.gold - 300);
    EXPECT_EQ(s->userinfo.honor, u.honor - 30);
    EXPECT_EQ(Json::parse(*read("UserInfo.dat"))["battlePositionLevel"], expected);
    auto files = snapshot(loop.storageDir());
    for (const char* bad : {"9", "-1"}) EXPECT_EQ(put("user/battle/pos/strengthen/", {{"position", bad}}), "") << bad;
    // Level 4 would need row 5 and the sheet ends at row 4, so there is no price, and neither the
    // level nor the balances may change.
    shell::UserData::userInfo->battlePositionLevel[0] = 4;  // row 5 does not exist
    EXPECT_EQ(put("user/battle/pos/strengthen/", {{"position", "0"}}), "");
    EXPECT_EQ(snapshot(loop.storageDir()), files);
}

// Heroes 0, 1 and 2 pay from their own trees, any other hero learns for free; a known skill
// changes nothing.
TEST_F(MailTest, SkillLearningPaysFromTheHerosTree) {
    // Hero 4 lands at list position 3, so a rule that used the hero number as a position would
    // miss it.
    s->heroinfo.emplace_back(2, 1, 0, 0, 10, 0);
    s->heroinfo.emplace_back(4, 1, 0, 0, 10, 0);
    for (auto [hero, cost] : {std::pair{0, 1}, {1, 2}, {2, 3}, {4, 0}}) {
        int points = s->userinfo.skillPoint;
        EXPECT_EQ(post("user/hero/skill/", {{"h_idx", std::to_string(hero)}, {"s_idx", "99060101"}}), "1");
        EXPECT_EQ(s->userinfo.skillPoint, points - cost) << hero;
        // A learned skill is appended to the list. Heroes 0 to 2 sit at the position of their
        // number; hero 4 needs the mapping to 3.
        EXPECT_EQ(s->heroinfo[static_cast<size_t>(hero == 4 ? 3 : hero)].retentionSkillList.back(), 99060101);
    }
    EXPECT_EQ(Json::parse(*read("HeroInfo.dat"))[3]["retentionSkillList"], Json::parse("[99060101]"));
    auto files = snapshot(loop.storageDir());
    int points = s->userinfo.skillPoint;
    // Learning a known skill still answers "1" but takes no points and writes no file; a hero that
    // is not in the list, such as 6, answers an empty string.
    EXPECT_EQ(post("user/hero/skill/", {{"h_idx", "0"}, {"s_idx", "99060101"}}), "1");
    EXPECT_EQ(s->userinfo.skillPoint, points);
    EXPECT_EQ(snapshot(loop.storageDir()), files);
    EXPECT_EQ(post("user/hero/skill/", {{"h_idx", "6"}, {"s_idx", "99060101"}}), "");
}
