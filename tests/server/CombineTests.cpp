/*
 * Checks the rules that turn two followers or two items into one, by posting a request to the
 * local server and comparing the reply, the records in memory and the stored files. The grades
 * choose the rule: equal grades combine into a new record, unequal ones strengthen the higher. The
 * price row is the sum of both grades, so 3 + 3 and 4 + 2 both cost row 6. The dice are scripted
 * before the request, which fixes the outcome, and the record lists keep an order, so the tests
 * compare positions as well as contents.
 */
#include "RuleFixture.h"

#include "engine/Json.h"

using engine::Json;

namespace {
const std::string kFollowerCombine = "user/follower/combine";
const std::string kFollowerStrengthen = "user/follower/strengthen";
const std::string kItemCombine = "user/item/combine";
const std::string kItemStrengthen = "user/item/strengthen";

// The strengthening sheets of the fixture: row k costs 10 k (armour 20 k), "pmixfail" and
// "pprobability1" are k / 10, the increase values k / 8 and k / 4.
}  // namespace

// "s" points at the server begin() returns and is null until SetUp has run; the fixture does not
// own it through this pointer.
struct CombineTest : RuleFixture {
    server::CLogicClients* s = nullptr;

    void SetUp() override {
        // The base comes first, then begin(), then the clearing: a record still in the lists would
        // shift positions such as followinfo[0], which the tests compare.
        RuleFixture::SetUp();
        s = &begin();
        s->followinfo.clear();
        s->itemInfo.clear();
        // 1000 of each covers the prices the tests see paid, 60 at most, so a balance stops a
        // request only where a case lowers it.
        s->userinfo.honor = 1000;
        s->userinfo.gold = 1000;
    }
    // The defaults leave room to strengthen, 0 of 5 steps done. Grade and index are given apart,
    // so the caller must keep them in agreement, as 99050003 goes with grade 3.
    void follower(const std::string& key, int index, int grade, int count = 0, int max = 5) {
        s->followinfo.emplace_back(key, s->userinfo.key, index, grade, -1, -1, count, 0.0f, max);
    }
    // No grade is passed for an item; it follows from the index, as 99021001 is grade 1 and
    // 99021004 grade 3.
    void item(const std::string& key, int index, int count = 0, int max = 5) {
        s->itemInfo.emplace_back(key, index, 0.0f, 0, -1, count, max);
    }
    // Keys come in list order with duplicates kept, so one comparison shows which records are left
    // and where they stand.
    std::vector<std::string> followerKeys() const {
        std::vector<std::string> keys;
        for (auto& f : s->followinfo) keys.push_back(f.f_key);
        return keys;
    }
    std::vector<std::string> itemKeys() const {
        std::vector<std::string> keys;
        for (auto& i : s->itemInfo) keys.push_back(i.i_key);
        return keys;
    }
};

// Two grade-3 followers: price from row 6 (60), the grade from row 3 ("pmixfail" 0.3), so a
// roll of 0.3 climbs, where row 6 would have kept the grade. Either path combines.
TEST_F(CombineTest, TwoFollowersOfOneGradeCombineIntoANewOne) {
    // "pick" counts from 0 among the rows of the resulting grade.
    struct Case {
        const char* path;
        float roll;
        int pick;
        int grade, index, max;
    };
    // Row 3 keeps the grade below 0.3: a roll of 0.29 stays at grade 3, where pick 1 is the second
    // row, 99050004. A roll of 0.3 is no longer below it and climbs to grade 4, where pick 0 is
    // 99050005.
    const Case cases[] = {{kFollowerCombine.c_str(), 0.29f, 1, 3, 99050004, 6},
                          {kFollowerStrengthen.c_str(), 0.3f, 0, 4, 99050005, 7}};
    for (auto& c : cases) {
        s->followinfo.clear();
        s->userinfo.honor = 1000;
        follower("flwr:A", 99050003, 3);
        // Stands between the two that are used up, so finding it at position 0 with the new record
        // behind it shows that both were removed and the result was appended.
        follower("flwr:other", 99050001, 1);
        follower("flwr:B", 99050004, 3);
        dice.rolls = {c.roll};
        dice.picks = {c.pick};
        auto o = Json::parse(post(c.path, {{"f_keyA", "flwr:A"}, {"f_keyB", "flwr:B"}}));
        EXPECT_EQ(s->userinfo.honor, 940) << c.roll;
        ASSERT_EQ(s->followinfo.size(), 2u) << c.roll;
        EXPECT_EQ(s->followinfo[0].f_key, "flwr:other");
        EXPECT_EQ(o, s->followinfo.back().toJson());
        EXPECT_EQ(o["grade"], c.grade) << c.roll;
        EXPECT_EQ(o["index"], c.index) << c.roll;
        EXPECT_EQ(o["maxStrengthenCount"], c.max) << c.roll;
        EXPECT_EQ(o["strengthenCount"], 0);
        EXPECT_EQ(o["key"], s->userinfo.key);
        // The new key differs from run to run, so its length is checked instead: "flwr:" and
        // groups of 4, 4, 4 and 6 with one character between them, 26 in total.
        EXPECT_EQ(o["f_key"].get<std::string>().size(), 5u + 4 + 1 + 4 + 1 + 4 + 1 + 6);
        EXPECT_EQ(Json::parse(*read("FollowerInfo.dat")).back(), o);
        EXPECT_EQ(Json::parse(*read("UserInfo.dat"))["honor"], 940);
    }
}

// Grades 2 and 4: the grade-4 follower is the target whichever key names it; row 6 prices (60)
// and rates ("pprobability1" 0.6, values 0.75 and 1.5). The target ends up last, the material gone.
TEST_F(CombineTest, FollowersOfTwoGradesStrengthenTheHigher) {
    // "history" is the entry the step appends: 0 when the lower increase was drawn, 1 when the
    // higher was.
    struct Case {
        bool targetIsA;
        float roll;
        float rate;
        int history;
    };
    // The roll must be below 0.6 for the lower value: 0.59 adds 0.75, while 0.6 itself and 1.0 add
    // 1.5.
    const Case cases[] = {{true, 0.59f, 0.75f, 0}, {false, 0.59f, 0.75f, 0}, {true, 0.6f, 1.5f, 1}, {false, 1.0f, 1.5f, 1}};
    for (auto& c : cases) {
        s->followinfo.clear();
        s->userinfo.honor = 1000;
        follower("flwr:high", 99050005, 4, 2, 7);
        // A rate and a history from before show that the step adds to them and does not replace
        // them: 0.25 + 0.75 gives 1.0, and {1, 0} grows by one entry.
        s->followinfo.back().rateOfIncrease = 0.25f;
        s->followinfo.back().strengthenHistory = {1, 0};
        follower("flwr:other", 99050001, 1);
        follower("flwr:low", 99050002, 2);
        dice.rolls = {c.roll};
        server::Form form{{"f_keyA", c.targetIsA ? "flwr:high" : "flwr:low"},
                          {"f_keyB", c.targetIsA ? "flwr:low" : "flwr:high"}};
        auto o = Json::parse(post(kFollowerStrengthen, form));
        std::string what = std::to_string(c.roll) + (c.targetIsA ? " A" : " B");
        EXPECT_EQ(followerKeys(), (std::vector<std::string>{"flwr:other", "flwr:high"})) << what;
        EXPECT_EQ(s->userinfo.honor, 940) << what;
        auto& t = s->followinfo.back();
        EXPECT_EQ(t.strengthenCount, 3) << what;
        EXPECT_FLOAT_EQ(t.rateOfIncrease, 0.25f + c.rate) << what;
        EXPECT_EQ(t.strengthenHistory, (std::vector<int>{1, 0, c.history})) << what;
        EXPECT_EQ(o, t.toJson()) << what;
        auto stored = Json::parse(*read("FollowerInfo.dat"));
        ASSERT_EQ(stored.size(), 2u);
        EXPECT_EQ(stored[1]["f_key"], "flwr:high");
    }
}

// Refusals change nothing and write nothing: the records keep their places.
TEST_F(CombineTest, RefusedFollowerRequestsChangeNothing) {
    struct Case {
        const char* why;
        int honour;
        const char* keyA;
        const char* keyB;
    };
    // The prices are row 6 (4 + 2, 60) and row 4 (2 + 2, 40); a balance equal to the price is not
    // enough. The last case has honour to spare, so it is the repeated key that refuses it.
    const Case cases[] = {{"at its limit", 1000, "flwr:full", "flwr:low"},
                          {"honour equal to the price", 60, "flwr:high", "flwr:low"},
                          {"honour equal to the combine price", 40, "flwr:low", "flwr:low2"},
                          {"an unknown key", 1000, "flwr:high", "flwr:none"},
                          {"one follower twice", 1000, "flwr:high", "flwr:high"}};
    // Added once for the whole loop, since a refusal uses nobody up. "flwr:full" must stay first,
    // because the check of the strengthen count reads position 0.
    follower("flwr:full", 99050005, 4, 5, 5);
    follower("flwr:high", 99050005, 4, 0, 5);
    follower("flwr:low", 99050002, 2);
    follower("flwr:low2", 99050002, 2);
    for (auto& c : cases) {
        s->userinfo.honor = c.honour;
        // The case's honour is stored before the snapshot, so files and memory agree when the
        // request starts and a later write of changed records would show.
        s->writeUserInfo();
        s->rewriteFollowerList();
        auto files = snapshot(loop.storageDir());
        auto keys = followerKeys();
        dice.rolls = {0.5f};
        dice.picks = {0};
        EXPECT_EQ(post(kFollowerStrengthen, {{"f_keyA", c.keyA}, {"f_keyB", c.keyB}}), "") << c.why;
        EXPECT_EQ(s->userinfo.honor, c.honour) << c.why;
        EXPECT_EQ(followerKeys(), keys) << c.why;
        EXPECT_EQ(s->followinfo[0].strengthenCount, 5) << c.why;
        EXPECT_EQ(snapshot(loop.storageDir()), files) << c.why;
    }
}

// A combine whose grade has no row (two grade-5 followers climbing to 6) takes nothing.
TEST_F(CombineTest, ACombineWithoutARowTakesNothing) {
    follower("flwr:A", 99050006, 5);
    follower("flwr:B", 99050006, 5);
    auto files = snapshot(loop.storageDir());
    // Row 5 keeps the grade below 0.5, so 0.9 climbs to grade 6. The honour would suffice; it is
    // the lack of a grade-6 row that refuses, and this must be found out before anything is paid
    // or removed.
    dice.rolls = {0.9f};
    EXPECT_EQ(post(kFollowerCombine, {{"f_keyA", "flwr:A"}, {"f_keyB", "flwr:B"}}), "");
    EXPECT_EQ(s->userinfo.honor, 1000);
    EXPECT_EQ(followerKeys(), (std::vector<std::string>{"flwr:A", "flwr:B"}));
    EXPECT_TRUE(s->objects.empty());
    EXPECT_EQ(snapshot(loop.storageDir()), files);
}

// The first item's family decides: 9902 weapons (row 2 of "armsstrengthen", 20 gold), 9903
// armour (row 2 of "armorstrengthen", 40 gold); an accessory first is refused.
TEST_F(CombineTest, TheFirstItemsFamilyChoosesTheSheets) {
    struct Case {
        int first, second;
        int goldTaken;  // -1: refused
        int newFamily;
    };
    // Both paid cases are 1 + 1, hence row 2. In the last one the second item is a weapon, yet it
    // does not rescue the request.
    const Case cases[] = {{99021001, 99021001, 20, 9902}, {99031001, 99031001, 40, 9903}, {99041001, 99021001, -1, 0}};
    for (auto& c : cases) {
        s->itemInfo.clear();
        s->userinfo.gold = 1000;
        item("item:A", c.first);
        item("item:B", c.second);
        // A roll of 0 is below any "pmixfail" of the sheets, so the grade stays 1 and the family
        // is what differs between the cases.
        dice.rolls = {0.0f};
        dice.picks = {0};
        std::string reply = post(kItemCombine, {{"i_keyA", "item:A"}, {"i_keyB", "item:B"}});
        if (c.goldTaken < 0) {
            EXPECT_EQ(reply, "") << c.first;
            EXPECT_EQ(s->userinfo.gold, 1000);
            EXPECT_EQ(itemKeys(), (std::vector<std::string>{"item:A", "item:B"}));
            continue;
        }
        auto o = Json::parse(reply);
        EXPECT_EQ(s->userinfo.gold, 1000 - c.goldTaken) << c.first;
        // Integer division drops the last four digits: 99021001 / 10000 is 9902.
        EXPECT_EQ(o["index"].get<int>() / 10000, c.newFamily) << c.first;
        ASSERT_EQ(s->itemInfo.size(), 1u);
        EXPECT_EQ(o, s->itemInfo.back().toJson());
    }
}

// Two grade-2 weapons: row 4 prices (40), row 2 decides ("pmixfail" 0.2). Kept grade 2 may give
// the row the forge never draws ("idropdivide" 1); the first key names the last such item.
TEST_F(CombineTest, AWeaponCombineMayGiveRowsTheForgeNeverDraws) {
    struct Case {
        float roll;
        int pick;
        int index, max;
    };
    // A roll of 0.1 keeps grade 2, where pick 1 is the second row, 99021003; 0.2 climbs to grade
    // 3, where pick 0 is 99021004.
    const Case cases[] = {{0.1f, 1, 99021003, 9}, {0.2f, 0, 99021004, 7}};
    for (auto& c : cases) {
        s->itemInfo.clear();
        s->userinfo.gold = 1000;
        // If this record were taken for "item:A", the grades would be 1 and 2 and the request
        // would strengthen, not combine. It has to survive at position 0.
        item("item:A", 99021001);  // grade 1, an earlier record of the same key
        item("item:other", 99031001);
        item("item:A", 99021002);
        item("item:B", 99021002);
        dice.rolls = {c.roll};
        dice.picks = {c.pick};
        auto o = Json::parse(post(kItemCombine, {{"i_keyA", "item:A"}, {"i_keyB", "item:B"}}));
        EXPECT_EQ(s->userinfo.gold, 960) << c.roll;
        EXPECT_EQ(o["index"], c.index) << c.roll;
        EXPECT_EQ(o["maxStrengthenCount"], c.max) << c.roll;
        EXPECT_EQ(o["key"], kKey);
        ASSERT_EQ(s->itemInfo.size(), 3u);
        EXPECT_EQ(s->itemInfo[0].index, 99021001);
        EXPECT_EQ(s->itemInfo[1].i_key, "item:other");
        EXPECT_EQ(o, s->itemInfo[2].toJson());
        EXPECT_EQ(Json::parse(*read("ItemInfo.dat")).back(), o);
        EXPECT_EQ(Json::parse(*read("UserInfo.dat"))["gold"], 960);
    }
}

// Grades 1 and 3: the grade-3 weapon is the target; row 4 ("pprobability1" 0.4, values 0.5 and 1).
TEST_F(CombineTest, AnItemStrengtheningMovesTheTargetLast) {
    // A "history" of -1 marks the refused case, whose gold of 40 equals the price of row 4.
    struct Case {
        float roll;
        float rate;
        int history;
        int gold;
    };
    const Case cases[] = {{0.39f, 0.5f, 0, 1000}, {0.4f, 1.0f, 1, 1000}, {0.4f, 0, -1, 40}};
    for (auto& c : cases) {
        s->itemInfo.clear();
        s->userinfo.gold = c.gold;
        // The target starts first in the list with 1 of 7 steps done and an empty history, so
        // success leaves a count of 2 but a single history entry.
        item("item:T", 99021004, 1, 7);
        item("item:other", 99031001);
        item("item:M", 99021001);
        dice.rolls = {c.roll};
        // The material is named first and the target second: the grades decide which is kept, not
        // the order of the keys.
        std::string reply = post(kItemStrengthen, {{"i_keyA", "item:M"}, {"i_keyB", "item:T"}});
        if (c.history < 0) {
            EXPECT_EQ(reply, "");
            EXPECT_EQ(itemKeys(), (std::vector<std::string>{"item:T", "item:other", "item:M"}));
            EXPECT_EQ(s->userinfo.gold, 40);
            continue;
        }
        auto o = Json::parse(reply);
        EXPECT_EQ(itemKeys(), (std::vector<std::string>{"item:other", "item:T"})) << c.roll;
        EXPECT_EQ(s->userinfo.gold, 960);
        EXPECT_EQ(o["strengthenCount"], 2);
        EXPECT_FLOAT_EQ(s->itemInfo.back().rateOfIncrease, c.rate);
        EXPECT_EQ(o["strengthenHistory"], Json::array({c.history}));
        auto stored = Json::parse(*read("ItemInfo.dat"));
        ASSERT_EQ(stored.size(), 2u);
        EXPECT_EQ(stored[1]["i_key"], "item:T");
    }
}
