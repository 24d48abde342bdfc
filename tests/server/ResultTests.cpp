#include "RuleFixture.h"

#include "shell/StageSelectMapUI.h"

#include "engine/Json.h"
#include "engine/Log.h"

#include <stdexcept>

using engine::Json;

namespace {
const std::string kStage = "user/morvane/stage/result/";
const std::string kTribute = "user/morvane/tribute/result/";
const std::string kMission = "user/morvane/mission/result/";

// A set-up row with the result columns: times 60 and 90, first-clear points 2 / 3 / 4 and 50
// experience, repeat points 1 / -1 / 5 and 20; drop classes 1 and the given chances (both suffixes).
std::string resultRow(const char* keyColumn, const std::string& key, int medal,
                      std::initializer_list<const char*> chances = {"-1", "-1", "-1", "-1"}) {
    std::string r = "<row><" + std::string(keyColumn) + ">" + key + "</" + keyColumn + ">";
    auto cell = [&](const std::string& c, const std::string& v) { r += "<" + c + ">" + v + "</" + c + ">"; };
    cell("itime1", "60");
    cell("itime2", "90");
    cell("itime3", "120");
    cell("imedalindex", std::to_string(medal));
    cell("igoldrewardmin1", "10");
    cell("igoldrewardmax1", "20");
    cell("igoldrewardmin2", "10");
    cell("igoldrewardmax2", "20");
    for (int k = 1; k <= 6; ++k) cell("icamproundsetup" + std::to_string(k), "1");
    const char* points[2][4] = {{"2", "3", "4", "50"}, {"1", "-1", "5", "20"}};
    for (int v = 0; v < 2; ++v) {
        std::string sfx = std::to_string(v + 1);
        cell("iskpoint" + sfx, points[v][0]);
        cell("istpoint" + sfx, points[v][1]);
        cell("ihonorreward" + sfx, points[v][2]);
        cell("ibattleexp" + sfx, points[v][3]);
        const char* grades[] = {"ifollower", "iweapon", "parmor", "passistequip"};
        const char* rates[] = {"pfollowerrate", "pweaponrate", "parmorrate", "passistequiprate"};
        size_t i = 0;
        for (const char* p : chances) {
            cell(grades[i] + sfx, key == "111004" ? "9" : "1");  // 111004: a class without rows
            cell(rates[i] + sfx, p);
            ++i;
        }
    }
    return r + "</row>";
}
}  // namespace

struct ResultTest : RuleFixture {
    server::CLogicClients* s = nullptr;
    void SetUp() override {
        RuleFixture::SetUp();
        loop.writeContent("Resources/Xml/morvanestagesetup.xml",
                          "<morvanestagesetup>" + resultRow("istageindex", "111001", 7001) +
                              resultRow("istageindex", "111002", 7002, {"0.25", "0.25", "0", "0"}) +
                              resultRow("istageindex", "111003", 7003) +
                              resultRow("istageindex", "111004", 7004, {"1", "0", "0", "0"}) +
                              resultRow("istageindex", "111035", 7035) +
                              resultRow("istageindex", "111100", 7100) + "</morvanestagesetup>");
        loop.writeContent("Resources/Xml/tributestagesetup.xml",
                          "<tributestagesetup>" + resultRow("imissionindex", "511001", -1) +
                              resultRow("imissionindex", "511002", -1) + "</tributestagesetup>");
        loop.writeContent("Resources/Xml/missionstagesetup.xml",
                          "<missionstagesetup>" + resultRow("imissionindex", "511001", 8001) + "</missionstagesetup>");
        // Hero 2 joins on the first clear of 111001.
        auto hero = [](const char* index, const char* stage, const char* arms, const char* armor) {
            return xmlRow({{"icharacterindex", index}, {"ilevel", "1"}, {"iskill1", "99060021"}, {"iskill2", "99060022"},
                           {"iarms", arms}, {"iarmor", armor}, {"istage", stage}});
        };
        loop.writeContent("Resources/Xml/herodefault.xml",
                          xmlSheet("herodefault", {hero("0", "-1", "99021001", "99031001"),
                                                   hero("1", "-1", "99021002", "99031002"),
                                                   hero("2", "111001", "99021004", "99031003")}));
        loop.writeContent("Resources/Xml/elability.xml",
                          xmlSheet("elability", {xmlRow({{"ilevel", "1"}, {"itotalexp", "80"}}),
                                                 xmlRow({{"ilevel", "2"}, {"itotalexp", "200"}})}));
        s = &begin();
    }
    void TearDown() override {
        shell::StageSelectMapUI::CurSelectMorvneIndex = 0;
        RuleFixture::TearDown();
    }
    server::morvaneStage& stage(int index) {
        for (auto& realm : s->morvaneinfo)
            for (auto& d : realm.dominionList)
                for (auto& st : d.morvaneStageList)
                    if (st.stageIndex == index) return st;
        throw std::logic_error("no stage");
    }
    Json story(int stageIndex, int time, const char* territory = "12011001", const char* realm = "12010001") {
        std::string reply = put(kStage, {{"k_idx", realm}, {"d_idx", territory}, {"s_idx", std::to_string(stageIndex)},
                                         {"c_time", std::to_string(time)}});
        return reply.empty() ? Json() : Json::parse(reply);
    }
    Json stored(const char* name) { return Json::parse(read(name).value_or("null")); }
};

// The pending amounts of 1 or more are paid once; the list is emptied. The reply's keys come in
// the record's order.
TEST_F(ResultTest, PendingRoundGoldIsPaidOnce) {
    s->roundrate = {30, -1, 25, 40, -1};
    int gold = s->userinfo.gold;
    dice.rolls = {0.5f, 0.5f};
    Json first = story(111001, 70);
    ASSERT_TRUE(first.is_object());
    std::vector<std::string> keys;
    for (auto& [k, v] : first.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"gold", "rewardKey", "skillPoint", "rewardIndex", "honor", "medal",
                                              "statPoint", "herosExp"}));
    EXPECT_EQ(first["gold"], 95);
    EXPECT_EQ(s->userinfo.gold, gold + 95);
    EXPECT_TRUE(s->roundrate.empty());
    EXPECT_EQ(story(111001, 70)["gold"], 0);
    EXPECT_EQ(s->userinfo.gold, gold + 95);
    EXPECT_EQ(stored("UserInfo.dat")["gold"], gold + 95);
}

// The user file is written last and cannot be (it alone is beyond the file size limit): the realm,
// follower and item lists written before it go back, the reply is "", the records are what the
// files hold and the pending gold stays pending, paid once by the next result.
TEST_F(ResultTest, AResultWhoseUserFileCannotBeSavedIsUndoneInEveryFile) {
    s->userinfo.nickname = std::string(6000, 'n');
    ASSERT_TRUE(s->writeUserInfo());
    s->roundrate = {30, 40};
    const auto before = snapshot(loop.storageDir());
    for (auto& [name, text] : before)
        if (name != "UserInfo.dat") {
            ASSERT_LT(text.size(), 2000u) << name;
        }
    const int gold = s->userinfo.gold;
    const int writes = s->saves().writes();
    dice.rolls = {0.5f, 0.5f};
    Json failed;
    {
        WriteLimit userFileTooBig(4000);
        failed = story(111001, 70);
    }
    EXPECT_TRUE(failed.is_null());
    EXPECT_GE(s->saves().writes() - writes, 4) << "the lists are written before the user file";
    EXPECT_EQ(snapshot(loop.storageDir()), before);
    EXPECT_EQ(recordsText(*s), freshRecords(loop));
    EXPECT_EQ(stage(111001).stageClearCount, 0);
    EXPECT_EQ(s->userinfo.gold, gold);
    EXPECT_EQ(s->roundrate, (std::vector<int>{30, 40}));

    dice.rolls = {0.5f, 0.5f};
    Json paid = story(111001, 70);
    ASSERT_TRUE(paid.is_object());
    EXPECT_EQ(paid["gold"], 70);
    EXPECT_EQ(stored("UserInfo.dat")["gold"], gold + 70);
    EXPECT_EQ(stage(111001).stageClearCount, 1);
    EXPECT_EQ(recordsText(*s), freshRecords(loop));
}

// "itime1" 60, "itime2" 90: at most the time gives the stars.
TEST_F(ResultTest, TheClearTimeGivesTheStars) {
    const std::pair<int, int> cases[] = {{60, 3}, {61, 2}, {90, 2}, {91, 1}, {1, 3}};
    for (auto [time, stars] : cases) {
        auto& st = stage(111003);
        st.stageStar = 0;
        st.stageClearTime = 0;
        st.stageClearCount = 1;
        dice.rolls = {0.5f};
        ASSERT_TRUE(story(111003, time).is_object()) << time;
        EXPECT_EQ(stage(111003).stageStar, stars) << time;
        EXPECT_EQ(stage(111003).stageClearTime, time);
    }
}

// The best time is kept; the stars never fall.
TEST_F(ResultTest, TheBestClearTimeIsKept) {
    stage(111003).stageClearCount = 1;
    for (auto [time, kept] : {std::pair{75, 75}, {80, 75}, {70, 70}, {95, 70}}) {
        dice.rolls = {0.5f};
        story(111003, time);
        EXPECT_EQ(stage(111003).stageClearTime, kept) << time;
        EXPECT_EQ(stage(111003).stageStar, 2) << time;
    }
}

// The medal comes with the first three-star clear only.
TEST_F(ResultTest, TheFirstThreeStarClearGrantsTheMedal) {
    stage(111003).stageClearCount = 1;
    dice.rolls = {0.5f, 0.5f, 0.5f};
    EXPECT_EQ(story(111003, 70)["medal"], -1);
    EXPECT_TRUE(s->userinfo.obtainMedal.empty());
    EXPECT_EQ(story(111003, 50)["medal"], 7003);
    EXPECT_EQ(story(111003, 40)["medal"], -1);
    EXPECT_EQ(s->userinfo.obtainMedal, std::vector<int>{7003});
    EXPECT_EQ(stored("UserInfo.dat")["obtainMedal"], Json::parse("[7003]"));
}

// A first clear pays the suffix-1 columns and lets hero 2 join; a second pays suffix 2 and adds
// nobody. Every owned hero gets the experience, the one that just joined too.
TEST_F(ResultTest, AFirstClearUsesTheFirstRewardsAndLetsHeroesJoin) {
    auto before = s->userinfo;
    dice.rolls = {0.5f};
    Json first = story(111001, 70);
    EXPECT_EQ(first["skillPoint"], 2);
    EXPECT_EQ(first["statPoint"], 3);
    EXPECT_EQ(first["honor"], 4);
    EXPECT_EQ(stage(111001).stageClearCount, 1);
    ASSERT_EQ(s->heroinfo.size(), 3u);
    EXPECT_EQ(s->heroinfo[2].index, 2);
    ASSERT_EQ(first["herosExp"].size(), 3u);
    for (auto& h : first["herosExp"]) EXPECT_EQ(h["obtainExp"], 50);
    // The new hero starts at its threshold (80), gains 50 and rises at once.
    EXPECT_EQ(first["herosExp"][2], Json::parse(R"({"heroIndex":2,"nowExp":80,"obtainExp":50})"));
    EXPECT_EQ(s->heroinfo[2].exp, 130);
    EXPECT_EQ(s->heroinfo[2].level, 2);
    EXPECT_EQ(s->userinfo.skillPoint, before.skillPoint + 2);
    EXPECT_EQ(s->userinfo.statePoint, before.statePoint + 3);
    EXPECT_EQ(s->userinfo.honor, before.honor + 4);
    EXPECT_EQ(stored("HeroInfo.dat").size(), 3u);

    dice.rolls = {0.5f};
    Json second = story(111001, 70);
    EXPECT_EQ(second["skillPoint"], 1);
    EXPECT_EQ(second["statPoint"], -1);  // sent as read; "none" adds nothing
    EXPECT_EQ(second["honor"], 5);
    EXPECT_EQ(stage(111001).stageClearCount, 2);
    EXPECT_EQ(s->heroinfo.size(), 3u);
    for (auto& h : second["herosExp"]) EXPECT_EQ(h["obtainExp"], 20);
    EXPECT_EQ(s->userinfo.statePoint, before.statePoint + 3);
    EXPECT_EQ(s->userinfo.honor, before.honor + 9);
}

// Clearing position 2 raises the progress stage to 4, never lowers it.
TEST_F(ResultTest, ClearingAStageRaisesTheProgressStage) {
    // 111003 is its territory's last stage: the first clear also opens 12011002.
    for (auto [before, after] : {std::pair{1, 4}, {6, 6}}) {
        s->morvaneinfo[0].dominionList[0].morvaneProgressStage = before;
        stage(111003).stageClearCount = 1;
        dice.rolls = {0.5f};
        story(111003, 70);
        EXPECT_EQ(s->morvaneinfo[0].dominionList[0].morvaneProgressStage, after) << before;
    }
}

// Chances 0.25 and 0.25 (follower, weapon): 0.1 drops a follower, 0.25 a weapon, 0.5 nothing.
TEST_F(ResultTest, TheDropWalksFollowerWeaponArmourAccessory) {
    stage(111002).stageClearCount = 1;
    size_t followers = s->followinfo.size(), items = s->itemInfo.size();
    dice.rolls = {0.1f};
    dice.picks = {0};
    Json f = story(111002, 70);
    ASSERT_EQ(s->followinfo.size(), followers + 1);
    auto& follower = s->followinfo.back();
    EXPECT_EQ(f["rewardKey"], follower.f_key);
    EXPECT_EQ(f["rewardIndex"], 99050001);
    EXPECT_EQ(follower.grade, 1);
    EXPECT_EQ(follower.useHeroIndex, -1);
    EXPECT_EQ(follower.maxStrengthenCount, 3);
    EXPECT_EQ(follower.f_key.size(), 5u + 4 + 1 + 4 + 1 + 4 + 1 + 6);

    dice.rolls = {0.25f};
    dice.picks = {0};
    Json w = story(111002, 70);
    ASSERT_EQ(s->itemInfo.size(), items + 1);
    EXPECT_EQ(w["rewardKey"], s->itemInfo.back().i_key);
    EXPECT_EQ(w["rewardIndex"], 99021001);
    EXPECT_EQ(s->itemInfo.back().maxStrengthenCount, 5);
    EXPECT_EQ(stored("ItemInfo.dat").back()["i_key"], s->itemInfo.back().i_key);
    EXPECT_EQ(stored("FollowerInfo.dat").back()["f_key"], follower.f_key);

    dice.rolls = {0.5f};
    Json none = story(111002, 70);
    EXPECT_EQ(none["rewardKey"], "");
    EXPECT_EQ(none["rewardIndex"], -1);
    EXPECT_EQ(s->itemInfo.size(), items + 1);
    EXPECT_EQ(s->followinfo.size(), followers + 1);
}

// A kind hit whose class has no rows drops nothing; the rest of the result is booked.
TEST_F(ResultTest, AKindWithoutRowsDropsNothing) {
    s->morvaneinfo[0].dominionList[0].morvaneStageList.emplace_back(111004, 1, 0);
    size_t followers = s->followinfo.size();
    dice.rolls = {0.1f};
    Json r = story(111004, 70);
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["rewardKey"], "");
    EXPECT_EQ(r["rewardIndex"], -1);
    EXPECT_EQ(s->followinfo.size(), followers);
    EXPECT_EQ(stage(111004).stageClearCount, 2);
}

// A tribute's repeat clear always drops a grade-1 accessory that can be dropped, without limit.
TEST_F(ResultTest, ATributeRepeatClearDropsAGradeOneAccessory) {
    auto tribute = [&](int time) {
        std::string reply = put(kTribute, {{"s_idx", "511001"}, {"c_time", std::to_string(time)}});
        return reply.empty() ? Json() : Json::parse(reply);
    };
    dice.rolls = {0.9f};
    Json first = tribute(70);
    EXPECT_EQ(first["skillPoint"], 2);
    EXPECT_EQ(first["rewardIndex"], -1);
    EXPECT_EQ(first["medal"], -1);
    // The file holds the count; the time and stars wait for the client's tribute save.
    EXPECT_EQ(stored("TributeInfo.dat")[0]["tributeClearCount"], 1);
    EXPECT_EQ(stored("TributeInfo.dat")[0]["tributeClearTime"], 0);

    size_t items = s->itemInfo.size();
    dice.rolls = {0.9f};
    dice.picks = {0};
    Json second = tribute(50);
    EXPECT_EQ(second["skillPoint"], 1);
    EXPECT_EQ(second["medal"], -1);
    EXPECT_EQ(second["rewardIndex"], 99041001);
    ASSERT_EQ(s->itemInfo.size(), items + 1);
    EXPECT_EQ(s->itemInfo.back().maxStrengthenCount, -1);
    auto& t = s->tributeInfo.front();
    EXPECT_EQ(t.tributeClearCount, 2);
    EXPECT_EQ(t.tributeClearTime, 50);
    EXPECT_EQ(t.tributeClearStar, 3);
    EXPECT_TRUE(s->userinfo.obtainMedal.empty());
}

// A mission pays its medal on every clear within "itime1", and counts the clear.
TEST_F(ResultTest, AMissionPaysItsMedalOnEveryQuickClear) {
    auto mission = [&](int time) {
        dice.rolls = {0.9f};
        std::string reply = put(kMission, {{"k_idx", "12010001"}, {"m_idx", "12011001"}, {"s_idx", "511001"},
                                           {"c_time", std::to_string(time)}});
        return reply.empty() ? Json() : Json::parse(reply);
    };
    EXPECT_EQ(mission(60)["medal"], 8001);
    EXPECT_EQ(mission(61)["medal"], -1);
    EXPECT_EQ(mission(10)["medal"], 8001);
    EXPECT_EQ(s->userinfo.obtainMedal, (std::vector<int>{8001, 8001}));
    EXPECT_EQ(s->morvaneinfo[0].dominionList[0].missionStageList[0].missionClearCount, 3);
}

// The realm the map shows is used only when it is in range and is the form's realm; otherwise the
// form's realm is looked up. A result that finds no record, or no set-up row, books nothing.
TEST_F(ResultTest, AResultWithoutItsRecordBooksNothing) {
    shell::StageSelectMapUI::CurSelectMorvneIndex = 5;
    stage(111003).stageClearCount = 1;
    dice.rolls = {0.5f};
    EXPECT_TRUE(story(111003, 70).is_object());
    EXPECT_EQ(stage(111003).stageClearCount, 2);

    s->roundrate = {30};
    s->morvaneinfo[0].dominionList[0].morvaneStageList.emplace_back(111009, 0, 0);  // no set-up row
    s->rewriteMorvneList();
    auto files = snapshot(loop.storageDir());
    auto user = s->userinfo.render();
    struct Case {
        const std::string* path;
        server::Form form;
    };
    const Case cases[] = {
        {&kStage, {{"k_idx", "12010002"}, {"d_idx", "12011001"}, {"s_idx", "111003"}, {"c_time", "70"}}},
        {&kStage, {{"k_idx", "12010001"}, {"d_idx", "12011002"}, {"s_idx", "111003"}, {"c_time", "70"}}},
        {&kStage, {{"k_idx", "12010001"}, {"d_idx", "12011001"}, {"s_idx", "111008"}, {"c_time", "70"}}},
        {&kStage, {{"k_idx", "12010001"}, {"d_idx", "12011001"}, {"s_idx", "111009"}, {"c_time", "70"}}},
        {&kStage, {{"k_idx", "12010001"}, {"d_idx", "12011001"}, {"s_idx", "111003"}, {"c_time", "x"}}},
        {&kTribute, {{"s_idx", "511009"}, {"c_time", "70"}}},
        {&kMission, {{"k_idx", "12010001"}, {"m_idx", "12011001"}, {"s_idx", "511002"}, {"c_time", "70"}}},
    };
    for (auto& c : cases) {
        dice.rolls = {0.5f};
        EXPECT_EQ(put(*c.path, c.form), "") << *c.path << " " << c.form.text("s_idx");
        EXPECT_EQ(s->roundrate, std::vector<int>{30});
        EXPECT_EQ(s->userinfo.render(), user);
        EXPECT_EQ(stage(111003).stageClearCount, 2);
    }
    EXPECT_EQ(snapshot(loop.storageDir()), files);
}

// A raid stage lies in no territory's range: each clear pays the first-clear columns and the
// pending gold, and keeps nothing of a stage record (no clear, stars, medal, joining hero).
TEST_F(ResultTest, ARaidClearIsPaidAsAFirstClearAndKeepsNoRecord) {
    const Json realms = s->morvaneinfo[0].toJson();
    const size_t heroes = s->heroinfo.size();
    const int gold = s->userinfo.gold, skill = s->userinfo.skillPoint, honour = s->userinfo.honor;
    for (int clear = 1; clear <= 2; ++clear) {
        s->roundrate = {30};
        dice.rolls = {0.5f};
        Json r = story(111100, 20, "12011005");
        ASSERT_TRUE(r.is_object()) << "clear " << clear;
        EXPECT_EQ(r["gold"], 30);
        EXPECT_EQ(r["skillPoint"], 2);
        EXPECT_EQ(r["statPoint"], 3);
        EXPECT_EQ(r["honor"], 4);
        EXPECT_EQ(r["medal"], -1);
        EXPECT_EQ(r["herosExp"][0]["obtainExp"], 50);
    }
    EXPECT_EQ(s->userinfo.gold, gold + 60);
    EXPECT_EQ(s->userinfo.skillPoint, skill + 4);
    EXPECT_EQ(s->userinfo.honor, honour + 8);
    EXPECT_EQ(s->morvaneinfo[0].toJson(), realms);
    EXPECT_EQ(s->heroinfo.size(), heroes);
    EXPECT_EQ(stored("UserInfo.dat")["gold"], gold + 60);
}

// The first clear of a realm's last stage opens the next realm; the clearing stage keeps its clear
// in the saved realm list.
TEST_F(ResultTest, AFirstClearThatOpensARealmKeepsTheClearingStage) {
    server::dominion d(12011007, 1);
    for (int st = 111031; st <= 111035; ++st) d.morvaneStageList.emplace_back(st, 0, 0);
    s->morvaneinfo[0].dominionList.push_back(std::move(d));
    s->rewriteMorvneList();
    dice.rolls = {0.5f};
    ASSERT_TRUE(story(111035, 55, "12011007").is_object());
    ASSERT_EQ(s->morvaneinfo.size(), 2u);
    Json realms = stored("MorvaneInfo.dat");
    ASSERT_EQ(realms.size(), 2u);
    EXPECT_EQ(realms[1]["morvaneIndex"], 12010002);
    Json cleared = realms[0]["dominionList"][1]["morvaneStageList"][4];
    EXPECT_EQ(cleared["stageIndex"], 111035);
    EXPECT_EQ(cleared["stageClearCount"], 1);
    EXPECT_EQ(cleared["stageClearTime"], 55);
    EXPECT_EQ(cleared["stageStar"], 3);
    EXPECT_EQ(realms[0]["dominionList"][1]["morvaneProgressStage"], 6);
}
