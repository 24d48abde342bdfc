/*
 * Drives the altar and forge draw requests end to end and checks the reply, the records in memory,
 * the purse and the stored files against one another. A test starts a server with begin(), sets
 * the purse, scripts the dice and posts a form. Fixed dice make a draw predictable: rolls choose
 * the class, and at the forge first the kind, while picks choose the candidate within it. The two
 * queues are separate, so a script must supply them in the order the draws consume them. An empty
 * reply stands for a refused or fruitless draw, and the purse must then be as it was.
 */
#include "RuleFixture.h"

#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include "engine/Files.h"
#include "engine/Json.h"

#include <cmath>
#include <regex>

using engine::Json;
namespace fs = std::filesystem;

namespace {
// The altar path carries the user key at its end, while the forge path stops at the slash.
const std::string kAltar = "user/follower/altar/gacha/" + kKey;
const std::string kForge = "user/item/smithy/gacha/";

// Keys come back in iteration order, so comparing the result with a list also checks the order of
// the fields in the reply.
std::vector<std::string> keysOf(const Json& o) {
    std::vector<std::string> keys;
    for (auto it = o.begin(); it != o.end(); ++it) keys.push_back(it.key());
    return keys;
}
}  // namespace

struct DrawTest : RuleFixture {};

// Chances 0.5, 0.25, 0.25, 0, 0: a roll on a boundary belongs to the upper class, 1 hits none
// (and the draw then takes nothing), and the classes without chance are never hit.
TEST_F(DrawTest, TheClassWalkPicksTheClassTheRollFallsIn) {
    struct Case {
        float roll;
        int grade;  // 0: no class
    };
    // The running sums are 0.5, 0.75 and 1.0, and a class is hit while the roll is below its sum:
    // 0.7499 stays in class 2, 0.75 is no longer below and falls to class 3.
    const Case cases[] = {{0.0f, 1}, {0.49f, 1}, {0.5f, 2}, {0.7499f, 2}, {0.75f, 3}, {0.9999f, 3}, {1.0f, 0}};
    auto& s = begin();
    for (auto& c : cases) {
        // Refilled each round, so a successful draw always ends at 1000 - 100 = 900 whatever the
        // earlier rounds spent.
        s.userinfo.honor = 1000;
        size_t before = s.followinfo.size();
        dice.rolls = {c.roll};
        // A pick is scripted only where a class is hit, since a roll that hits none never gets as
        // far as choosing a candidate.
        dice.picks = c.grade ? std::deque<int>{0} : std::deque<int>{};
        std::string reply = post(kAltar, {{"a_type", "1"}, {"m_type", "1"}});
        if (!c.grade) {
            EXPECT_EQ(reply, "") << c.roll;
            EXPECT_EQ(s.userinfo.honor, 1000) << c.roll;
            EXPECT_EQ(s.followinfo.size(), before) << c.roll;
            continue;
        }
        auto a = Json::parse(reply);
        ASSERT_EQ(a.size(), 1u) << c.roll;
        EXPECT_EQ(a[0]["grade"], c.grade) << c.roll;
        EXPECT_EQ(s.followinfo.back().grade, c.grade) << c.roll;
        EXPECT_EQ(s.userinfo.honor, 900) << c.roll;
    }
    // Rolls are replaced each round, so this speaks for the last case: the roll of 1 was consumed
    // although it hit no class.
    EXPECT_TRUE(dice.rolls.empty());
}

TEST_F(DrawTest, AnAltarDrawNeedsMoreHonourThanItsPrice) {
    auto& s = begin();
    // Exactly the price of 100 is refused; the 101 further down is the smallest purse that can
    // draw, and it leaves 1.
    s.userinfo.honor = 100;
    s.writeUserInfo();
    auto before = snapshot(loop.storageDir());
    EXPECT_EQ(post(kAltar, {{"a_type", "1"}, {"m_type", "1"}}), "");
    EXPECT_EQ(s.userinfo.honor, 100);
    EXPECT_EQ(snapshot(loop.storageDir()), before);

    s.userinfo.honor = 101;
    size_t owned = s.followinfo.size();
    // 0.6 lies between 0.5 and 0.75, hence grade 2, and pick 0 takes its first candidate,
    // 99050002.
    dice.rolls = {0.6f};
    dice.picks = {0};
    auto a = Json::parse(post(kAltar, {{"a_type", "1"}, {"m_type", "1"}}));
    EXPECT_EQ(s.userinfo.honor, 1);
    ASSERT_EQ(s.followinfo.size(), owned + 1);
    ASSERT_TRUE(a.is_array());
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(keysOf(a[0]), (std::vector<std::string>{"f_key", "key", "index", "rateOfIncrease", "grade", "useHeroIndex",
                                                      "useMineIndex", "strengthenCount", "maxStrengthenCount",
                                                      "strengthenHistory"}));
    EXPECT_EQ(a[0], s.followinfo.back().toJson());
    EXPECT_TRUE(std::regex_match(a[0]["f_key"].get<std::string>(),
                                 std::regex("flwr:[A-Za-z0-9]{4}-[A-Za-z0-9]{4}-[A-Za-z0-9]{4}-[A-Za-z0-9]{6}")));
    EXPECT_EQ(a[0]["key"], s.userinfo.key);
    EXPECT_EQ(a[0]["index"], 99050002);
    EXPECT_EQ(a[0]["grade"], 2);
    EXPECT_EQ(a[0]["maxStrengthenCount"], 4);
    EXPECT_EQ(a[0]["useHeroIndex"], -1);
    EXPECT_EQ(a[0]["useMineIndex"], -1);
    // The reply, the record in memory and the last record on disk must be the same, so the new
    // follower is appended and saved before the test reads the file.
    auto stored = Json::parse(*read("FollowerInfo.dat"));
    EXPECT_EQ(stored.back(), a[0]);
    EXPECT_EQ(Json::parse(*read("UserInfo.dat"))["honor"], 1);
}

// Five draws: one price, five rolls, the records in draw order at the end of the list.
TEST_F(DrawTest, AFiveDrawTakesOnePriceAndRollsEachDraw) {
    auto& s = begin();
    s.userinfo.honor = 1000;
    // One more than the 40 diamonds the second request costs, so the honour draw must leave 41 and
    // the diamond draw 1.
    s.userinfo.diamond = 41;
    size_t owned = s.followinfo.size();
    // These rolls give classes 1, 2, 3, 1, 2. The third pick is 1, so class 3 yields its second
    // candidate, 99050004, instead of its first.
    dice.rolls = {0.1f, 0.6f, 0.8f, 0.2f, 0.55f};
    dice.picks = {0, 0, 1, 0, 0};
    auto a = Json::parse(post(kAltar, {{"a_type", "1"}, {"m_type", "2"}}));
    // Five draws cost 400 together, not five times the single price of 100.
    EXPECT_EQ(s.userinfo.honor, 600);
    EXPECT_EQ(s.userinfo.diamond, 41);
    ASSERT_EQ(a.size(), 5u);
    ASSERT_EQ(s.followinfo.size(), owned + 5);
    const int indexes[] = {99050001, 99050002, 99050004, 99050001, 99050002};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(a[i]["index"], indexes[i]) << i;
        EXPECT_EQ(a[i], s.followinfo[owned + i].toJson()) << i;
    }
    // Draws one and four give the same data index, so only their generated keys tell the two
    // records apart.
    EXPECT_NE(a[0]["f_key"], a[3]["f_key"]);

    // Diamonds: "iarmscash2".
    dice.rolls = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
    dice.picks = {0, 0, 0, 0, 0};
    EXPECT_EQ(Json::parse(post(kAltar, {{"a_type", "2"}, {"m_type", "2"}})).size(), 5u);
    EXPECT_EQ(s.userinfo.diamond, 1);
    EXPECT_EQ(s.userinfo.honor, 600);
}

// A draw that finds no row (here the fourth of five) takes nothing and writes nothing.
TEST_F(DrawTest, ADrawWithoutARowChangesNothing) {
    auto& s = begin();
    s.userinfo.honor = 1000;
    s.writeUserInfo();
    auto files = snapshot(loop.storageDir());
    auto owned = s.followinfo.size();
    dice.rolls = {0.1f, 0.1f, 0.1f, 1.0f, 0.1f};
    // Three picks suffice because the fourth draw ends at its class roll. The three followers
    // already drawn by then must not reach the list or the reply.
    dice.picks = {0, 0, 0};
    EXPECT_EQ(post(kAltar, {{"a_type", "1"}, {"m_type", "2"}}), "");
    EXPECT_EQ(s.userinfo.honor, 1000);
    EXPECT_EQ(s.followinfo.size(), owned);
    EXPECT_TRUE(s.objects.empty());
    EXPECT_EQ(snapshot(loop.storageDir()), files);
}

// The sum is kept in 32-bit floats: 0.01 + 0.04 rounds down to 0.049999997 there (in double it
// stays above), so that roll already lies in class 3.
TEST_F(DrawTest, TheClassWalkSumsInSinglePrecision) {
    auto& s = begin("99010003");
    s.userinfo.honor = 1000;
    // volatile makes the program read both values as stored floats at run time, so the compiler
    // cannot fold the sum in advance.
    volatile float p1 = 0.01f, p2 = 0.04f;
    float boundary = p1 + p2;
    // Guards the premise: if the float sum were not below the double sum, the rolls below could
    // not tell the two ways of adding apart.
    ASSERT_LT(static_cast<double>(boundary), static_cast<double>(p1) + static_cast<double>(p2));
    // The first roll equals the float sum and so belongs to class 3, where a sum in double would
    // still put it in class 2. The second is the next float towards zero and stays in class 2.
    dice.rolls = {boundary, std::nextafter(boundary, 0.0f)};
    dice.picks = {0, 0};
    EXPECT_EQ(Json::parse(post(kAltar, {{"a_type", "1"}, {"m_type", "1"}}))[0]["grade"], 3);
    EXPECT_EQ(Json::parse(post(kAltar, {{"a_type", "1"}, {"m_type", "1"}}))[0]["grade"], 2);
}

// The altar row follows the client's territory: territory 99010002 names altar row 3, which
// gives only grade 5.
TEST_F(DrawTest, TheAltarRowFollowsThePlayersTerritory) {
    auto& s = begin("99010002");
    s.userinfo.honor = 1000;
    dice.rolls = {0.3f};
    dice.picks = {0};
    auto a = Json::parse(post(kAltar, {{"a_type", "1"}, {"m_type", "1"}}));
    EXPECT_EQ(a[0]["grade"], 5);
    EXPECT_EQ(a[0]["index"], 99050006);

    // The territory is changed after begin(), so the server has to look it up at the time of the
    // request.
    shell::UserData::userInfo->myTerritoryIndex = "99019999";  // no such row: nothing happens
    // The dice are filled again so that the empty reply comes from the absent row and not from a
    // lack of rolls.
    dice.rolls = {0.3f};
    dice.picks = {0};
    EXPECT_EQ(post(kAltar, {{"a_type", "1"}, {"m_type", "1"}}), "");
    EXPECT_EQ(s.userinfo.honor, 900);
}

// Any other currency takes and draws nothing, but both files are written again as they were.
TEST_F(DrawTest, AnUnknownCurrencyRewritesTheFilesUnchanged) {
    struct Case {
        std::string path, typeKey, files[2];
    };
    const Case cases[] = {{kAltar, "a_type", {"UserInfo.dat", "FollowerInfo.dat"}},
                          {kForge, "s_type", {"UserInfo.dat", "ItemInfo.dat"}}};
    auto& s = begin();
    for (auto& c : cases) {
        // Writing all three files first gives the snapshot the very form the server writes, so a
        // later rewrite of unchanged records compares equal.
        s.writeUserInfo();
        s.rewriteItemList();
        s.rewriteFollowerList();
        auto files = snapshot(loop.storageDir());
        // With the files gone, the snapshot can match again only if the request writes both of
        // them.
        for (auto& f : c.files) fs::remove(file(f));
        EXPECT_EQ(post(c.path, {{c.typeKey, "3"}, {"m_type", "1"}}), "") << c.path;
        EXPECT_EQ(snapshot(loop.storageDir()), files) << c.path;
    }
}

// Each branch takes its own price column from its own currency and draws from its own sheet.
TEST_F(DrawTest, TheForgeBranchesTakeTheirPricesAndSheets) {
    struct Case {
        const char* sType;
        const char* mType;
        int goldTaken, diamondsTaken;
        size_t draws;
        const char* family;  // of every drawn data index
    };
    // "s_type" selects gold or diamonds. "m_type" 1 and 2 draw one and five from the 9902 family,
    // 11 and 12 do the same from 9903 at slightly higher prices.
    const Case cases[] = {{"1", "1", 100, 0, 1, "9902"},  {"1", "2", 400, 0, 5, "9902"}, {"1", "11", 110, 0, 1, "9903"},
                          {"1", "12", 410, 0, 5, "9903"}, {"2", "1", 0, 10, 1, "9902"},  {"2", "2", 0, 40, 5, "9902"},
                          {"2", "11", 0, 11, 1, "9903"},  {"2", "12", 0, 41, 5, "9903"}};
    auto& s = begin();
    for (auto& c : cases) {
        s.userinfo.gold = 1000;
        s.userinfo.diamond = 100;
        size_t owned = s.itemInfo.size();
        // A forge draw uses two rolls, kind then class, and one pick; five draws therefore queue
        // ten rolls and five picks.
        for (size_t i = 0; i < c.draws; ++i) {
            dice.rolls.push_back(0.9f);  // no accessory
            dice.rolls.push_back(0.2f);  // class 1
            dice.picks.push_back(0);
        }
        auto a = Json::parse(post(kForge, {{"s_type", c.sType}, {"m_type", c.mType}}));
        std::string what = std::string(c.sType) + "/" + c.mType;
        EXPECT_EQ(s.userinfo.gold, 1000 - c.goldTaken) << what;
        EXPECT_EQ(s.userinfo.diamond, 100 - c.diamondsTaken) << what;
        ASSERT_EQ(a.size(), c.draws) << what;
        ASSERT_EQ(s.itemInfo.size(), owned + c.draws) << what;
        for (size_t i = 0; i < c.draws; ++i) {
            EXPECT_EQ(std::to_string(a[i]["index"].get<int>()).substr(0, 4), c.family) << what;
            EXPECT_EQ(a[i], s.itemInfo[owned + i].toJson()) << what;
        }
    }
    // 110 is exactly the price of this branch, and as at the altar an equal purse is refused.
    s.userinfo.gold = 110;
    EXPECT_EQ(post(kForge, {{"s_type", "1"}, {"m_type", "11"}}), "");
    EXPECT_EQ(s.userinfo.gold, 110);
}

// Each draw of five rolls its own kind: accessories and weapons mix; accessories and weapons
// whose "idropdivide" is not -1 never come out (one candidate each, so the choice is in [0, 1)).
TEST_F(DrawTest, AFiveDrawMixesAccessoriesWithWeapons) {
    auto& s = begin();
    s.userinfo.gold = 1000;
    // Read in pairs of kind and class: 0.2/0.2 is an accessory of class 1, 0.7/0.7 a weapon of
    // class 2, 0.2/0.7 an accessory of class 2, 0.7/0.2 a weapon of class 1. In the last pair a
    // kind roll of 0.5 already means a weapon.
    dice.rolls = {0.2f, 0.2f, 0.7f, 0.7f, 0.2f, 0.7f, 0.7f, 0.2f, 0.5f, 0.6f};
    dice.picks = {0, 0, 0, 0, 0};
    auto a = Json::parse(post(kForge, {{"s_type", "1"}, {"m_type", "2"}}));
    ASSERT_EQ(a.size(), 5u);
    const int indexes[] = {99041001, 99021002, 99041003, 99021001, 99021002};
    // Accessories carry -1 here, while the weapons have 5 or 6 depending on their data index.
    const int limits[] = {-1, 6, -1, 5, 6};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(a[i]["index"], indexes[i]) << i;
        EXPECT_EQ(a[i]["maxStrengthenCount"], limits[i]) << i;
        EXPECT_EQ(a[i]["useHeroIndex"], -1) << i;
        EXPECT_EQ(a[i]["key"], kKey) << i;
        EXPECT_TRUE(std::regex_match(a[i]["i_key"].get<std::string>(),
                                     std::regex("item:[A-Za-z0-9]{8}-[A-Za-z0-9]{4}-[A-Za-z0-9]{4}-[A-Za-z0-9]{8}")));
    }
    EXPECT_EQ(s.userinfo.gold, 600);
    EXPECT_EQ(Json::parse(*read("ItemInfo.dat")).back(), a[4]);
    EXPECT_EQ(Json::parse(*read("UserInfo.dat"))["gold"], 600);
}

// Smith row 3 (territory 99010002) never gives accessories: even a roll of 0 draws a weapon.
TEST_F(DrawTest, NoAccessoryWithoutAnAccessoryChance) {
    auto& s = begin("99010002");
    s.userinfo.gold = 1000;
    // Two pairs for two requests, both with a kind roll of 0, the lowest possible. A comparison
    // that let a roll equal to the chance through would turn them into accessories.
    dice.rolls = {0.0f, 0.0f, 0.0f, 0.5f};
    dice.picks = {0, 0};
    auto a = Json::parse(post(kForge, {{"s_type", "1"}, {"m_type", "1"}}));
    EXPECT_EQ(a[0]["index"], 99021001);
    // The second request checks the same rule on the 9903 sheet; the 900 gold left by the first
    // covers its price of 110.
    a = Json::parse(post(kForge, {{"s_type", "1"}, {"m_type", "11"}}));
    EXPECT_EQ(a[0]["index"], 99031001);
}
