#include "RuleFixture.h"

#include "engine/Json.h"
#include "engine/Random.h"

using engine::Json;

namespace {
const std::string kEdit = "user/hero/editHero/status/";
const std::string kReset = "user/hero/stat/initialize/";
const std::string kSkillOn = "user/hero/skill/equip/";
const std::string kSkillOff = "user/hero/skill/equipOff/";
const std::string kSelection = "user/intro/selection/reward/";
}  // namespace

// The new account's heroes 0 and 1; hero 1 is the second record, so a rule that took the list
// position for the number would change the wrong one.
struct HeroRuleTest : RuleFixture {
    server::CLogicClients* s = nullptr;

    void SetUp() override {
        RuleFixture::SetUp();
        loop.writeContent("Resources/Xml/follower.xml",
                          xmlSheet("follower", {xmlRow({{"idataindex", "99051009"}, {"iclass", "2"}, {"imax", "4"}}),
                                                xmlRow({{"idataindex", "99051011"}, {"iclass", "3"}, {"imax", "6"}})}));
        s = &begin();
        ASSERT_EQ(s->heroinfo.size(), 2u);
        ASSERT_EQ(s->heroinfo[1].index, 1);
        s->userinfo.statePoint = 20;
        s->userinfo.diamond = 50;
    }
    server::DefinedUserHero& hero1() { return s->heroinfo[1]; }
    Json storedHero1() { return Json::parse(*read("HeroInfo.dat"))[1]; }
    Json storedUser() { return Json::parse(*read("UserInfo.dat")); }
};

// The spend is added entry by entry into a list rebuilt as four entries and taken from the
// unspent points; a spend of nothing changes nothing but still answers the array.
TEST_F(HeroRuleTest, SpendingStatPointsAddsThemToTheHero) {
    struct Case {
        std::vector<int> before;
        const char* spend[4];
        std::vector<int> after;
        int statePoint;
    };
    const Case cases[] = {{{1, 0, 2, 0}, {"0", "0", "0", "0"}, {1, 0, 2, 0}, 20},
                          {{1, 0, 2, 0}, {"3", "1", "0", "2"}, {4, 1, 2, 2}, 14},
                          {{5}, {"1", "1", "1", "1"}, {6, 1, 1, 1}, 16}};
    for (auto& c : cases) {
        s->userinfo.statePoint = 20;
        hero1().addedStat = c.before;
        std::string reply = put(kEdit, {{"h_seq", "1"}, {"st_str", c.spend[0]}, {"st_con", c.spend[1]},
                                        {"st_cha", c.spend[2]}, {"st_int", c.spend[3]}});
        EXPECT_EQ(reply, Json(c.after).dump());
        EXPECT_EQ(hero1().addedStat, c.after);
        EXPECT_EQ(s->heroinfo[0].addedStat, (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(s->userinfo.statePoint, c.statePoint);
        EXPECT_EQ(storedUser()["statePoint"], c.statePoint);
        EXPECT_EQ(storedHero1()["addedStat"], Json(c.after));
    }
}

// The points come back, the list becomes four zeros and 10 diamonds go, also for a hero that had
// spent nothing.
TEST_F(HeroRuleTest, AStatResetReturnsThePointsForTenDiamonds) {
    struct Case {
        std::vector<int> spent;
        int statePoint;
    };
    const Case cases[] = {{{0, 0, 0, 0}, 20}, {{2, 1, 0, 3}, 26}};
    for (auto& c : cases) {
        s->userinfo.statePoint = 20;
        s->userinfo.diamond = 50;
        hero1().addedStat = c.spent;
        EXPECT_EQ(put(kReset, {{"h_idx", "1"}}), "");
        EXPECT_EQ(hero1().addedStat, (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(s->userinfo.statePoint, c.statePoint);
        EXPECT_EQ(s->userinfo.diamond, 40);
        EXPECT_EQ(storedUser()["diamond"], 40);
        EXPECT_EQ(storedUser()["statePoint"], c.statePoint);
        EXPECT_EQ(storedHero1()["addedStat"], Json::parse("[0,0,0,0]"));
    }
}

// A joined hero's list holds seven entries; either skill rule keeps exactly the first five with
// the chosen slot changed.
TEST_F(HeroRuleTest, SkillSlotsKeepFiveEntriesWithTheChosenOneChanged) {
    struct Case {
        const std::string* path;
        const char* slot;
        std::vector<int> after;
    };
    const Case cases[] = {{&kSkillOn, "2", {11, 12, 77, -1, -1}},
                          {&kSkillOn, "0", {77, 12, -1, -1, -1}},
                          {&kSkillOff, "4", {11, 12, -1, -1, -1}},
                          {&kSkillOff, "1", {11, -1, -1, -1, -1}}};
    for (auto& c : cases) {
        hero1().equipSkill = {11, 12, -1, -1, -1, 11, 12};
        if (c.path == &kSkillOff) hero1().equipSkill[4] = 15;
        server::Form form{{"h_idx", "1"}, {"eq_idx", c.slot}};
        if (c.path == &kSkillOn) form.add("s_idx", "77");
        EXPECT_EQ(put(*c.path, form), "1") << *c.path << c.slot;
        std::vector<int> expected = c.after;
        if (c.path == &kSkillOff && std::string(c.slot) != "4") expected[4] = 15;
        EXPECT_EQ(hero1().equipSkill, expected) << *c.path << c.slot;
        EXPECT_EQ(storedHero1()["equipSkill"], Json(expected));
    }
}

// A hero number no hero has, a slot outside 0 to 4 or a number that is no number: "" and
// nothing changes, stat points included.
TEST_F(HeroRuleTest, UnknownHeroesAndSlotsChangeNothing) {
    struct Case {
        const std::string* path;
        server::Form form;
    };
    const Case cases[] = {
        {&kEdit, {{"h_seq", "7"}, {"st_str", "1"}, {"st_con", "1"}, {"st_cha", "1"}, {"st_int", "1"}}},
        {&kEdit, {{"h_seq", "1"}, {"st_str", "1"}, {"st_con", "x"}, {"st_cha", "1"}, {"st_int", "1"}}},
        {&kEdit, {{"h_seq", "1"}, {"st_str", "2147483647"}, {"st_con", "1"}, {"st_cha", "0"}, {"st_int", "0"}}},
        {&kReset, {{"h_idx", "2"}}},
        {&kSkillOn, {{"h_idx", "3"}, {"eq_idx", "0"}, {"s_idx", "5"}}},
        {&kSkillOn, {{"h_idx", "1"}, {"eq_idx", "5"}, {"s_idx", "5"}}},
        {&kSkillOn, {{"h_idx", "1"}, {"eq_idx", "-1"}, {"s_idx", "5"}}},
        {&kSkillOff, {{"h_idx", "-1"}, {"eq_idx", "0"}}},
        {&kSkillOff, {{"h_idx", "1"}, {"eq_idx", "7"}}},
    };
    hero1().addedStat = {1, 2, 3, 4};
    s->writeUserInfo();
    s->rewriteHeroList();
    auto files = snapshot(loop.storageDir());
    auto heroes = Json::parse(*read("HeroInfo.dat"));
    for (auto& c : cases) {
        EXPECT_EQ(put(*c.path, c.form), "") << *c.path;
        EXPECT_EQ(s->userinfo.statePoint, 20) << *c.path;
        EXPECT_EQ(s->userinfo.diamond, 50) << *c.path;
        Json now = Json::array();
        for (auto& h : s->heroinfo) now.push_back(h.toJson());
        EXPECT_EQ(now, heroes) << *c.path;
    }
    EXPECT_EQ(snapshot(loop.storageDir()), files);
}

// Answers 1 and 4 give 99051009, 2 and 3 give 99051011, grade and limit from "follower"; each
// request adds one more follower. Another answer gives nothing.
TEST_F(HeroRuleTest, TheQuestionnaireAnswerChoosesTheFollower) {
    struct Case {
        const char* select;
        int index, grade, max;
    };
    const Case cases[] = {{"1", 99051009, 2, 4}, {"2", 99051011, 3, 6}, {"3", 99051011, 3, 6}, {"4", 99051009, 2, 4}};
    s->followinfo.clear();
    engine::Random::seed(5);
    for (auto& c : cases) {
        auto o = Json::parse(post(kSelection, {{"select", c.select}}));
        ASSERT_TRUE(o.is_object()) << c.select;
        EXPECT_TRUE(o["reward2"].is_null());
        auto& f = o["reward1"];
        EXPECT_EQ(f, s->followinfo.back().toJson());
        EXPECT_EQ(f["index"], c.index) << c.select;
        EXPECT_EQ(f["grade"], c.grade) << c.select;
        EXPECT_EQ(f["maxStrengthenCount"], c.max) << c.select;
        EXPECT_EQ(f["useHeroIndex"], -1);
        EXPECT_EQ(f["strengthenCount"], 0);
        EXPECT_EQ(f["key"], s->userinfo.key);
        std::string key = f["f_key"];
        ASSERT_EQ(key.size(), 5u + 4 + 1 + 4 + 1 + 4 + 1 + 6) << key;
        EXPECT_EQ(key.substr(0, 5), "flwr:");
        EXPECT_EQ(key[9], '-');
        EXPECT_EQ(key[14], '-');
        EXPECT_EQ(key[19], '-');
        EXPECT_EQ(Json::parse(*read("FollowerInfo.dat")).back(), f);
    }
    EXPECT_EQ(s->followinfo.size(), 4u);
    auto files = snapshot(loop.storageDir());
    for (const char* select : {"0", "5"}) EXPECT_EQ(post(kSelection, {{"select", select}}), "") << select;
    EXPECT_EQ(s->followinfo.size(), 4u);
    EXPECT_EQ(snapshot(loop.storageDir()), files);
}
