// The hero record: its inventory slots, model numbers and element, and the stat formula on a small
// fixture of sheets (each case worked out by hand in its comment).
#include "SheetFixture.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Describe.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RandomStream.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "shell/Char.h"
#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"

#include <gtest/gtest.h>

using namespace engine;
using shell::Char;
using shell::StatMap;
using shell::UserData;
using shelltest::sheetOf;

namespace {

// Weapons, armours and accessories by their row index in the sheets below. W1 and R1 form the only
// row of the set sheet, so W2 or R2 in a case keeps the set bonus out of its numbers.
constexpr int W1 = 99021001, W2 = 99021002, R1 = 99031001, R2 = 99031002, A1 = 99041001, A2 = 99041002;

// Fills the static user data and sheets that Char reads, and builds heroes whose equipment is
// really in the inventory. The members are public because the case lambdas reach them through a
// StatFormula&, which protected access would refuse from the derived test classes.
class StatFormula : public ::testing::Test {
public:
    // Also called by hand for each spoilt case further down, so it must replace the inventories
    // and sheets completely and not rely on a preceding TearDown.
    void SetUp() override {
        UserData::userInfo = shell::UserInfo::Create();
        UserData::userSaveData = std::make_shared<shell::UserSaveData>("u", "i", "g", "dummy");
        auto& t = shelltest::tableStore(loop).xmlData;
        // Two equal rows, for charIndex 1 and 2; the row is charIndex - 1. The percent sign does
        // not divide by a hundred: "10%" with 3 points gives 30 attack.
        t["abilitybasestate"] = sheetOf({"isheetname", "pattadd", "phpadd", "pdef", "pmdef", "pspiritadd", "pmp", "pexpbonus"},
                                        {{"lv", "10%", "5", "0.5", "0.25", "0.5%", "1.5", "0.01"},
                                         {"lv", "10%", "5", "0.5", "0.25", "0.5%", "1.5", "0.01"}});
        // A single row, so level 1 is the only one that exists and level 2 asks for the missing
        // row 1. The fraction in 30.9 is there to show that the level's magic is cut to 30.
        t["lv"] = sheetOf({"iactingpower", "ihp", "iatt", "idef", "imdef", "imp", "ispirit", "iattspeed", "pdodge", "phitrate", "presistance"},
                          {{"10", "100", "20", "10", "8", "30.9", "6", "40", "0.1", "0.2", "0.05"}});
        // The attack speeds 30 and 80 fall on either side of the floor: with the level's 40 they
        // give 70, raised to 100, and 120, left alone.
        t["arms"] = sheetOf({"iitemdataindex", "iattribute", "iatt", "iskillamplify", "iattrange", "idamagescale", "iattackspeed",
                             "iarmstype", "pcritical", "iimageindex1"},
                            {{"99021001", "2", "10", "4", "1", "1", "30", "1", "0.05", "11021001"},
                             {"99021002", "1", "10", "4", "3", "2", "80", "3", "0.05", "11031002"}});
        // The image index is text with a leading zero, which must survive because DefIndex joins
        // it to other digits: "05" has to stay two characters.
        t["armor"] = sheetOf({"iitemdataindex", "iattribute", "idef", "iskilldef", "pdodge", "presist", "iimageindex"},
                             {{"99031001", "2", "10", "6", "0.03", "0.04", "05"}, {"99031002", "1", "10", "6", "0.03", "0.04", "07"}});
        // The buffs are added to one before multiplying: 0.5 makes attack and magic × 1.5, and 1
        // makes both defences × 2.
        t["setitem"] = sheetOf({"iarmdataindex", "iarmordataindex", "pattbuff", "pdefbuff"}, {{"99021001", "99031001", "0.5", "1"}});
        // The experience values 0.0625 and 0.1875 are exact in binary, so rounding to thousandths
        // meets true halves and shows the half-to-even rule.
        t["accessary"] = sheetOf({"iitemdataindex", "iabsoluteatt", "pabsoluteatt", "iabsolutedef", "pabsolutedef", "pskillamplify",
                                  "sskilldef", "plastattexp", "pcritical", "presist"},
                                 {{"99041001", "3", "0", "0", "0", "0.5", "2", "0.0625", "0", "0"},
                                  {"99041002", "0", "0.5", "4", "0.5", "0", "0", "0.1875", "0.1", "0.2"}});
        t["follower"] = sheetOf({"idataindex", "icommandcost", "pexpbonus"}, {{"99050001", "3", "0.25"}, {"99050002", "4", "0.5"}});
    }
    void TearDown() override {
        // These are statics and would otherwise outlive the fixture, leaving the next test with
        // this one's hero data and table store.
        UserData::userInfo.reset();
        UserData::userSaveData.reset();
        shell::AutoXmlParser::Instance = nullptr;
    }
    // Puts an item in the inventory and returns its key.
    std::string own(int index, float evolution = 0) {
        // The key comes from the current size, so keys are unique only while the inventory grows.
        // On an empty inventory the first item is "item:0", at position 0. The item is not given a
        // saved slot here; Char::ItemEquip hands one out when it meets the key.
        std::string key = "item:" + std::to_string(UserData::userInfo->hasItem.size());
        UserData::userInfo->hasItem.push_back(std::make_shared<shell::Item>(index, key, evolution, 1));
        return key;
    }
    std::string follow(int index) {
        std::string key = "flwr:" + std::to_string(UserData::userInfo->hasMonster.size());
        // Followers need their slot registered up front: FollwerIndex does not add a missing key
        // as ItemEquip does, but reports it and returns -1.
        UserData::userSaveData->setMonInven(key);
        UserData::userInfo->hasMonster.push_back(std::make_shared<shell::Monster>(index, key, 0.0f, 1));
        return key;
    }
    // The order of the own calls matters: on an empty inventory the weapon becomes "item:0" and
    // the armour "item:1", and some cases change hasItem[0] to reach the weapon. Accessories fill
    // the equipment slots from 2 on. charIndex and level 1 select row 0 of their sheets.
    Char hero(int weapon, int armour, std::vector<int> accessories = {}, std::vector<int> followers = {}) {
        Char c;
        c.charIndex = 1;
        c.level = 1;
        c.itemEquip[0] = own(weapon);
        c.itemEquip[1] = own(armour);
        for (size_t i = 0; i < accessories.size(); ++i) c.itemEquip[2 + i] = own(accessories[i]);
        for (size_t i = 0; i < followers.size(); ++i) c.follwerIndex[i] = follow(followers[i]);
        return c;
    }
    TestLoop loop;
};

// The stats named in a case, read from a map; "absent" where the map has none.
std::vector<std::string> pick(const StatMap& m, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    // The result follows the order of the names asked for, not that of the map. A stat the map
    // lacks shows up as "absent" in the failure message and does not end the test.
    for (auto& n : names) out.push_back(m.get(n).value_or("absent"));
    return out;
}

}  // namespace

TEST_F(StatFormula, CasesWorkedOutByHand) {
    struct Case {
        const char* name;
        // A function and not a ready map, because the hero must be built when its case runs, after
        // the loop has emptied the inventories, and not while the table is being set up.
        std::function<StatMap(StatFormula&)> compute;
        std::vector<std::string> stats, expected;
    };
    const Case cases[] = {
        {"no followers", [](StatFormula& f) { return f.hero(W2, R2).getEndStatDic(); },
         {"cost", "follwer_addExp"}, {"0", "0"}},
        // cost 3 + 4; experience bonus 0.25 + 0.5.
        {"two followers", [](StatFormula& f) { return f.hero(W2, R2, {}, {99050001, 99050002}).getEndStatDic(); },
         {"cost", "follwer_addExp", "end_addExp"}, {"7", "0.75", "0.75"}},
        // Level 40 + weapon 30 = 70, raised to 100; level 40 + weapon 80 = 120 stays.
        {"attack speed floor", [](StatFormula& f) { return f.hero(W1, R2).getEndStatDic(); }, {"end_attS"}, {"100"}},
        {"attack speed above the floor", [](StatFormula& f) { return f.hero(W2, R2).getEndStatDic(); }, {"end_attS"}, {"120"}},
        // Spirit 0.5 per point: 5 points 2.5 -> 2, 7 points 3.5 -> 4 (halves to even); level spirit 6.
        {"spirit 2.5", [](StatFormula& f) { auto c = f.hero(W2, R2); c.addStat = {0, 0, 5, 0}; return c.getEndStatDic(); },
         {"stat_spirit", "end_spirit"}, {"2", "8"}},
        {"spirit 3.5", [](StatFormula& f) { auto c = f.hero(W2, R2); c.addStat = {0, 0, 7, 0}; return c.getEndStatDic(); },
         {"stat_spirit", "end_spirit"}, {"4", "10"}},
        // Points {3, 2, 0, 4}: att int(10 × 3) = 30; hp int(5 × 2) = 10; def int(0.5 × 2) = 1; mdef int(0.25 × 2) = 0;
        // mag int(1.5 × 4) = 6; exp 0.01 × 4 = 0.04. Level mag int(30.9) = 30, so physical_mag 36.
        {"stat points", [](StatFormula& f) { auto c = f.hero(W2, R2); c.addStat = {3, 2, 0, 4}; return c.getEndStatDic(); },
         {"stat_def", "stat_mdef", "stat_mag", "stat_hp", "physical_addExp", "physical_att", "physical_def", "physical_mag", "end_hp", "end_att"},
         {"1", "0", "6", "10", "0.04", "50", "11", "36", "110", "60"}},
        // Accessory A1: 0.0625 exactly, 62.5 thousandths -> 0.062; A2: 0.1875 -> 0.188 (halves to even).
        {"experience rounds half to even, down", [](StatFormula& f) { return f.hero(W2, R2, {A1}).getEndStatDic(); },
         {"equip_addExp", "end_addExp"}, {"0.0625", "0.062"}},
        {"experience rounds half to even, up", [](StatFormula& f) { return f.hero(W2, R2, {A2}).getEndStatDic(); },
         {"equip_addExp", "end_addExp"}, {"0.1875", "0.188"}},
        // A1: critical text "0" adds nothing (level 0.2 + weapon 0.05); magic amplify 0.5 of physical_mag, which with
        // 2 points is int(30.9) + int(1.5 × 2) = 33 -> int(16.5) = 16 on top of the weapon's 4; flat attack 3;
        // magic defence "2" on top of the armour's 6.
        {"accessory A1", [](StatFormula& f) { auto c = f.hero(W2, R2, {A1}); c.addStat = {0, 0, 0, 2}; return c.getEndStatDic(); },
         {"end_cri", "equip_mag", "end_mag", "equip_att", "equip_mdef"}, {"0.25", "20", "53", "13", "8"}},
        // A2: critical 0.1 and resistance 0.2 count; attack + int(10 × 0.5) = 15; defence 4 + int(10 × 0.5) = 19.
        {"accessory A2", [](StatFormula& f) { return f.hero(W2, R2, {A2}).getEndStatDic(); },
         {"equip_cri", "equip_res", "equip_att", "equip_def"}, {"0.15", "0.24", "15", "19"}},
        // The set W1 + R1: attack and magic × 1.5, defences × 2.
        {"set worn", [](StatFormula& f) { return f.hero(W1, R1).getEndStatDic(); },
         {"equip_att", "equip_mag", "equip_def", "equip_mdef"}, {"15", "6", "20", "12"}},
        {"set weapon, other armour", [](StatFormula& f) { return f.hero(W1, R2).getEndStatDic(); },
         {"equip_att", "equip_mag", "equip_def", "equip_mdef"}, {"10", "4", "10", "6"}},
        {"set armour, other weapon", [](StatFormula& f) { return f.hero(W2, R1).getEndStatDic(); },
         {"equip_att", "equip_def"}, {"10", "10"}},
        // Strengthening 0.5: int(1.5 × 10) = 15, then the set × 1.5: int(22.5) = 22.
        {"strengthened set weapon", [](StatFormula& f) {
             // The hero comes first, since building it is what puts the weapon at position 0. The
             // item is shared through a pointer, so the changed evolution is seen by the
             // calculation that follows.
             auto c = f.hero(W1, R1);
             UserData::userInfo->hasItem[0]->evolution = 0.5f;
             return c.getEndStatDic(); },
         {"equip_att"}, {"22"}},
        {"looks", [](StatFormula& f) { return f.hero(W2, R1).getEndStatDic(); },
         {"ElType", "armsElType", "armsType", "attackScale", "attRange", "ActionType", "MoveSpeed", "end_actingpower"},
         {"2", "1", "3", "2", "3", "3", "3", "10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so the inventories and saved slots are reset here.
        // Without it the next hero's weapon would not be "item:0", and a case that changes
        // hasItem[0] would touch an earlier hero's item. The sheets are left alone, as no case
        // here alters them.
        UserData::userInfo->hasItem.clear();
        UserData::userInfo->hasMonster.clear();
        UserData::userSaveData->invenRest();
        EXPECT_EQ(pick(c.compute(*this), c.stats), c.expected);
    }
}

TEST_F(StatFormula, ADeltaCountsForTheCallOnly) {
    Char c = hero(W2, R2);
    c.addStat = {1, 0, 0, 0};
    // Points {1, 0, 0, 0} + {2, 1, 0, 0}: attack int(10 × 3) = 30 on the level's 20; hit points int(5 × 1) = 5.
    StatMap m = c.getEndStatDic(Char::Points{2, 1, 0, 0});
    EXPECT_EQ(pick(m, {"physical_att", "stat_hp", "end_hp"}), (std::vector<std::string>{"50", "5", "105"}));
    // The delta must not be written into the hero: the second calculation below uses the single
    // stored point again, 20 + int(10 × 1) = 30 attack and no extra hit points.
    EXPECT_EQ(c.addStat, (Char::Points{1, 0, 0, 0}));
    EXPECT_EQ(pick(c.getEndStatDic(), {"physical_att", "stat_hp"}), (std::vector<std::string>{"30", "0"}));
}

TEST_F(StatFormula, KeyOrderOfBothMapsAndWhatTheOpponentsLacks) {
    // The vectors are compared element by element, so the order in which the formula inserts its
    // stats is part of what is checked. A new, dropped or moved stat has to be reflected here.
    const std::vector<std::string> player = {
        "cost", "stat_def", "stat_mdef", "stat_mag", "stat_hp", "stat_spirit", "physical_addExp", "physical_spirit", "physical_hp",
        "physical_att", "physical_def", "physical_mdef", "physical_mag", "physical_attS", "physical_dodge", "physical_cri",
        "physical_res", "equip_addExp", "equip_att", "equip_def", "equip_mdef", "equip_mag", "equip_attS", "equip_dodge",
        "equip_cri", "equip_res", "equip_attRange", "follwer_addExp", "end_addExp", "end_actingpower", "end_spirit", "end_hp",
        "end_att", "end_def", "end_mdef", "end_mag", "end_attS", "end_dodge", "end_cri", "end_res", "ElType", "armsElType",
        "armsType", "attackScale", "attRange", "ActionType", "MoveSpeed"};
    EXPECT_EQ(hero(W1, R1).getEndStatDic().names(), player);

    std::vector<std::string> opponent;
    // The opponent's list is the player's without six names and in the same order. stat_hp and
    // stat_spirit stay, although the other stat_ entries go.
    for (auto& n : player)
        if (n != "cost" && n != "stat_def" && n != "stat_mdef" && n != "stat_mag" && n != "armsElType" && n != "armsType")
            opponent.push_back(n);
    Char o;
    o.charIndex = 1;
    o.level = 1;
    // The points still count elsewhere: 0.01 × 4 gives the physical_addExp of 0.04 expected below.
    o.addStat = {0, 0, 0, 4};  // no magic from points: physical_mag stays int(30.9) = 30
    // The set is not counted and only accessory entries above 100 are: W1 10 + A1's 3 = 13; magic
    // 4 + int(30 × 0.5) = 19.
    StatMap m = o.getEnumyEndStatDic({W1, R1, 100, A1, 0});
    EXPECT_EQ(m.names(), opponent);
    EXPECT_EQ(pick(m, {"equip_att", "equip_def", "physical_mag", "equip_mag", "follwer_addExp", "physical_addExp"}),
              (std::vector<std::string>{"13", "10", "30", "19", "0", "0.04"}));
}

TEST_F(StatFormula, AMissingRowOrANonNumberIsALoggedContentErrorAndAnEmptyMap) {
    struct Case {
        const char* name;
        // Receives both the fixture and the finished hero, so a case can damage the inventory, a
        // sheet or the hero's own fields.
        std::function<void(StatFormula&, Char&)> spoil;
        const char* logged;
    };
    // Rows in the messages count from 0, one less than the level or hero number: level 2 is row 1
    // and hero 9 is row 8. An empty equipment key resolves to slot -1, and that is the slot the
    // last message names.
    const Case cases[] = {
        {"weapon not in its sheet", [](StatFormula&, Char&) { UserData::userInfo->hasItem[0]->dataindex = 99029999; },
         "sheet \"arms\" has no row whose \"iitemdataindex\" is 99029999"},
        {"level beyond the sheet", [](StatFormula&, Char& c) { c.level = 2; }, "sheet \"lv\", row 1, column"},
        {"hero beyond the base sheet", [](StatFormula&, Char& c) { c.charIndex = 9; }, "sheet \"abilitybasestate\", row 8"},
        {"a word in a number column",
         [](StatFormula&, Char&) { shell::AutoXmlParser::Instance->xmlData["lv"]["iatt"][0] = "strong"; },
         "sheet \"lv\", row 0, column \"iatt\": \"strong\" is not a number"},
        {"an accessory without its row", [](StatFormula& f, Char& c) { c.itemEquip[2] = f.own(99049999); },
         "sheet \"accessary\" has no row"},
        {"no armour worn", [](StatFormula&, Char& c) { c.itemEquip[1] = ""; }, "no armour in slot -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for every case because the damage can sit in the sheets: the word put into "iatt"
        // would otherwise make all later cases fail for that reason and not their own.
        SetUp();  // fresh sheets and inventories
        Char h = hero(W2, R2);
        c.spoil(*this, h);
        // Cleared after the spoiling and just before the calculation, so the messages checked
        // below come from getEndStatDic. Two are expected: the specific cause and the general one
        // naming the hero's stats.
        log::clearCaptured();
        EXPECT_TRUE(h.getEndStatDic().empty());
        EXPECT_TRUE(log::capturedContains(c.logged));
        EXPECT_TRUE(log::capturedContains("content error: the stats of hero"));
    }
}

TEST_F(StatFormula, SlotsModelNumbersAndElement) {
    Char c = hero(W1, R1);
    // A key without a colon gets -1 and no saved slot, so it does not use up a number: the next
    // key, "item:late", still receives 2.
    c.itemEquip[2] = "no-colon";
    c.itemEquip[3] = "item:late";  // owned but not registered yet
    // Leaves only the weapon registered, so ItemEquip has to register the armour and "item:late"
    // itself; they get 1 and 2. The fifth, empty entry gives -1.
    UserData::userSaveData->invenItemIndexDic = {{"item:0", 0}};
    std::vector<int> slots = c.ItemEquip();
    EXPECT_EQ(slots, (std::vector<int>{0, 1, -1, 2, -1}));  // missing keys take the lowest free slot
    slots[0] = 7;
    EXPECT_EQ(c.ItemEquip()[0], 0);  // a fresh copy
    // One given entry plus two added by ItemEquip. The malformed and empty keys are not stored,
    // and the repeated call adds nothing.
    EXPECT_EQ(UserData::userSaveData->invenItemIndexDic.size(), 3u);

    c.follwerIndex[0] = follow(99050001);
    // Has the right form but was never passed to setMonInven. Unlike an unknown item key it gets
    // no slot, only a log message and -1, and the saved dictionary keeps its single entry.
    c.follwerIndex[1] = "flwr:unregistered";
    log::clearCaptured();
    EXPECT_EQ(c.FollwerIndex(), (std::vector<int>{0, -1, -1, -1, -1}));
    EXPECT_TRUE(log::capturedContains("follower \"flwr:unregistered\" has no inventory slot"));
    EXPECT_EQ(UserData::userSaveData->invenMonIndexDic.size(), 1u);  // never registered

    // The hero's element is the armour's attribute, not the weapon's, as the "looks" case shows
    // with W2 and R1. The icon number is one higher: element 2 gives 3, after the prefix passed
    // in.
    EXPECT_EQ(c.getElType(), "2");
    EXPECT_EQ(c.getElIconName("P"), "PEl_3");
    EXPECT_EQ(c.WeaponIndex(), 11021001);
    // The hero number is a digit of the armour's model number, so changing it changes DefIndex
    // while the equipment stays the same.
    c.charIndex = 2;
    EXPECT_EQ(c.DefIndex(), 130205);  // "130" + "2" + "05"
    // Takes the armour's sheet index as text and no inventory item, but still uses this hero's
    // number: "130" + "2" + "07".
    EXPECT_EQ(c.getEnumyDefIndex("99031002"), "130207");
    // With no armour these two fall back to 0 and "0", whereas the stat formula treats the same
    // state as a content error and returns an empty map.
    c.itemEquip[1] = "";
    EXPECT_EQ(c.DefIndex(), 0);
    EXPECT_EQ(c.getElType(), "0");
}
