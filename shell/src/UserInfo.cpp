/*
 * Answers questions about the player's resources, heroes, inventory, league and stages, and
 * carries out equipping, slot purchases and rewards. Equipping and buying check their input first,
 * then send a server request, then change the lists in memory. Heroes refer to what they wear by
 * string key, items and followers refer back by hero position plus one, and the device record maps
 * keys to inventory slots. These three views have to be kept in step. Prices and limits come from
 * the parser's sheets.
 */
#include "shell/UserInfo.h"

#include "shell/AutoXmlParser.h"
#include "shell/CellNumber.h"
#include "shell/Dominion.h"
#include "shell/Item.h"
#include "shell/LanguageMgr.h"
#include "shell/Mine.h"
#include "shell/Mission.h"
#include "shell/Monster.h"
#include "shell/MorVane.h"
#include "shell/PublicPopup.h"
#include "shell/RequestPaths.h"
#include "shell/ServerLink.h"
#include "shell/SoundManager.h"
#include "shell/Stage.h"
#include "shell/TributeStage.h"
#include "shell/UserData.h"
#include "shell/UserSaveData.h"
#include "engine/Log.h"

#include <algorithm>

namespace shell {

namespace {

const char* kEquipSound = "item_equip";

void playEquipSound() {
    if (SoundManager::my) SoundManager::my->effectSoundPlay(kEquipSound);
}

void showOk(const char* text) { PublicPopup::okPopupOpen(LanguageMgr::Instance().getInCodeLanguageString(text)); }

// The empty string is static so that the returned reference stays valid when there is no parser.
// Callers then see an empty cell and treat it as a missing number.
const std::string& cell(std::string_view sheet, std::string_view keyColumn, std::string_view key, std::string_view column) {
    static const std::string none;
    return AutoXmlParser::Instance ? AutoXmlParser::Instance->getAttributeFind(sheet, keyColumn, key, column) : none;
}

// Gives the lowest empty index, so gaps are filled before the end: for [A, null, C, null] it
// answers 1. A full list gives -1, and the list is not grown here.
template <class List>
int firstFreeSlot(const List& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::shared_ptr<UserInfo> UserInfo::Create() { return std::make_shared<UserInfo>(); }

// The one bounds check behind the three accessors below. On null the getter answers 0 and the
// other two change nothing.
int* UserInfo::resource(ResourcesName resName, const char* what) {
    const int i = static_cast<int>(resName);
    if (i >= 0 && i < static_cast<int>(resources.size())) return &resources[static_cast<size_t>(i)];
    ELOG_ERROR("{}: resource index {} is out of range; nothing changes", what, i);
    return nullptr;
}

int UserInfo::resourcesGet(ResourcesName resName) const {
    // The cast only lets the const getter share the check; the value is read and not written.
    const int* r = const_cast<UserInfo*>(this)->resource(resName, "resourcesGet");
    return r ? *r : 0;
}

void UserInfo::resourcesSet(ResourcesName resName, int value) {
    if (int* r = resource(resName, "resourcesSet")) *r = value;
}

// The balance is not tested: consuming 5 out of 3 leaves -2, so the caller has to compare first.
void UserInfo::resourcesConsume(ResourcesName resName, int consumeValue) {
    if (int* r = resource(resName, "resourcesConsume")) *r -= consumeValue;
}

float UserInfo::GameSpeed() const {
    auto record = UserData::getUserSaveData();
    return record ? record->GameSpeed() : UserSaveData::kDefaultGameSpeed;
}

void UserInfo::setGameSpeed(float speed) {
    auto record = UserData::getUserSaveData();
    if (!record) {
        ELOG_ERROR("GameSpeed: no device record to keep the speed {}", speed);
        return;
    }
    // This changes the record in memory; it is stored when UserData::LoginDataSave next runs.
    record->setGameSpeed(speed);
}

// Checks the equipment position together with the hero, so callers can index the key lists with
// equipIndex without another test. The pointer leads into charList and must not be kept across a
// change to that vector.
Char* UserInfo::hero(int charIndex, int equipIndex, const char* what) {
    if (charIndex < 0 || static_cast<size_t>(charIndex) >= charList.size() || equipIndex < 0 ||
        equipIndex >= static_cast<int>(Char::Keys().size())) {
        ELOG_ERROR("{}: hero {} position {} is out of range ({} heroes); nothing changes", what, charIndex, equipIndex,
                   charList.size());
        return nullptr;
    }
    return &charList[static_cast<size_t>(charIndex)];
}

// An index outside the list and an empty slot both give null, so a non-null result is an item that
// can be used at once.
std::shared_ptr<Item> UserInfo::itemAt(int itemIndex, const char* what) const {
    if (itemIndex >= 0 && static_cast<size_t>(itemIndex) < hasItem.size() && hasItem[static_cast<size_t>(itemIndex)])
        return hasItem[static_cast<size_t>(itemIndex)];
    ELOG_ERROR("{}: item slot {} of {} holds nothing; nothing changes", what, itemIndex, hasItem.size());
    return nullptr;
}

std::shared_ptr<Monster> UserInfo::monsterAt(int monIndex, const char* what) const {
    if (monIndex >= 0 && static_cast<size_t>(monIndex) < hasMonster.size() && hasMonster[static_cast<size_t>(monIndex)])
        return hasMonster[static_cast<size_t>(monIndex)];
    ELOG_ERROR("{}: follower slot {} of {} holds nothing; nothing changes", what, monIndex, hasMonster.size());
    return nullptr;
}

// The follower a hero's follower key points at through the device record; none for an empty
// slot, a key without an inventory slot or an empty inventory slot.
const Monster* UserInfo::followerIn(int heroIndex, int followerIndex, const char* what) const {
    if (heroIndex < 0 || static_cast<size_t>(heroIndex) >= charList.size()) {
        ELOG_ERROR("{}: the player has no hero at list index {} ({} heroes)", what, heroIndex, charList.size());
        return nullptr;
    }
    const std::vector<int> slots = charList[static_cast<size_t>(heroIndex)].FollwerIndex();
    // Only a missing hero is logged; an empty position is normal and answers null quietly.
    if (followerIndex < 0 || static_cast<size_t>(followerIndex) >= slots.size()) return nullptr;
    const int slot = slots[static_cast<size_t>(followerIndex)];
    if (slot < 0 || static_cast<size_t>(slot) >= hasMonster.size()) return nullptr;
    return hasMonster[static_cast<size_t>(slot)].get();
}

// The answer is -1 when the position holds no follower.
int UserInfo::getCharFollowerDataIndex(int heroIndex, int followerIndex) const {
    const Monster* m = followerIn(heroIndex, followerIndex, "getCharFollowerDataIndex");
    return m ? m->dataindex : -1;
}

float UserInfo::getCharFollowerEvo(int heroIndex, int followerIndex) const {
    const Monster* m = followerIn(heroIndex, followerIndex, "getCharFollowerEvo");
    return m ? m->evolution : 0.0f;
}

void UserInfo::itemEquip(int charIndex, int equipIndex, int itemIndex) {
    Char* c = hero(charIndex, equipIndex, "itemEquip");
    auto item = c ? itemAt(itemIndex, "itemEquip") : nullptr;
    if (!item) return;
    // The old item is looked up before the new key is written over its own, and freed before the
    // new one is claimed. Putting on the item already worn therefore still ends with it marked as
    // worn.
    const int old = c->ItemEquip()[static_cast<size_t>(equipIndex)];
    if (old >= 0 && static_cast<size_t>(old) < hasItem.size() && hasItem[static_cast<size_t>(old)])
        hasItem[static_cast<size_t>(old)]->useCharIndex = 0;
    const std::string key = item->I_key().value_or("");
    ServerLink::request(requestpath::kItemEquip + key, ServerLink::Method::PUT,
                        {{"h_idx", std::to_string(charIndex)}, {"eq_idx", std::to_string(equipIndex)}});
    // One is added so that 0 can mean unworn: the hero at list position 0 is stored as 1.
    item->useCharIndex = charIndex + 1;
    c->ItemEquip_Key()[static_cast<size_t>(equipIndex)] = key;
    playEquipSound();
}

// The item slot and the hero position are not compared with each other, so the caller must pass
// the item that is worn at that position.
void UserInfo::itemEquipOff(int charIndex, int equipIndex, int itemIndex) {
    Char* c = hero(charIndex, equipIndex, "itemEquipOff");
    auto item = c ? itemAt(itemIndex, "itemEquipOff") : nullptr;
    if (!item) return;
    ServerLink::request(requestpath::kItemEquipOff + item->I_key().value_or(""), ServerLink::Method::PUT,
                        {{"h_idx", std::to_string(charIndex)}, {"eq_idx", std::to_string(equipIndex)}});
    item->useCharIndex = 0;
    c->ItemEquip_Key()[static_cast<size_t>(equipIndex)] = "";
    playEquipSound();
}

void UserInfo::monEquip(int charIndex, int equipIndex, int monIndex, CustomDelegate del) {
    Char* c = hero(charIndex, equipIndex, "monEquip");
    auto mon = c ? monsterAt(monIndex, "monEquip") : nullptr;
    if (!mon) return;
    // A missing stat or cost is kept apart from zero: it is logged as a content error instead of
    // being shown to the player as too little command.
    const auto spirit = CellNumber::toInt(c->getEndStatDic().get("end_spirit").value_or(""));
    const auto cost = CellNumber::toInt(cell("follower", "idataindex", std::to_string(mon->dataindex), "icommandcost"));
    if (!spirit || !cost) {
        ELOG_ERROR("content error: follower {} cannot be weighed against hero {}: no \"end_spirit\" or \"icommandcost\"",
                   mon->dataindex, c->charIndex);
        return;
    }
    // Only this follower's cost is weighed: with a spirit of 30 a cost of 40 is refused before
    // anything is sent, while a cost of 30 passes.
    if (*spirit < *cost) {
        showOk("통솔력이 충분하지 않아 착용할 수 없습니다.");
        return;
    }
    const std::string key = mon->M_key().value_or("");
    // Follower requests identify the hero by its own charIndex less one, whereas item requests
    // send the position in charList.
    ServerLink::request(requestpath::kFollowerEquip + key, ServerLink::Method::PUT,
                        {{"h_idx", std::to_string(c->charIndex - 1)}, {"eq_idx", std::to_string(equipIndex)}});
    mon->useCharIndex = charIndex + 1;
    c->FollwerIndex_Key()[static_cast<size_t>(equipIndex)] = key;
    playEquipSound();
    // The delegate runs only after the change is made; the refusals above return without calling
    // it.
    if (del) del();
}

void UserInfo::monEquipOff(int charIndex, int equipIndex, int monIndex, CustomDelegate del) {
    Char* c = hero(charIndex, equipIndex, "monEquipOff");
    auto mon = c ? monsterAt(monIndex, "monEquipOff") : nullptr;
    if (!mon) return;
    ServerLink::request(requestpath::kFollowerEquipOff + mon->M_key().value_or(""), ServerLink::Method::PUT,
                        {{"h_idx", std::to_string(c->charIndex - 1)}, {"eq_idx", std::to_string(equipIndex)}});
    mon->useCharIndex = 0;
    c->FollwerIndex_Key()[static_cast<size_t>(equipIndex)] = "";
    playEquipSound();
    if (del) del();
}

void UserInfo::buyItemInv(CustomDelegate del) { buySlots(true, std::move(del)); }
void UserInfo::buymonInv(CustomDelegate del) { buySlots(false, std::move(del)); }

// Tests run from the slot limit through the price to the balance, and nothing is sent until all
// three pass. The flag chooses the list, limit, price column and request path together.
void UserInfo::buySlots(bool items, CustomDelegate del) {
    const size_t slots = items ? hasItem.size() : hasMonster.size();
    if (slots >= (items ? kMaxItemSlots : kMaxMonsterSlots)) {
        showOk("더 이상 확장할수 없습니다");
        return;
    }
    const char* column = items ? "iequipmentinvencost" : "ifollowerinvencost";
    const auto price = CellNumber::toInt(
        AutoXmlParser::Instance ? AutoXmlParser::Instance->getXmlAttributeIndexItem("default", column, 0) : "");
    // Without this stop, an unreadable price would have no value to compare or charge.
    if (!price) {
        ELOG_ERROR("content error: sheet \"default\" has no number in \"{}\" of row 0; nothing is bought", column);
        return;
    }
    if (resources[static_cast<size_t>(ResourcesName::diamond)] < *price) {
        showOk("다이아가 부족합니다");
        return;
    }
    const char* path = items ? requestpath::kBuyItemSlots : requestpath::kBuyFollowerSlots;
    const std::string reply = ServerLink::request(path, ServerLink::Method::PUT);
    // Any reply other than "1" ends the purchase quietly: no slots, no charge and no delegate.
    if (reply != "1") return;
    // Growing the list adds null entries, which are the empty slots firstFreeSlot looks for.
    if (items) hasItem.resize(hasItem.size() + kSlotsPerPurchase);
    else hasMonster.resize(hasMonster.size() + kSlotsPerPurchase);
    resources[static_cast<size_t>(ResourcesName::diamond)] -= *price;
    ELOG_INFO("buy inv");
    if (del) del();
}

// Puts a rewarded item or follower into the first free slot and records where it went. The device
// record is required because the map from key to slot lives there.
void UserInfo::missionRewardAdd(const std::string& itemIndex, const std::string& Itemkey) {
    auto record = UserData::getUserSaveData();
    const auto dataindex = CellNumber::toInt(itemIndex);
    if (!record || !dataindex) {
        ELOG_ERROR("missionRewardAdd: {} {}: {}", itemIndex, Itemkey, record ? "not a data index" : "no device record");
        return;
    }
    // The first four digits choose the kind: "9905" is a follower and goes to hasMonster,
    // everything else goes to hasItem.
    const bool follower = itemIndex.rfind("9905", 0) == 0;
    auto& slotMap = follower ? record->invenMonIndexDic : record->invenItemIndexDic;
    // A key may hold one slot only; a repeated reward would otherwise leave a second object that
    // the map no longer points at.
    if (auto found = slotMap.find(Itemkey); found != slotMap.end()) {
        ELOG_ERROR("missionRewardAdd: key {} already holds slot {}; no second record is added", Itemkey, found->second);
        return;
    }
    const int slot = follower ? firstFreeSlot(hasMonster) : firstFreeSlot(hasItem);
    if (slot < 0) {
        ELOG_INFO("inventory Max");
        return;
    }
    if (follower) {
        auto mon = std::make_shared<Monster>(*dataindex, Itemkey, 0.0f, 0);
        mon->maxEvolutionCount = CellNumber::toInt(cell("follower", "idataindex", itemIndex, "imax")).value_or(0);
        hasMonster[static_cast<size_t>(slot)] = mon;
    } else {
        auto item = std::make_shared<Item>(*dataindex, Itemkey, 0.0f, 0);
        const std::string family = itemIndex.substr(0, 4);
        // For items, "9902" reads from arms and "9903" from armor; any other family counts as an
        // accessory, for which no maximum is looked up.
        const char* sheet = family == "9902" ? "arms" : family == "9903" ? "armor" : "accessary";
        if (std::string_view(sheet) != "accessary") {
            std::string imax = cell(sheet, "iitemdataindex", itemIndex, "imax");
            // Spaces are removed before the number is read, so a cell of "1 0" counts as 10.
            imax.erase(std::remove(imax.begin(), imax.end(), ' '), imax.end());
            item->maxEvolutionCount = CellNumber::toInt(imax).value_or(0);
        }
        hasItem[static_cast<size_t>(slot)] = item;
    }
    // Written once the object is in its slot and saved straight away, so the key still leads to
    // the same slot after a restart.
    slotMap[Itemkey] = slot;
    UserData::LoginDataSave();
}

// Compares follower keys, not slots, across the follower lists of all mines, skipping null mines.
bool UserInfo::isMonMiner(const std::string& mon_Key) const {
    for (const auto& mine : mineList)
        if (mine && std::find(mine->equipFollowerList.begin(), mine->equipFollowerList.end(), mon_Key) != mine->equipFollowerList.end())
            return true;
    return false;
}

// Climbs from league 1 and stops at the first minimum the fame does not reach, so the sheet's
// minimums must rise. With minimums of 0, 100 and 300, a fame of 250 gives league 2. A fame below
// the first minimum still gives 1.
int UserInfo::getMyLeague() const {
    int league = 1;
    for (int p = 1; p <= 5; ++p) {
        const auto min = CellNumber::toInt(cell("plunder", "ileague", std::to_string(p), "ifamemin"));
        if (!min) {
            ELOG_ERROR("content error: sheet \"plunder\" has no \"ifamemin\" for league {}", p);
            break;
        }
        if (fameRatings < *min) break;
        league = p;
    }
    return league;
}

// Reuses the const version; casting const away is allowed because this object is not const here.
Char* UserInfo::formationHero(int entry) {
    return const_cast<Char*>(static_cast<const UserInfo&>(*this).formationHero(entry));
}

// Entries count from 1, so 3 means charList[2]; 0 or less is an empty place and gives null, as
// does an entry past the end.
const Char* UserInfo::formationHero(int entry) const {
    if (entry <= 0 || static_cast<size_t>(entry) > charList.size()) return nullptr;
    return &charList[static_cast<size_t>(entry - 1)];
}

bool UserInfo::isStageClear(const std::string& stageIndex) const {
    bool clear = false;
    for (const auto& realm : morvaneData) {
        if (!realm) continue;
        for (const auto& territory : realm->dominionList) {
            if (!territory) continue;
            // Within a territory the first match counts, and the mission stages are used only if
            // the morvane stages hold none.
            const Stage* found = nullptr;
            for (const auto& s : territory->morvaneStageList)
                if (s && s->stageIndex == stageIndex && !found) found = s.get();
            for (const auto& s : territory->missionStageList)
                if (s && s->stageIndex == stageIndex && !found) found = s.get();
            if (found) {
                clear = found->stageClearCount > 0;
                // This leaves only the current realm's territories. The search goes on with the
                // next realm, so if several hold the same index the last one decides: cleared in
                // the first but not in the second gives false.
                break;
            }
        }
    }
    return clear;
}

}  // namespace shell
