/*
 * Gives rule tests a server whose sheets hold known costs, odds and rewards, and whose chance
 * comes from queues the test fills. SetUp lets the base fixture write its small sheets, then
 * writes larger ones, some to the same paths. A test then calls begin, which starts and
 * initialises the server, loads two record lists, hands over the dice and sets a client territory.
 * From there post and put send forms to that server, and the rules draw from the queues. TearDown
 * takes the dice and the client user away again, because both hang on objects outside this
 * fixture's own members.
 */
#include "RuleFixture.h"

#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <cmath>
#include <string>

using M = server::CLogicClients::HTTPMethod;

// Takes the next scripted roll off the front of the queue. An empty queue records a failure but
// does not stop the test, so 0 is returned to let the rule under test finish.
float ScriptedRandom::roll() {
    if (rolls.empty()) {
        ADD_FAILURE() << "a roll nobody scripted";
        return 0;
    }
    float r = rolls.front();
    rolls.pop_front();
    return r;
}

// The bounds are half open: for a = 0 and b = 3 a pick of 2 passes and a pick of 3 is reported. A
// pick out of bounds is still returned after the report. With no pick left, the lower bound is the
// answer.
int ScriptedRandom::range(int a, int b) {
    if (picks.empty()) {
        ADD_FAILURE() << "a choice in [" << a << ", " << b << ") nobody scripted";
        return a;
    }
    int k = picks.front();
    picks.pop_front();
    EXPECT_TRUE(k >= a && k < b) << k << " outside [" << a << ", " << b << ")";
    return k;
}

namespace {
// Shortens the six decimals of std::to_string: 0.125 goes from "0.125000" to "0.125".
std::string n(double v) {
    std::string s = std::to_string(v);
    while (s.back() == '0') s.pop_back();
    // A whole number has lost its zeros down to the point, so "1.000000" is "1." here and becomes
    // "1". The point also stops the loop above, which keeps 0 as "0".
    if (s.back() == '.') s.pop_back();
    return s;
}

// Builds ten rows, one for each imixclass from 1 to 10, with figures that follow from the class.
// With pricePerGrade 10, class 3 gets price 30, pmixfail 0.3, pmixsuccess 0.7, and the two value
// columns 0.375 and 0.75.
std::string strengthenSheet(const std::string& name, const char* priceColumn, const char* valuePrefix, int pricePerGrade) {
    std::string rows;
    // The joined column names are temporaries passed by pointer. They live until the end of the
    // statement, which is long enough because xmlRow copies them into its text before it returns.
    for (int k = 1; k <= 10; ++k)
        rows += xmlRow({{"imixclass", std::to_string(k)}, {priceColumn, std::to_string(pricePerGrade * k)},
                        {"pmixfail", n(k / 10.0)}, {"pmixsuccess", n(1 - k / 10.0)},
                        {"pprobability1", n(k / 10.0)}, {"pprobability2", n(1 - k / 10.0)},
                        {(std::string(valuePrefix) + "1").c_str(), n(k / 8.0)},
                        {(std::string(valuePrefix) + "2").c_str(), n(k / 4.0)}});
    return "<" + name + ">" + rows + "</" + name + ">";
}

// Builds one stage or mission row with fixed times 30 and 60. The length of rounds decides how
// many icamproundsetup columns appear: the morvane and mission sheets pass five, the tribute sheet
// six.
std::string setupRow(const char* keyColumn, const std::string& key, int min1, int max1, int min2, int max2,
                     std::initializer_list<int> rounds) {
    std::string r = "<row><" + std::string(keyColumn) + ">" + key + "</" + keyColumn + ">" +
                    "<itime1>30</itime1><itime2>60</itime2>";
    // Appends to r by reference, so the columns come out in the order of the calls.
    auto cell = [&](const std::string& c, int v) { r += "<" + c + ">" + std::to_string(v) + "</" + c + ">"; };
    cell("igoldrewardmin1", min1);
    cell("igoldrewardmax1", max1);
    cell("igoldrewardmin2", min2);
    cell("igoldrewardmax2", max2);
    int k = 0;
    // Counts before use, so columns start at 1. The list {5001, -1, 5003, 0, 5005} puts -1 in
    // icamproundsetup2 and 0 in icamproundsetup4.
    for (int v : rounds) cell("icamproundsetup" + std::to_string(++k), v);
    return r + "</row>";
}

std::string territoryRow(int territory, int first, int last) {
    return xmlRow({{"iterritoryindex", std::to_string(territory)}, {"istagemin", std::to_string(first)},
                   {"istagemax", std::to_string(last)}});
}
}  // namespace

// The base goes first because it writes arms, armor, tributestagesetup, territoryinfo and
// morvanestagesetup too; in the other order its small versions would replace these. Everything
// must be in place before begin, since starting the server reads the sheets.
void RuleFixture::SetUp() {
    ServerFixture::SetUp();
    // The ifollower numbers 1 to 4 and the ismith numbers 1 to 3 have rows of the same index in
    // followergacha and smithgacha below. Only the first territory spans two different numbers, 1
    // to 2.
    loop.writeContent("Resources/Xml/territory.xml",
                      xmlSheet("territory", {xmlRow({{"idataindex", "99010001"}, {"ilevel", "2"}, {"ifollower1", "1"},
                                                     {"ifollower2", "2"}, {"ismith1", "1"}, {"ismith2", "2"}}),
                                             xmlRow({{"idataindex", "99010002"}, {"ilevel", "3"}, {"ifollower1", "3"},
                                                     {"ifollower2", "3"}, {"ismith1", "3"}, {"ismith2", "3"}}),
                                             xmlRow({{"idataindex", "99010003"}, {"ilevel", "4"}, {"ifollower1", "4"},
                                                     {"ifollower2", "4"}, {"ismith1", "3"}, {"ismith2", "3"}})}));
    // There is no parameter for pclass4 because it is 0 in every row. The class odds of a row add
    // up to 1, as in 0.01 + 0.04 + 0.95 for row 4, and row 3 puts everything on pclass5.
    auto altar = [](const char* row, const char* c1, const char* c5, const char* p1, const char* p2, const char* p3,
                    const char* p5) {
        return xmlRow({{"idataindex", row}, {"iarmscost1", c1}, {"iarmscost2", c5}, {"iarmscash1", "10"},
                       {"iarmscash2", "40"}, {"pclass1", p1}, {"pclass2", p2}, {"pclass3", p3}, {"pclass4", "0"},
                       {"pclass5", p5}});
    };
    loop.writeContent("Resources/Xml/followergacha.xml",
                      xmlSheet("followergacha", {altar("1", "100", "400", "0.5", "0.25", "0.25", "0"),
                                                 altar("2", "100", "400", "0.5", "0.25", "0.25", "0"),
                                                 altar("3", "100", "400", "0", "0", "0", "1"),
                                                 altar("4", "100", "400", "0.01", "0.04", "0.95", "0")}));
    auto follower = [](const char* index, const char* grade, const char* max) {
        return xmlRow({{"idataindex", index}, {"iclass", grade}, {"imax", max}});
    };
    // Grade 3 has two followers and the other grades one, so only there is a choice within the
    // grade needed. The imax values 3 to 8 are all different, which shows which row was used.
    loop.writeContent("Resources/Xml/follower.xml",
                      xmlSheet("follower", {follower("99050001", "1", "3"), follower("99050002", "2", "4"),
                                            follower("99050003", "3", "5"), follower("99050004", "3", "6"),
                                            follower("99050005", "4", "7"), follower("99050006", "5", "8")}));
    // Arms and armor prices differ by 10 or 1 (100 and 110, 10 and 11), so a price taken from the
    // wrong column shows up in a result.
    auto smith = [](const char* row, const char* accessory, const char* p1, const char* p2) {
        return xmlRow({{"inpcdataindex", row}, {"iarmscost1", "100"}, {"iarmscost2", "400"}, {"iarmorcost1", "110"},
                       {"iarmorcost2", "410"}, {"iarmscash1", "10"}, {"iarmscash2", "40"}, {"iarmorash1", "11"},
                       {"iarmorash2", "41"}, {"paccessaryrate", accessory}, {"pequipmenrate", "0.5"},
                       {"pclass1", p1}, {"pclass2", p2}, {"pclass3", "0"}, {"pclass4", "0"}, {"pclass5", "0"}});
    };
    // Row 3 leaves nothing open between classes: its accessory rate is 0 and pclass1 is 1.
    loop.writeContent("Resources/Xml/smithgacha.xml",
                      xmlSheet("smithgacha", {smith("1", "0.5", "0.5", "0.5"), smith("2", "0.5", "0.5", "0.5"),
                                              smith("3", "0", "1", "0")}));
    auto item = [](const char* index, const char* grade, const char* max, const char* drop) {
        return xmlRow({{"iitemdataindex", index}, {"iclass", grade}, {"imax", max}, {"idropdivide", drop}});
    };
    // Two arms share grade 2, and 99021003 is the only one whose idropdivide is not -1.
    loop.writeContent("Resources/Xml/arms.xml",
                      xmlSheet("arms", {item("99021001", "1", "5", "-1"), item("99021002", "2", "6", "-1"),
                                        item("99021003", "2", "9", "1"), item("99021004", "3", "7", "-1")}));
    loop.writeContent("Resources/Xml/armor.xml",
                      xmlSheet("armor", {item("99031001", "1", "7", "-1"), item("99031002", "2", "8", "-1"),
                                         item("99031003", "3", "9", "-1")}));
    // Unlike arms and armor, these rows carry no imax column.
    auto accessory = [](const char* index, const char* grade, const char* drop) {
        return xmlRow({{"iitemdataindex", index}, {"iclass", grade}, {"idropdivide", drop}});
    };
    loop.writeContent("Resources/Xml/accessary.xml",
                      xmlSheet("accessary", {accessory("99041001", "1", "-1"), accessory("99041002", "1", "2"),
                                             accessory("99041003", "2", "-1")}));
    // Followers use the column fincreasevalue, arms and armor pfincreasevalue.
    loop.writeContent("Resources/Xml/followerstrengthen.xml",
                      strengthenSheet("followerstrengthen", "imixcost", "fincreasevalue", 10));
    loop.writeContent("Resources/Xml/armsstrengthen.xml", strengthenSheet("armsstrengthen", "iarmscost", "pfincreasevalue", 10));
    // Twice the arms price per class: class 3 costs 60 here and 30 for arms.
    loop.writeContent("Resources/Xml/armorstrengthen.xml",
                      strengthenSheet("armorstrengthen", "iarmororcost", "pfincreasevalue", 20));
    // The rows differ in their rounds: 111001 ends in unused-looking -1 entries, 111002 has -1 and
    // 0 between real numbers, 111003 is full and 112001 has a single round. In 111002 each minimum
    // equals its maximum, so the reward has one possible value.
    loop.writeContent("Resources/Xml/morvanestagesetup.xml",
                      "<morvanestagesetup>" +
                          setupRow("istageindex", "111001", 10, 20, 100, 200, {5001, 5002, 5003, -1, -1}) +
                          setupRow("istageindex", "111002", 7, 7, 8, 8, {5001, -1, 5003, 0, 5005}) +
                          setupRow("istageindex", "111003", 10, 20, 100, 200, {5001, 5002, 5003, 5004, 5005}) +
                          setupRow("istageindex", "112001", 10, 20, 100, 200, {5001, -1, -1, -1, -1}) +
                          "</morvanestagesetup>");
    loop.writeContent("Resources/Xml/tributestagesetup.xml",
                      "<tributestagesetup>" +
                          setupRow("imissionindex", "511001", 30, 40, 300, 400, {1, 2, 3, 4, 5, -1}) +
                          setupRow("imissionindex", "511002", 30, 40, 300, 400, {1, -1, -1, -1, -1, -1}) +
                          "</tributestagesetup>");
    // Mission 511001 is also in the tribute sheet with 30 to 40; the 50 to 60 here tells the two
    // sheets apart.
    loop.writeContent("Resources/Xml/missionstagesetup.xml",
                      "<missionstagesetup>" +
                          setupRow("imissionindex", "511001", 50, 60, 500, 600, {1, 2, -1, -1, -1}) +
                          "</missionstagesetup>");
    // The ranges have gaps, for example between 111006 and 111011, and reach stages that have no
    // row in morvanestagesetup, such as 111004.
    loop.writeContent("Resources/Xml/territoryinfo.xml",
                      xmlSheet("territoryinfo",
                               {territoryRow(12011001, 111001, 111003), territoryRow(12011002, 111004, 111006),
                                territoryRow(12011003, 111011, 111013), territoryRow(12011004, 1101, 1105),
                                territoryRow(12011007, 111031, 111035), territoryRow(12012001, 112001, 112002),
                                territoryRow(12012004, 112016, 112017), territoryRow(12012005, 112021, 112022)}));
}

// The dice are a member of this struct and are destroyed before the base's loop, so the server
// must let go of them first. A test that never started a server has no instance to reset. The
// client user is static and would otherwise reach the next test.
void RuleFixture::TearDown() {
    if (auto* s = server::CLogicClients::Instance()) s->setRandom(nullptr);
    shell::UserData::userInfo = nullptr;
}

// The dice go in only after init and the two loads, so nothing drawn during start-up can use up
// the test's script. An empty reply from a load is reported as a failure. The default territory is
// the first row of the territory sheet.
server::CLogicClients& RuleFixture::begin(const std::string& territory) {
    auto& s = start();
    s.init();
    EXPECT_FALSE(get("user/morvane/load").empty());
    EXPECT_FALSE(get("user/tribute/load").empty());
    s.setRandom(&dice);
    shell::UserData::userInfo = shell::UserInfo::Create();
    shell::UserData::userInfo->myTerritoryIndex = territory;
    return s;
}

// Goes to the current server instance, so begin or start must have run before.
std::string RuleFixture::post(const std::string& path, const server::Form& form) {
    return server().simulate(path, M::POST, form);
}

std::string RuleFixture::put(const std::string& path, const server::Form& form) {
    return server().simulate(path, M::PUT, form);
}
