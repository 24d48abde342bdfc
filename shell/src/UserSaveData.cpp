/*
 * Holds a player's login fields, sound switches and two dictionaries that tie item and monster
 * keys to inventory slots. A new key takes the lowest free slot, while a sort reorders the list in
 * UserData::userInfo in place and rebuilds the matching dictionary, so that recorded slots follow
 * list positions. Ranking compares two entries by one sort type after another, with figures taken
 * from the entries themselves or from the sheets in AutoXmlParser, which has to be loaded for the
 * sheet-based types to tell entries apart.
 */
#include "shell/UserSaveData.h"

#include "engine/Log.h"
#include "engine/platform/Platform.h"
#include "shell/AutoXmlParser.h"
#include "shell/CellNumber.h"
#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <string_view>

namespace shell {

namespace {

int platformLanguage() { return engine::platform::Platform::current().systemLanguage(); }

constexpr int kLastItemKey = static_cast<int>(invenSortItemType::Mdef);
constexpr int kLastMonKey = static_cast<int>(invenSortMonType::Exp);

// One cell of the row whose key column holds `key`, as a number; -1 (logged) when the table store,
// the row or a number is missing, so that one bad row cannot stop a sort.
template <class T>
T sheetNumber(std::string_view sheet, std::string_view keyColumn, const std::string& key, std::string_view column) {
    if (!AutoXmlParser::Instance) return -1;
    const std::string& cell = AutoXmlParser::Instance->getAttributeFind(sheet, keyColumn, key, column);
    std::optional<T> v;
    if constexpr (std::is_same_v<T, int>) v = CellNumber::toInt(cell);
    else v = CellNumber::toFloat(cell);
    // A NaN must not get through: it compares unequal even to itself, so isSortChangeMon would
    // take it for a difference and stop instead of going on to the next sort type.
    if (v && std::isfinite(static_cast<float>(*v))) return *v;
    ELOG_ERROR("content error: sheet \"{}\" has no number in column \"{}\" for \"{}\" = {} (read \"{}\"); sorted as -1",
               sheet, column, keyColumn, key, cell);
    return -1;
}

// Toward zero, held inside the integers.
int truncatedInt(float x) {
    if (std::isnan(x)) return 0;
    // The limit is the largest float below 2^31; casting 2147483648.0f to int would be undefined.
    return static_cast<int>(std::clamp(x, -2147483520.0f, 2147483520.0f));
}

// The fourth digit of an item's data index: 2 weapon, 3 armour, anything else accessory.
int familyDigit(int dataindex) { return (dataindex / 10000) % 10; }

const char* itemSheet(int dataindex) {
    switch (familyDigit(dataindex)) {
        case 2: return "arms";
        case 3: return "armor";
        default: return "accessary";
    }
}

// The figure an item is ranked by. Type and Evo come from the item itself, the others from its row
// in the sheet of its family. A column that the sheet lacks gives -1 without a log entry.
double itemValue(invenSortItemType type, const Item& item) {
    if (type == invenSortItemType::Type) return familyDigit(item.dataindex);
    if (type == invenSortItemType::Evo) return item.evolutionCount;
    std::string sheet = itemSheet(item.dataindex);
    std::string column = UserSaveData::itemTypeAttributeNameGet(static_cast<int>(type), sheet);
    if (!AutoXmlParser::Instance || !AutoXmlParser::Instance->xmlSheetContainsAttribute(sheet, column)) return -1;
    int value = sheetNumber<int>(sheet, "iitemdataindex", std::to_string(item.dataindex), column);
    // Relies on the enum order: Att and the types after it grow with evolution, those before it do
    // not. A sheet value of 100 with evolution 0.5 ranks as 150, while an accessory keeps its 100.
    bool scaled = type >= invenSortItemType::Att && sheet != "accessary";
    return scaled ? truncatedInt(static_cast<float>(value) * (item.evolution + 1.0f)) : value;
}

double monValue(invenSortMonType type, const Monster& mon) {
    std::string key = std::to_string(mon.dataindex);
    auto cell = [&](std::string_view column) { return static_cast<double>(sheetNumber<float>("follower", "idataindex", key, column)); };
    auto scaled = [&](std::string_view column) {
        return static_cast<double>(sheetNumber<float>("follower", "idataindex", key, column) * (mon.evolution + 1.0f));
    };
    // A row with itype "2" has its iatt counted under Heal and scores 0 under Att; for other rows
    // it is the reverse, so one cell serves both sorts.
    auto healer = [&] {
        return AutoXmlParser::Instance && AutoXmlParser::Instance->getAttributeFind("follower", "idataindex", key, "itype") == "2";
    };
    switch (type) {
        case invenSortMonType::Class: return cell("iclass");
        case invenSortMonType::Element: return cell("iattribute");
        case invenSortMonType::Cost: return cell("icommandcost");
        case invenSortMonType::Type: return cell("itype");
        case invenSortMonType::Evo: return mon.evolutionCount;
        case invenSortMonType::Hp: return scaled("ihp");
        case invenSortMonType::Att: return healer() ? 0 : scaled("iatt");
        case invenSortMonType::Def: return scaled("idef");
        case invenSortMonType::Mdef: return scaled("iskilldef");
        case invenSortMonType::Heal: return healer() ? scaled("iatt") : 0;
        case invenSortMonType::Exp: return cell("pexpbonus");
    }
    return -1;
}

// Once sorted, the slots match their own index up to the first gap: {0, 1, 3} differs at index 2,
// so 2 is returned. Without a gap the answer is the count. Slots must be distinct and not negative
// for this to hold.
int lowestFreeSlot(const UserSaveData::SlotMap& dic) {
    std::vector<int> used;
    used.reserve(dic.size());
    for (const auto& [key, slot] : dic) used.push_back(slot);
    std::sort(used.begin(), used.end());
    for (size_t i = 0; i < used.size(); ++i)
        if (used[i] != static_cast<int>(i)) return static_cast<int>(i);
    return static_cast<int>(used.size());
}

// A known key keeps its slot, so asking again changes nothing. An empty key is not recorded and
// gives -1.
int slotOf(UserSaveData::SlotMap& dic, const std::string& key) {
    if (key.empty()) return -1;
    if (auto it = dic.find(key); it != dic.end()) return it->second;
    int slot = lowestFreeSlot(dic);
    dic.emplace(key, slot);
    return slot;
}

// Packs the entries into the first slots in descending order of `ranksAbove`, empty slots last,
// and rebuilds the dictionary from the new slots.
template <class T, class Less, class KeyOf>
void sortSlots(std::vector<std::shared_ptr<T>>& list, UserSaveData::SlotMap& dic, Less less, KeyOf keyOf) {
    // An exchange sort: [empty, 3, 5] is [5, empty, 3] after the first pass and [5, 3, empty]
    // after the second. Equal entries are not swapped with each other, yet may change order when a
    // third one is swapped past them.
    for (size_t index = 0; index < list.size(); ++index)
        for (size_t idx = index + 1; idx < list.size(); ++idx)
            if (list[idx] && (!list[index] || less(*list[index], *list[idx]))) std::swap(list[index], list[idx]);
    dic.clear();
    // Entries without a key keep their place in the list but are not recorded; of two entries with
    // the same key, the later slot stands.
    for (size_t slot = 0; slot < list.size(); ++slot)
        if (list[slot] && keyOf(*list[slot])) dic[*keyOf(*list[slot])] = static_cast<int>(slot);
}

}  // namespace

// The constructor calls through this pointer once, so a function assigned here beforehand decides
// systemLanguage for the objects built after it.
int (*UserSaveData::deviceLanguage)() = platformLanguage;

UserSaveData::UserSaveData(std::string uuid, std::string id, std::string pw, std::string accessToken)
    : uuid(std::move(uuid)), id(std::move(id)), pw(std::move(pw)), accessToken(std::move(accessToken)),
      systemLanguage(deviceLanguage()) {}

// The choice is stored even while there is no SoundManager; no volume is set in that case.
void UserSaveData::setBgm(bool on) {
    isBgmSound = on;
    if (SoundManager::my) SoundManager::my->setBgmVolume(on ? 1.0f : 0.0f);
}

void UserSaveData::setEffect(bool on) {
    isEffectSound = on;
    if (SoundManager::my) SoundManager::my->setEffectVolume(on ? 1.0f : 0.0f);
}

// The list is created empty on first use. The caller gets a reference to the stored list, so its
// edits change the save data.
std::vector<int>& UserSaveData::DefenceTower() {
    if (!towerPosList) towerPosList.emplace();
    return *towerPosList;
}

void UserSaveData::invenRest() {
    invenItemIndexDic.clear();
    invenMonIndexDic.clear();
}

int UserSaveData::setItemInven(const std::string& key) { return slotOf(invenItemIndexDic, key); }

int UserSaveData::setMonInven(const std::string& key) { return slotOf(invenMonIndexDic, key); }

void UserSaveData::sortInvenItem(invenSortItemType type) {
    if (!UserData::userInfo) return;
    sortSlots(
        UserData::userInfo->hasItem, invenItemIndexDic,
        [&](const Item& a, const Item& b) { return isSortChangeItem(type, a, b, 0); },
        [](const Item& i) { return i.i_key; });
}

void UserSaveData::sortInvenMon(invenSortMonType type) {
    if (!UserData::userInfo) return;
    sortSlots(
        UserData::userInfo->hasMonster, invenMonIndexDic,
        [&](const Monster& a, const Monster& b) { return isSortChangeMon(type, a, b, 0); },
        [](const Monster& m) { return m.m_key; });
}

// A tie moves on to the sort type numbered `sortInt`, counting up from 0, so the chosen type leads
// and the rest break ties in enum order. The recursion ends once `sortInt` has passed the last
// type; entries equal in all of them give false and are not swapped.
bool UserSaveData::isSortChangeItem(invenSortItemType type, const Item& item1, const Item& item2, int sortInt) {
    double a = itemValue(type, item1);
    double b = itemValue(type, item2);
    if (a != b || sortInt > kLastItemKey) return a < b;
    return isSortChangeItem(static_cast<invenSortItemType>(sortInt), item1, item2, sortInt + 1);
}

bool UserSaveData::isSortChangeMon(invenSortMonType type, const Monster& mon1, const Monster& mon2, int sortInt) {
    double a = monValue(type, mon1);
    double b = monValue(type, mon2);
    if (a != b || sortInt > kLastMonKey) return a < b;
    return isSortChangeMon(static_cast<invenSortMonType>(sortInt), mon1, mon2, sortInt + 1);
}

std::string UserSaveData::itemTypeAttributeNameGet(int type, const std::string& itemType) {
    bool accessory = itemType == "accessary";
    switch (static_cast<invenSortItemType>(type)) {
        case invenSortItemType::Class: return "iclass";
        case invenSortItemType::Element: return "iattribute";
        case invenSortItemType::Job: return "itype";
        case invenSortItemType::Att: return accessory ? "iabsoluteatt" : "iatt";
        case invenSortItemType::Def: return accessory ? "iabsolutedef" : "idef";
        case invenSortItemType::Mag: return "iskillamplify";
        case invenSortItemType::Mdef: return accessory ? "sskilldef" : "iskilldef";
        // Type and Evo have no column of their own; itemValue answers them before it asks for a
        // name.
        default: return "";
    }
}

}  // namespace shell
