/*
 * Puts items and followers on heroes, takes them off, sells items and buys inventory space. A hero
 * stores its equipment as two parallel lists, keys and data indexes; the equip routes join them
 * into a fixed set of slots, change one slot and write both lists back. The wearer is also kept on
 * the item or follower as useHeroIndex, so a change has to touch both sides. The equip routes make
 * no save call themselves, while the sale and the purchases write the user record out.
 */
#include "server/EquipRoutes.h"

#include "server/HeroRoutes.h"
#include "server/ServerErrors.h"
#include "server/ServerSheets.h"
#include "engine/Log.h"

#include <array>
#include <cstdint>
#include <limits>

namespace server {

namespace {
constexpr size_t kSlots = 5;

// An empty slot is an empty key with data index -1, which is what a default Slot holds.
struct Slot {
    std::string key;
    int dataIndex = -1;
};
using Slots = std::array<Slot, kSlots>;

int slotNumber(const Request& r) {
    int slot = r.form.integer("eq_idx");
    // The test for below 0 comes first because the cast to size_t would turn a negative number
    // into a huge one.
    if (slot < 0 || static_cast<size_t>(slot) >= kSlots)
        throw RequestError("eq_idx", "\"eq_idx\" " + std::to_string(slot) + " is no equipment slot");
    return slot;
}

// The stored slots; a short list reads as empty slots. With `emptyByIndex` a slot whose data index
// is -1 is read as empty whatever key it holds.
Slots readSlots(const std::vector<std::string>& keys, const std::vector<int>& indexes, bool emptyByIndex) {
    Slots slots;
    for (size_t k = 0; k < kSlots; ++k) {
        // A slot needs an entry in both lists; with five keys and three indexes, slots 3 and 4
        // read as empty.
        if (k >= indexes.size() || k >= keys.size()) continue;
        if (emptyByIndex && indexes[k] == -1) continue;
        slots[k] = {keys[k], indexes[k]};
    }
    return slots;
}

// Both lists always leave here with kSlots entries, so a short stored list is filled up by the
// first change.
void writeSlots(const Slots& slots, std::vector<std::string>& keys, std::vector<int>& indexes) {
    keys.clear();
    indexes.clear();
    for (auto& slot : slots) {
        keys.push_back(slot.key);
        indexes.push_back(slot.dataIndex);
    }
}

// Returns a pointer into the list, valid only until the list grows or shrinks, or null when no
// record has the key.
template <class List, class KeyOf>
auto* firstWithKey(List& list, const std::string& key, KeyOf keyOf) {
    for (auto& record : list)
        if (keyOf(record) == key) return &record;
    // The cast gives this return the same pointer type as the one above, which the deduced auto*
    // requires.
    return static_cast<typename List::value_type*>(nullptr);
}

DefinedUserItem* item(CLogicClients& s, const std::string& key) {
    return firstWithKey(s.itemInfo, key, [](const DefinedUserItem& i) -> const std::string& { return i.i_key; });
}

DefinedUserfollow* follower(CLogicClients& s, const std::string& key) {
    return firstWithKey(s.followinfo, key, [](const DefinedUserfollow& f) -> const std::string& { return f.f_key; });
}

// A key that names no item leaves its slot empty.
void emptyUnmatched(Slots& slots) {
    for (auto& slot : slots)
        if (slot.dataIndex == -1) slot.key.clear();
}

// The item sheets in the order a sale looks an item up, with the price column of each.
struct SaleSheet {
    const char* sheet;
    const char* priceColumn;
};
constexpr std::array<SaleSheet, 3> kSaleSheets = {
    SaleSheet{"arms", "iarms"}, SaleSheet{"armor", "iarmor"}, SaleSheet{"accessary", "iaccessary"}};

// The grade cell and price column of the first sheet that lists the data index; none: no sheet.
const SaleSheet* saleSheet(int dataIndex, std::string& gradeCell) {
    for (auto& sheet : kSaleSheets) {
        // gradeCell is also the result for the caller: it keeps the cell of the sheet that matched
        // and is empty when none did.
        gradeCell = ServerSheets::textWhere(sheet.sheet, "iitemdataindex", std::to_string(dataIndex), "iclass");
        if (!gradeCell.empty()) return &sheet;
    }
    return nullptr;
}

// The counter is a field of the user record passed by reference, so the write at the end saves it
// along with the diamonds.
std::string buyInv(CLogicClients& s, const char* priceColumn, int& counter) {
    int price = ServerSheets::intAt("default", priceColumn, 0);
    // A negative price would add diamonds when subtracted, so it stops the purchase as a sheet
    // error.
    if (price < 0) throw SheetError(std::string("sheet \"default\" column \"") + priceColumn + "\" row 0 is below 0");
    std::string reply = "0";
    // The diamonds must exceed the price, so an equal amount is refused. The limit on the counter
    // keeps the increment from overflowing.
    if (s.userinfo.diamond > price && counter < std::numeric_limits<int>::max()) {
        s.userinfo.diamond -= price;
        counter += 1;
        reply = "1";
    }
    s.writeUserInfo();
    return reply;
}
}  // namespace

namespace routes {

std::string itemEquip(CLogicClients& s, const Request& r) {
    DefinedUserHero& h = heroNamed(s, r, "h_idx");
    int slot = slotNumber(r);
    Slots slots = readSlots(h.equipItemInfo, h.equipItemindexs, true);
    Slot& target = slots[static_cast<size_t>(slot)];
    // The old item is released before the new one is marked. When both are the same item, the
    // reverse order would leave it in the slot but marked as unworn.
    if (DefinedUserItem* old = item(s, target.key)) old->useHeroIndex = -1;
    int dataIndex = -1;
    if (DefinedUserItem* worn = item(s, r.recordKey)) {
        worn->useHeroIndex = h.index;
        dataIndex = worn->index;
    }
    // target refers into slots, so this changes the array that is written back below. A key that
    // matched no item still has index -1 here, and emptyUnmatched then clears it.
    target = {r.recordKey, dataIndex};
    emptyUnmatched(slots);
    writeSlots(slots, h.equipItemInfo, h.equipItemindexs);
    return "1";
}

std::string itemEquipOff(CLogicClients& s, const Request& r) {
    DefinedUserHero& h = heroNamed(s, r, "h_idx");
    int slot = slotNumber(r);
    // Keys stored with index -1 are read in here, but emptyUnmatched clears them before the lists
    // are written.
    Slots slots = readSlots(h.equipItemInfo, h.equipItemindexs, false);
    if (DefinedUserItem* worn = item(s, r.recordKey)) worn->useHeroIndex = -1;
    slots[static_cast<size_t>(slot)] = {};
    emptyUnmatched(slots);
    writeSlots(slots, h.equipItemInfo, h.equipItemindexs);
    return "1";
}

std::string followerEquip(CLogicClients& s, const Request& r) {
    DefinedUserHero& h = heroNamed(s, r, "h_idx");
    int slot = slotNumber(r);
    // Subtracting the start of the list from &h gives the position only because h is an element of
    // s.heroinfo.
    ELOG_DEBUG("follower equip: {} heroes, hero {} at position {}, hero.equipFollowerIndexs.Count: {}",
               s.heroinfo.size(), h.index, &h - s.heroinfo.data(), h.equipFollowerIndexs.size());
    Slots slots = readSlots(h.equipFollowerInfo, h.equipFollowerIndexs, true);
    // The follower that held the slot keeps its wearer; only the requested one changes.
    int dataIndex = -1;
    if (DefinedUserfollow* worn = follower(s, r.recordKey)) {
        worn->useHeroIndex = h.index;
        dataIndex = worn->index;
    }
    // There is no emptyUnmatched step for followers: an unknown key is stored with index -1, and
    // the next followerEquip reads that slot as empty.
    slots[static_cast<size_t>(slot)] = {r.recordKey, dataIndex};
    writeSlots(slots, h.equipFollowerInfo, h.equipFollowerIndexs);
    return "1";
}

std::string followerEquipOff(CLogicClients& s, const Request& r) {
    DefinedUserHero& h = heroNamed(s, r, "h_idx");
    int slot = slotNumber(r);
    ELOG_DEBUG("follower take-off: {} heroes, hero {} at position {}, hero.equipFollowerIndexs.Count: {}",
               s.heroinfo.size(), h.index, &h - s.heroinfo.data(), h.equipFollowerIndexs.size());
    // With false, a key stored with index -1 in another slot is kept and written back unchanged.
    Slots slots = readSlots(h.equipFollowerInfo, h.equipFollowerIndexs, false);
    if (DefinedUserfollow* worn = follower(s, r.recordKey)) worn->useHeroIndex = -1;
    slots[static_cast<size_t>(slot)] = {};
    writeSlots(slots, h.equipFollowerInfo, h.equipFollowerIndexs);
    ELOG_DEBUG("follower take-off: {} follower slots", h.equipFollowerIndexs.size());
    return "1";
}

std::string sellItem(CLogicClients& s, const Request& r) {
    // The first item with the key that one of the sheets lists; one they all miss is passed over.
    for (size_t i = 0; i < s.itemInfo.size(); ++i) {
        if (s.itemInfo[i].i_key != r.recordKey) continue;
        std::string gradeCell;
        const SaleSheet* sheet = saleSheet(s.itemInfo[i].index, gradeCell);
        if (!sheet) continue;
        int grade = ServerSheets::intCell(gradeCell, std::string("the grade of item ") + std::to_string(s.itemInfo[i].index));
        // A grade of -1 in the sheet is priced as class 1.
        if (grade == -1) grade = 1;
        int price = ServerSheets::intWhere("price", "iclass", grade, sheet->priceColumn);
        // The sum is made in 64 bits so that it can be tested before it is narrowed: 2147483600 +
        // 100 gives 2147483700, above the int limit, and throws. As this comes before the erase,
        // the item and the gold stay as they were.
        int64_t gold = static_cast<int64_t>(s.userinfo.gold) + price;
        if (gold < std::numeric_limits<int>::min() || gold > std::numeric_limits<int>::max())
            throw RequestError("", "the sale would take the gold out of range");
        // Erasing moves the later items down by one, and the loop ends right after, so one request
        // sells at most one item.
        s.itemInfo.erase(s.itemInfo.begin() + static_cast<std::ptrdiff_t>(i));
        s.userinfo.gold = static_cast<int>(gold);
        break;
    }
    // Both records are written and the answer is 1 even when no item was sold.
    s.rewriteItemList();
    s.writeUserInfo();
    return "1";
}

std::string buyItemInv(CLogicClients& s, const Request&) {
    return buyInv(s, "iequipmentinvencost", s.userinfo.itemInvBuyCount);
}

std::string buyFollowerInv(CLogicClients& s, const Request&) {
    return buyInv(s, "ifollowerinvencost", s.userinfo.followerInvBuyCount);
}

}  // namespace routes

}  // namespace server
