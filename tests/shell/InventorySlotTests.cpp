// Inventory slots of the device record: the lowest free slot for a new key, and the sorts that
// pack an inventory by a key and rebuild its dictionary.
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
#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"

#include <gtest/gtest.h>

using namespace engine;
using shell::invenSortItemType;
using shell::invenSortMonType;
using shell::Item;
using shell::Monster;
using shell::UserData;
using shell::UserSaveData;
using shelltest::sheetOf;

namespace {

// Provides small item and follower sheets, an empty player state and an empty device record. Tests
// place items or followers in the slots, sort through the record, and compare the order of the
// keys and the dictionary with what the sheets imply.
class Inventory : public ::testing::Test {
protected:
    void SetUp() override {
        UserData::userInfo = shell::UserInfo::Create();
        auto& store = shelltest::tableStore(loop);
        // Two weapons alike but for their grade, an armour and an accessory.
        store.xmlData["arms"] = sheetOf({"iitemdataindex", "iclass", "iattribute", "itype", "iatt", "iskillamplify"},
                                        {{"99021001", "1", "2", "0", "10", "4"}, {"99021002", "3", "2", "0", "10", "4"}});
        store.xmlData["armor"] = sheetOf({"iitemdataindex", "iclass", "iattribute", "itype", "idef", "iskilldef"},
                                         {{"99031001", "2", "1", "0", "8", "3"}});
        store.xmlData["accessary"] = sheetOf(
            {"iitemdataindex", "iclass", "iattribute", "itype", "iabsoluteatt", "iabsolutedef", "iskillamplify", "sskilldef"},
            {{"99041001", "1", "0", "0", "30", "0", "0", "0"}});
        // Followers: two healers ("itype" 2) and two others, grades 1 to 4.
        store.xmlData["follower"] = sheetOf(
            {"idataindex", "iclass", "iattribute", "icommandcost", "itype", "ihp", "iatt", "idef", "iskilldef", "pexpbonus"},
            {{"99050001", "1", "0", "1", "1", "100", "50", "5", "5", "0.1"},
             {"99050002", "2", "0", "1", "2", "100", "20", "5", "5", "0.1"},
             {"99050003", "3", "0", "1", "1", "100", "10", "5", "5", "0.1"},
             {"99050004", "4", "0", "1", "2", "100", "30", "5", "5", "0.1"}});
    }
    // The player state and the parser instance are static, so they are cleared here to keep the
    // next test from seeing these sheets.
    void TearDown() override {
        UserData::userInfo.reset();
        shell::AutoXmlParser::Instance = nullptr;
    }
    // The evolution is the share by which strengthening raises a value: 0.5 turns an attack of 10
    // into 15.
    static std::shared_ptr<Item> item(int index, const std::string& key, float evolution = 0) {
        return std::make_shared<Item>(index, key, evolution, 0);
    }
    static std::shared_ptr<Monster> mon(int index, const std::string& key) { return std::make_shared<Monster>(index, key, 0.0f, 0); }
    // Lists the keys slot by slot with "-" for an empty slot, so that a comparison checks
    // positions and gaps as well as order.
    std::vector<std::string> itemKeys() {
        std::vector<std::string> out;
        for (auto& i : UserData::userInfo->hasItem) out.push_back(i ? *i->I_key() : "-");
        return out;
    }
    std::vector<std::string> monKeys() {
        std::vector<std::string> out;
        for (auto& m : UserData::userInfo->hasMonster) out.push_back(m ? *m->M_key() : "-");
        return out;
    }
    TestLoop loop;
    UserSaveData rec{"u", "i", "g", "dummy"};
};

}  // namespace

TEST_F(Inventory, NewKeyTakesTheLowestFreeSlot) {
    struct Case {
        std::vector<int> used;
        int expected;
    };
    // The lowest gap wins whatever order the slots were taken in: {0, 2} gives 1 and {3, 1} gives
    // 0. Without a gap the next slot follows, so {0, 1, 2} gives 3.
    const Case cases[] = {{{}, 0}, {{0, 2}, 1}, {{0, 1, 3}, 2}, {{0, 1, 2}, 3}, {{3, 1}, 0}};
    for (const auto& c : cases) {
        UserSaveData r("u", "i", "g", "dummy");
        for (size_t n = 0; n < c.used.size(); ++n) r.invenItemIndexDic["item:" + std::to_string(n)] = c.used[n];
        EXPECT_EQ(r.setItemInven("item:new"), c.expected);
        EXPECT_EQ(r.setItemInven("item:new"), c.expected);  // the same key again: its slot, nothing added
        EXPECT_EQ(r.invenItemIndexDic.size(), c.used.size() + 1);
    }
    // An empty key is refused with -1 and must not be entered, as the check on both dictionaries
    // confirms.
    EXPECT_EQ(rec.setItemInven(""), -1);
    EXPECT_EQ(rec.setMonInven(""), -1);
    EXPECT_TRUE(rec.invenItemIndexDic.empty() && rec.invenMonIndexDic.empty());
    EXPECT_EQ(rec.setMonInven("flwr:a"), 0);
    EXPECT_EQ(rec.setMonInven("flwr:b"), 1);
    EXPECT_EQ(rec.setItemInven("item:a"), 0);  // the two inventories count apart
    // The reset empties both dictionaries at once, items and followers.
    rec.invenRest();
    EXPECT_TRUE(rec.invenItemIndexDic.empty() && rec.invenMonIndexDic.empty());
}

TEST_F(Inventory, ItemSortsPackTheSlotsInDescendingOrderAndRebuildTheDictionary) {
    struct Case {
        const char* name;
        invenSortItemType type;
        std::vector<std::shared_ptr<Item>> slots;
        std::vector<std::string> expected;
    };
    // Each case lists the slots before the sort and the keys expected after it. In the family case
    // the indices 99041001, 99031001 and 99021001 differ in their fourth digit, so 4 comes before
    // 3 and 3 before 2.
    const Case cases[] = {
        {"grade, gaps closed", invenSortItemType::Class,
         {nullptr, item(99021001, "A"), nullptr, item(99021002, "B")}, {"B", "A", "-", "-"}},
        // Equal "iatt" 10: the one strengthened by half counts 15.
        {"attack with strengthening", invenSortItemType::Att,
         {item(99021001, "plain"), item(99021001, "half", 0.5f)}, {"half", "plain", "-"}},
        {"family digit", invenSortItemType::Type,
         {item(99021001, "weapon"), item(99031001, "armour"), item(99041001, "ring")}, {"ring", "armour", "weapon"}},
        // Equal strengthening counts fall back to the grade.
        {"tie goes to the grade", invenSortItemType::Evo,
         {item(99021001, "low"), item(99021002, "high")}, {"high", "low"}},
        // The accessory's "iabsoluteatt" 30 beats the weapons' 10; armour has no "iatt" column (-1).
        {"attack across sheets", invenSortItemType::Att,
         {item(99031001, "armour"), item(99021001, "weapon"), item(99041001, "ring")}, {"ring", "weapon", "armour"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserData::userInfo->hasItem = c.slots;
        // Pads the inventory with empty slots up to the expected length. Two items in three slots
        // must end up in front with "-" behind them.
        UserData::userInfo->hasItem.resize(c.expected.size());
        // An entry for a key that no slot holds shows that the sort rebuilds the dictionary from
        // the slots; patching the old one would leave "stale" behind.
        rec.invenItemIndexDic = {{"stale", 9}};
        rec.sortInvenItem(c.type);
        EXPECT_EQ(itemKeys(), c.expected);
        // The expected dictionary follows from the expected order: {"B", "A", "-", "-"} gives B
        // slot 0 and A slot 1, and empty slots get no entry.
        UserSaveData::SlotMap dic;
        for (size_t s = 0; s < c.expected.size(); ++s)
            if (c.expected[s] != "-") dic[c.expected[s]] = static_cast<int>(s);
        EXPECT_EQ(rec.invenItemIndexDic, dic);
    }
}

TEST_F(Inventory, FollowerSortsRankHealersApartAndBreakTiesFromTheGrade) {
    struct Case {
        invenSortMonType type;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Non-healers by "iatt" (50, 10); healers count 0 and fall back to the grade (4, 2).
        {invenSortMonType::Att, {"m1", "m3", "m4", "m2"}},
        // Healers by "iatt" (30, 20); the others count 0 and fall back to the grade (3, 1).
        {invenSortMonType::Heal, {"m4", "m2", "m3", "m1"}},
        {invenSortMonType::Class, {"m4", "m3", "m2", "m1"}},
        // All equal experience bonus: the grade decides.
        {invenSortMonType::Exp, {"m4", "m3", "m2", "m1"}},
    };
    for (const auto& c : cases) {
        // The list is refilled for every case because a sort reorders it, and the next case must
        // not start from an order that is already sorted.
        UserData::userInfo->hasMonster = {mon(99050001, "m1"), mon(99050002, "m2"), mon(99050003, "m3"), mon(99050004, "m4")};
        rec.sortInvenMon(c.type);
        EXPECT_EQ(monKeys(), c.expected) << static_cast<int>(c.type);
        // With four followers in four slots, the leader must be entered at slot 0 and no key may
        // be lost or doubled.
        EXPECT_EQ(rec.invenMonIndexDic.at(c.expected[0]), 0);
        EXPECT_EQ(rec.invenMonIndexDic.size(), 4u);
    }
    // A grade that is not a number is logged and counts -1: that follower goes last.
    shell::AutoXmlParser::Instance->xmlData["follower"]["iclass"][3] = "four";
    log::clearCaptured();
    UserData::userInfo->hasMonster = {mon(99050004, "m4"), mon(99050001, "m1")};
    rec.sortInvenMon(invenSortMonType::Class);
    EXPECT_EQ(monKeys(), (std::vector<std::string>{"m1", "m4"}));
    EXPECT_TRUE(log::capturedContains("content error: sheet \"follower\" has no number in column \"iclass\""));
    // Two followers equal under every key are not exchanged.
    auto a = mon(99050001, "a"), b = mon(99050001, "b");
    // Asking in both directions matters: if either call said yes for equal followers, a sort could
    // swap them back and forth or change their order without reason.
    EXPECT_FALSE(rec.isSortChangeMon(invenSortMonType::Hp, *a, *b, 0));
    EXPECT_FALSE(rec.isSortChangeMon(invenSortMonType::Hp, *b, *a, 0));
}

// Checks which column a sort type reads on a given sheet. The same type can lead to different
// columns: type 5 reads "iatt" for arms but "iabsoluteatt" for accessories.
TEST_F(Inventory, SortKeysNameTheirSheetColumns) {
    struct Case {
        // A plain int instead of the enum lets the table include -1, a value outside the sort
        // types.
        int type;
        const char* sheet;
        const char* column;
    };
    // Types 3, 4 and 9 and the out-of-range -1 give an empty name, meaning that no sheet column
    // stands behind them.
    const Case cases[] = {
        {0, "arms", "iclass"},        {1, "armor", "iattribute"},      {2, "accessary", "itype"},
        {3, "arms", ""},              {4, "armor", ""},                {5, "arms", "iatt"},
        {5, "accessary", "iabsoluteatt"}, {6, "armor", "idef"},        {6, "accessary", "iabsolutedef"},
        {7, "accessary", "iskillamplify"}, {8, "arms", "iskilldef"},   {8, "accessary", "sskilldef"},
        {9, "arms", ""},              {-1, "arms", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserSaveData::itemTypeAttributeNameGet(c.type, c.sheet), c.column) << c.type << " " << c.sheet;
}
