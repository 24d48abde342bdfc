/*
 * Loads the player's state from the server and copies the replies into UserData. Most loaders hand
 * a path and a body function to load, which sends the request, lets the body parse and store the
 * reply, and turns an exception from the body into a log line and the failure callback. The bodies
 * share UserData::userInfo and the device record userSaveData, and they build on each other: the
 * user record sizes the inventories, and the hero list must be in place before followers are
 * matched to their wearers. GameLoader::all runs the steps in an order that meets these needs.
 */
#include "shell/GameLoader.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "shell/AutoXmlParser.h"
#include "shell/Dominion.h"
#include "shell/Item.h"
#include "shell/JsonParser.h"
#include "shell/Login_Mgr.h"
#include "shell/Mission.h"
#include "shell/Monster.h"
#include "shell/MorVane.h"
#include "shell/RequestPaths.h"
#include "shell/ServerLink.h"
#include "shell/Stage.h"
#include "shell/TributeStage.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"

#include <stdexcept>

namespace shell {

namespace {

using engine::Json;

// A reply that cannot be used; `what` names the key or cell.
struct Unusable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Returns a reference into o, so o has to outlive the result. A key that holds null counts as
// present; readers that allow null test for it themselves.
const Json& at(const Json& o, const char* key) {
    if (!o.is_object() || !o.contains(key)) throw Unusable(std::string("missing key \"") + key + "\"");
    return o[key];
}

// Only a JSON integer passes. A quoted "5" or a null throws, and load then reports the whole reply
// as failed.
int64_t integer(const Json& o, const char* key) {
    const Json& v = at(o, key);
    if (!v.is_number_integer()) throw Unusable(std::string("\"") + key + "\" is not an integer");
    return v.get<int64_t>();
}

int int32(const Json& o, const char* key) { return static_cast<int>(integer(o, key)); }

std::string text(const Json& o, const char* key) {
    const Json& v = at(o, key);
    if (!v.is_string()) throw Unusable(std::string("\"") + key + "\" is not a text");
    return v.get<std::string>();
}

// A value read through its text form (a text as it is, a number as written).
std::string textForm(const Json& o, const char* key) { return JsonParser::textOf(at(o, key)); }

// Accepts a number or a text, provided stof consumes every character: "1.5" passes with used at 3,
// while "1.5x" also stops at 3, short of its 4 characters, and is refused.
float decimal(const Json& o, const char* key) {
    std::string t = textForm(o, key);
    try {
        size_t used = 0;
        float f = std::stof(t, &used);
        if (used == t.size()) return f;
    } catch (const std::exception&) {
    }
    // Reached both for leftover characters and for the errors stof throws on unreadable or
    // out-of-range text, so callers see a single kind of error.
    throw Unusable(std::string("\"") + key + "\" is not a decimal number");
}

const Json& array(const Json& o, const char* key) {
    const Json& v = at(o, key);
    if (!v.is_array()) throw Unusable(std::string("\"") + key + "\" is not an array");
    return v;
}

// An array of integers, or null.
std::vector<int64_t> intsOrNull(const Json& o, const char* key) {
    const Json& v = at(o, key);
    std::vector<int64_t> out;
    // Null stands for an empty list, but a missing key has already thrown in at.
    if (v.is_null()) return out;
    if (!v.is_array()) throw Unusable(std::string("\"") + key + "\" is not an array");
    for (const Json& e : v) {
        if (!e.is_number_integer()) throw Unusable(std::string("\"") + key + "\" holds a value that is not an integer");
        out.push_back(e.get<int64_t>());
    }
    return out;
}

// Reads one table cell as an integer. A cell that does not parse throws with its sheet, column and
// row, so a table fault fails the load just as a bad reply does.
int sheetInt(std::string_view sheet, std::string_view column, int row) {
    const std::string& cell = AutoXmlParser::Instance ? AutoXmlParser::Instance->getXmlAttributeIndexItem(sheet, column, row)
                                                      : std::string();
    const std::optional<int> value = engine::text::parseInt(cell);
    if (!value)
        throw Unusable("sheet \"" + std::string(sheet) + "\" column \"" + std::string(column) + "\" row " +
                       std::to_string(row) + " is not a number");
    return *value;
}

// Gives -1 when there is no table store. Callers pass the row straight on to a cell lookup without
// testing it.
int findRow(std::string_view sheet, std::string_view column, const std::string& value) {
    return AutoXmlParser::Instance ? AutoXmlParser::Instance->sheetAttributeFind(sheet, column, value) : -1;
}

using Body = void (*)(const std::string& reply);

// Sends the request, runs the copy and calls exactly one callback.
void load(const char* what, const std::string& path, Body body, const CustomDelegate& successDel,
          const CustomDelegate& failDel) {
    std::string reply = ServerLink::request(path, ServerLink::Method::GET);
    try {
        // An empty reply is refused before any body runs, so it takes the same failure path as a
        // malformed one.
        if (reply.empty()) throw Unusable("the reply is empty");
        body(reply);
    } catch (const std::exception& e) {
        ELOG_ERROR("{} load failed: {}", what, e.what());
        failDel();
        return;
    }
    // Kept outside the try: an exception thrown by the success callback must not be taken for a
    // failed load and trigger failDel as well. This matters in GameLoader::all, where the success
    // callback runs all the later steps.
    successDel();
}

// The bodies dereference this without a check, so UserData::userInfo has to exist before a load
// starts.
std::shared_ptr<UserInfo> info() { return UserData::userInfo; }

// jsonReader returns null for a JSON null instead of throwing; the check here makes that a failure
// too.
Json object(const std::string& reply) {
    Json o = JsonParser::jsonReader(reply);
    if (!o.is_object()) throw Unusable("the reply is not an object");
    return o;
}

// Adds to the end of the list and keeps the entries already there. The integers are stored in
// decimal text form.
void appendDecimal(std::vector<std::string>& list, const Json& o, const char* key) {
    for (int64_t v : intsOrNull(o, key)) list.push_back(std::to_string(v));
}

// Each key listed is required, and a missing one throws. Some server keys differ from the resource
// they fill: "honor" goes to famePoind and "potion" to staminaPosition.
void copyResources(UserInfo& u, const Json& o) {
    static const std::pair<const char*, ResourcesName> kResources[] = {
        {"gold", ResourcesName::gold},         {"honor", ResourcesName::famePoind},
        {"diamond", ResourcesName::diamond},   {"statePoint", ResourcesName::stPoint},
        {"skillPoint", ResourcesName::skPoint}, {"plunderTicket", ResourcesName::plunderTicket},
        {"buildPoint", ResourcesName::buildPoint}, {"potion", ResourcesName::staminaPosition}};
    for (auto& [key, res] : kResources) u.resourcesSet(res, int32(o, key));
}

// Copies the three position lists. Entries beyond the size of the target array are ignored; for
// the first two lists, a short reply leaves the remaining targets as they were.
void copyFormation(UserInfo& u, const Json& o) {
    const Json& pos = array(o, "battlePosition");
    for (size_t i = 0; i < pos.size() && i < u.battlePosition.size(); ++i) {
        if (!pos[i].is_number_integer()) throw Unusable("\"battlePosition\" holds a value that is not an integer");
        // Positions are stored one higher than sent, so -1 becomes 0 and 2 becomes 3.
        u.battlePosition[i] = pos[i].get<int>() + 1;
    }
    const Json& lv = array(o, "battlePositionLevel");
    for (size_t i = 0; i < lv.size() && i < u.battlePositionLevel.size(); ++i) {
        if (!lv[i].is_number_integer()) throw Unusable("\"battlePositionLevel\" holds a value that is not an integer");
        // Levels shift the other way: a sent 1 is stored as 0.
        u.battlePositionLevel[i] = lv[i].get<int>() - 1;
    }
    const Json& def = array(o, "defencePosision");
    u.defensePosition.assign(96, "-1");  // a short list leaves the rest empty, never unset
    for (size_t i = 0; i < def.size() && i < u.defensePosition.size(); ++i) {
        if (!def[i].is_number_integer()) throw Unusable("\"defencePosision\" holds a value that is not an integer");
        u.defensePosition[i] = std::to_string(def[i].get<int64_t>());
    }
}

// Capacity is the table's base size plus kSlotsPerPurchase for each purchase made. Followers and
// items are later stored by slot number, and a slot outside these sizes is dropped, so this has to
// run before those loads.
void makeInventories(UserInfo& u, const Json& o) {
    int itemSlots = sheetInt("default", "iequipmentinven", 0) + UserInfo::kSlotsPerPurchase * int32(o, "itemInvBuyCount");
    int monSlots = sheetInt("default", "ifollowerinven", 0) + UserInfo::kSlotsPerPurchase * int32(o, "followerInvBuyCount");
    // A negative total is raised to 0, because the cast to size_t would otherwise turn it into a
    // huge size. Every slot starts as null.
    u.hasItem.assign(static_cast<size_t>(std::max(itemSlots, 0)), nullptr);
    u.hasMonster.assign(static_cast<size_t>(std::max(monSlots, 0)), nullptr);
}

// Writes straight into the shared record while reading, so when a key is unusable the fields
// before it have already changed.
void userBody(const std::string& reply) {
    Json o = object(reply);
    UserInfo& u = *info();
    u.player_name = text(o, "nickname");
    // The level is turned into text because findRow searches the table by text; the matching row's
    // idataindex becomes the territory index that homeScene later looks up.
    std::string level = std::to_string(integer(o, "territoryLevel"));
    u.myTerritoryIndex = AutoXmlParser::Instance ? AutoXmlParser::Instance->getXmlAttributeIndexItem(
                                                       "territory", "idataindex", findRow("territory", "ilevel", level))
                                                 : std::string();
    copyResources(u, o);
    const Json& review = at(o, "isReview");
    if (!review.is_boolean()) throw Unusable("\"isReview\" is not a boolean");
    u.isReview = review.get<bool>();
    u.castleGateHp = int32(o, "castleGateHp");
    u.leadCharIndex = int32(o, "selectedHero");
    u.accumulatedAmount = int32(o, "accumulatedAmount");
    copyFormation(u, o);
    u.fameRatings = int32(o, "fameRatings");
    u.mineLevel = int32(o, "mineLevel");
    u.fieldLevel = int32(o, "fieldLevel");
    u.rampartLevel = int32(o, "rampartLevel");
    u.castleGateLevel = int32(o, "castleGateLevel");
    u.plunderCount = int32(o, "plunderCount");
    // A null time keeps the value already held, while a missing key still fails the load.
    if (!at(o, "territoryUpgradeTime").is_null()) u.territoryUpgradeTime = integer(o, "territoryUpgradeTime");
    appendDecimal(u.tutorialListInfo, o, "tutorialInfos");
    appendDecimal(u.achievementRewardsHistory, o, "achievementRewardsHistory");
    appendDecimal(u.limitedItemHistory, o, "limitedItemHistory");
    appendDecimal(u.presentGachaHistory, o, "presentGachaHistory");
    appendDecimal(u.medalListInfo, o, "obtainMedal");
    makeInventories(u, o);
    // followerBody and itemBody both refuse to work without a device record, so it is dealt with
    // here, ahead of those steps.
    if (UserData::userSaveData)
        UserData::userSaveData->invenRest();
    else
        // The key the login got is the server's user record's key.
        UserData::LoginDateInit(Login_Mgr::_Instance()->Key(), "id", Login_Mgr::_Instance()->LoginType(), "dummy");
}

// Copies at most N texts. A null or a short list leaves the remaining elements untouched, unlike
// copyInts, which zeroes them.
template <size_t N>
void copyKeys(std::array<std::string, N>& keys, const Json& o, const char* key) {
    const Json& v = at(o, key);
    if (v.is_null()) return;
    if (!v.is_array()) throw Unusable(std::string("\"") + key + "\" is not an array");
    for (size_t j = 0; j < v.size() && j < N; ++j) {
        if (!v[j].is_string()) throw Unusable(std::string("\"") + key + "\" holds a value that is not a text");
        keys[j] = v[j].get<std::string>();
    }
}

template <size_t N>
void copyInts(std::array<int, N>& dst, const Json& o, const char* key) {
    // Null has to be caught here: intsOrNull would turn it into an empty list, and the array would
    // then be zeroed instead of kept.
    if (at(o, key).is_null()) return;
    auto values = intsOrNull(o, key);
    // Clearing first means a short list leaves zeros behind it: with N at 4, the values 7 and 8
    // give 7, 8, 0, 0.
    dst = {};
    for (size_t j = 0; j < values.size() && j < N; ++j) dst[j] = static_cast<int>(values[j]);
}

// Uses AutoXmlParser::Instance without a check; heroBody makes sure it exists before calling.
Char hero(const Json& o) {
    Char c;
    // Hero numbers are one higher than the server's index, which leaves 0 free to mean "no hero"
    // in wearer.
    c.charIndex = int32(o, "index") + 1;
    c.level = int32(o, "level");
    c.exp = int32(o, "exp");
    c.actionPoint = int32(o, "actingPower");
    // The maximum takes two lookups: the hero's row in abilitybasestate names a sheet, and in that
    // sheet the row for the current level holds iactingpower. A server index of 2 gives charIndex
    // 3 and so row 2 here.
    const std::string& sheet = AutoXmlParser::Instance->getXmlAttributeIndexItem("abilitybasestate", "isheetname", c.charIndex - 1);
    c.maxActionPoint = sheetInt(sheet, "iactingpower", findRow(sheet, "ilevel", std::to_string(c.level)));
    const Json& charge = at(o, "actingPowerChargeTime");
    if (!charge.is_null()) {
        // The charge time may arrive as a number or as a quoted number; going through the text
        // form accepts both. Null leaves nextAPTime at its default.
        std::string t = JsonParser::textOf(charge);
        const std::optional<int64_t> v = engine::text::parseInt64(t);
        if (!v) throw Unusable("\"actingPowerChargeTime\" is not an integer");
        c.nextAPTime = *v;
    }
    copyInts(c.skillSet, o, "equipSkill");
    copyKeys(c.itemEquip, o, "equipItemInfo");
    copyKeys(c.follwerIndex, o, "equipFollowerInfo");
    copyInts(c.addStat, o, "addedStat");
    for (int64_t s : intsOrNull(o, "retentionSkillList")) c.hasSkillDic.push_back(static_cast<int>(s));
    return c;
}

void heroBody(const std::string& reply) {
    if (!AutoXmlParser::Instance) throw Unusable("the table store is not ready");
    auto list = JsonParser::jsonArrayReader(reply);
    // Heroes are gathered in a local list and moved in at the end, so an unusable entry leaves the
    // previous charList whole.
    std::vector<Char> heroes;
    for (const Json& o : list) heroes.push_back(hero(o));
    info()->charList = std::move(heroes);
}

// Shared by Monster and Item. The maximum may come under either of two keys;
// "wholeStrengthenCount" wins when present, and otherwise "maxStrengthenCount" is required.
template <class R>
void strengthening(R& r, const Json& o) {
    r.maxEvolutionCount = o.contains("wholeStrengthenCount") ? int32(o, "wholeStrengthenCount") : int32(o, "maxStrengthenCount");
    r.evolutionCount = int32(o, "strengthenCount");
}

// The wearer number, unworn when the named hero does not list the key.
int wearer(const Json& o, const std::string& key) {
    // The index is shifted to match Char::charIndex, so a server value of -1 becomes 0, meaning
    // unworn, and returns at once. With a value of 1 the number is 2, and hero 2 must list the key
    // among its followers or the result is 0.
    int number = int32(o, "useHeroIndex") + 1;
    if (number <= 0) return number;
    for (const Char& c : info()->charList) {
        if (c.charIndex != number) continue;
        for (const std::string& k : c.follwerIndex)
            if (k == key) return number;
        return 0;
    }
    // No loaded hero has this number, so there is nothing to check against and the server's claim
    // stands.
    return number;
}

// Needs the user record for the size of hasMonster, the hero list for wearer, and the device
// record for slot numbers.
void followerBody(const std::string& reply) {
    auto list = JsonParser::jsonArrayReader(reply);
    auto& save = UserData::userSaveData;
    if (!save) throw Unusable("there is no device record");
    UserInfo& u = *info();
    for (const Json& o : list) {
        int index = int32(o, "index");
        std::string key = textForm(o, "f_key");
        float rate = decimal(o, "rateOfIncrease");
        int use = wearer(o, key);
        ELOG_INFO("UserData 1126 index:{} f_Key:{} rateOfIncrease:{} useHeroIndex:{}", index, key, rate, use);
        auto mon = std::make_shared<Monster>(index, key, rate, use);
        strengthening(*mon, o);
        ELOG_INFO("UserData 1139 tempMon.M_key:{}", key);
        // The device record decides which slot the key takes, not the order of the reply.
        int slot = save->setMonInven(key);
        ELOG_INFO("UserData 1141 monInvenIdx:{} hasMonster Count:{}", slot, u.hasMonster.size());
        // A negative slot or one past the inventory is skipped, and that follower is not stored in
        // hasMonster.
        if (slot >= 0 && static_cast<size_t>(slot) < u.hasMonster.size()) u.hasMonster[static_cast<size_t>(slot)] = mon;
    }
    // Sorting waits until every follower has its slot.
    save->sortInvenMon(invenSortMonType::Class);
}

void itemBody(const std::string& reply) {
    auto list = JsonParser::jsonArrayReader(reply);
    auto& save = UserData::userSaveData;
    if (!save) throw Unusable("there is no device record");
    UserInfo& u = *info();
    // Reads no more entries than the inventory has slots; the rest of the reply is ignored.
    for (size_t n = 0; n < list.size() && n < u.hasItem.size(); ++n) {
        const Json& o = list[n];
        std::string key = textForm(o, "i_key");
        // The wearer number gets the same shift by one as for followers, but it is not checked
        // against the hero's equipment.
        auto item = std::make_shared<Item>(int32(o, "index"), key, decimal(o, "rateOfIncrease"), int32(o, "useHeroIndex") + 1);
        strengthening(*item, o);
        int slot = save->setItemInven(key);
        if (slot >= 0 && static_cast<size_t>(slot) < u.hasItem.size()) u.hasItem[static_cast<size_t>(slot)] = item;
    }
    save->sortInvenItem(invenSortItemType::Class);
}

// Stars from the clear time: 0 for none, then 3 at most "itime1", 2 at most "itime2", else 1.
int stars(const std::string& stageIndex, int clearTime) {
    // Has to come first, since 0 would otherwise pass the "itime1" test and earn 3 stars. With
    // limits of 60 and 90, a time of 60 gives 3, 61 gives 2 and 91 gives 1.
    if (clearTime == 0) return 0;
    int row = findRow("morvanestagesetup", "istageindex", stageIndex);
    if (clearTime <= sheetInt("morvanestagesetup", "itime1", row)) return 3;
    if (clearTime <= sheetInt("morvanestagesetup", "itime2", row)) return 2;
    return 1;
}

// Builds one dominion with its stages and missions. Stage indexes are kept as text, the form that
// stars uses to search the table.
std::shared_ptr<Dominion> dominion(const Json& d) {
    auto dom = std::make_shared<Dominion>();
    dom->dominionIndex = int32(d, "dominionIndex");
    dom->progressStage = int32(d, "morvaneProgressStage");
    for (const Json& s : array(d, "morvaneStageList")) {
        auto st = std::make_shared<Stage>();
        st->stageIndex = std::to_string(integer(s, "stageIndex"));
        st->stageClearCount = int32(s, "stageClearCount");
        st->stageClearTime = int32(s, "stageClearTime");
        st->stageClearStar = stars(st->stageIndex, st->stageClearTime);
        dom->morvaneStageList.push_back(st);
    }
    const Json& missions = at(d, "missionStageList");
    // The key must exist, but a null or any other value that is not an array simply leaves the
    // mission list empty.
    if (missions.is_array()) {
        for (const Json& m : missions) {
            auto mi = std::make_shared<Mission>();
            mi->stageIndex = std::to_string(integer(m, "missionIndex"));
            mi->stageClearCount = int32(m, "missionClearCount");
            mi->stageClearTime = int32(m, "missionClearTime");
            mi->missionClear = int32(m, "missionClear");
            dom->missionStageList.push_back(mi);
        }
    }
    return dom;
}

void morvaneBody(const std::string& reply) {
    auto list = JsonParser::jsonArrayReader(reply);
    // Filled locally and moved in only after the whole reply was read, so a failure keeps the old
    // realms.
    std::vector<std::shared_ptr<MorVane>> realms;
    for (const Json& r : list) {
        auto realm = std::make_shared<MorVane>();
        realm->morvaneIndex = int32(r, "morvaneIndex");
        for (const Json& d : array(r, "dominionList")) realm->dominionList.push_back(dominion(d));
        realms.push_back(realm);
        ELOG_INFO("UserData 1356 morvaneData Count={}", realms.size());
    }
    info()->morvaneData = std::move(realms);
}

void tributeBody(const std::string& reply) {
    auto list = JsonParser::jsonArrayReader(reply);
    std::vector<std::shared_ptr<TributeStage>> out;
    for (const Json& o : list) {
        auto t = std::make_shared<TributeStage>();
        t->tributeIndex = int32(o, "tributeIndex");
        t->tributeClearCount = int32(o, "tributeClearCount");
        t->tributeClearTime = int32(o, "tributeClearTime");
        t->tributeClearStar = int32(o, "tributeClearStar");
        const Json& last = at(o, "LastTakeTime");
        // Null leaves lastTakeTime at its default; any other value has to be a text.
        if (!last.is_null()) t->lastTakeTime = text(o, "LastTakeTime");
        out.push_back(t);
    }
    info()->tributes = std::move(out);
}

// For the requests that carry the user key in the path. Followers, realms and tributes use their
// path as it stands.
std::string userPath(const char* prefix) { return std::string(prefix) + ServerLink::kUserKey; }

}  // namespace

void GameLoader::userInfo(CustomDelegate s, CustomDelegate f) { load("user record", userPath(requestpath::kUserInfo), userBody, s, f); }
void GameLoader::heroes(CustomDelegate s, CustomDelegate f) { load("hero", userPath(requestpath::kHeroList), heroBody, s, f); }
void GameLoader::followers(CustomDelegate s, CustomDelegate f) { load("follower", requestpath::kFollowerList, followerBody, s, f); }
void GameLoader::items(CustomDelegate s, CustomDelegate f) { load("item", userPath(requestpath::kItemList), itemBody, s, f); }
void GameLoader::morvane(CustomDelegate s, CustomDelegate f) { load("realm", requestpath::kMorvaneLoad, morvaneBody, s, f); }
void GameLoader::tributes(CustomDelegate s, CustomDelegate f) { load("tribute", requestpath::kTributeLoad, tributeBody, s, f); }
// Does not pass through load, so the callbacks are handled by UserData.
void GameLoader::mines(CustomDelegate s, CustomDelegate f) { UserData::restClientApiMineLoad(s, f); }

// Runs the steps one after another and stops at the first that fails. Data stored by the earlier
// steps stays in place.
void GameLoader::all(CustomDelegate successDel, CustomDelegate failDel) {
    ELOG_INFO("UserData 1524 restclientApiAllInfoLoad");
    using Step = void (*)(CustomDelegate, CustomDelegate);
    // The order matters: userInfo sizes the inventories that followers and items fill, and heroes
    // supplies the list that wearer searches.
    static const Step kChain[] = {userInfo, heroes, followers, items, morvane, mines, tributes};
    // Each step starts the next from its success callback.
    std::function<void(size_t)> run = [&](size_t i) {
        // Past the last step, so the caller's success callback runs once, after everything has
        // loaded.
        if (i == std::size(kChain)) {
            successDel();
            return;
        }
        // The callback holds run by reference, and run is a local of all, so a step has to call
        // back before it returns, as load does. The steps therefore nest on the stack.
        kChain[i](CustomDelegate([&run, i] { run(i + 1); }), failDel);
    };
    run(0);
}

}  // namespace shell
