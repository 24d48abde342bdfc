/*
 * Answers requests for mail, purchases, achievement rewards, formation cells, learned skills and a
 * few stored texts. Rewards run in a fixed order: readGrant builds the record from the sheets,
 * book adds it to the player's lists and rewrites the file, and balance finds the figure a
 * resource goes to. The achievement route also updates the client's own copy in shell::UserData,
 * which is separate from the server's data in s. Input and sheets are read before the player's
 * figures change, so a lookup that throws leaves them alone.
 */
#include "server/MailRoutes.h"

#include "server/JsonWriter.h"
#include "server/RecordKeys.h"
#include "server/ServerErrors.h"
#include "server/ServerSheets.h"
#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/ResLabel.h"
#include "shell/TributeStage.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"
#include "engine/Log.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace server {

namespace {
// Reward type codes shared by mail ("receivetype") and achievement rewards ("irewardtype").
enum Reward { Weapon = 0, Armour = 1, Nothing = 2, Follower = 3, Diamond = 4, Gold = 5, Honour = 6, Plunder = 7, Potion = 8 };

// A granted item or follower, read from its sheet before anything changes.
struct Grant {
    // At most one of item and follower is set; both stay empty for rewards that are plain
    // resources.
    std::optional<DefinedUserItem> item;
    std::optional<DefinedUserfollow> follower;
    int imax = 0;
    const std::string& key() const {
        // The function returns a reference, so the empty key needs an object that outlives the
        // call.
        static const std::string none;
        return item ? item->i_key : follower ? follower->f_key : none;
    }
    bool any() const { return item || follower; }
};

Grant readGrant(const CLogicClients& s, int type, int index) {
    Grant g;
    // Types other than weapon, armour and follower read no sheet and give an empty grant, so
    // callers may pass resource types here too.
    if (type == Weapon || type == Armour) {
        const char* sheet = type == Weapon ? "arms" : "armor";
        int grade = ServerSheets::intWhere(sheet, "iitemdataindex", index, "iclass");
        g.imax = ServerSheets::intWhere(sheet, "iitemdataindex", index, "imax");
        g.item.emplace(RecordKeys::itemKey(s), index, 0.0f, grade, -1, 0, g.imax);
    } else if (type == Follower) {
        int grade = ServerSheets::intWhere("follower", "idataindex", index, "iclass");
        g.imax = ServerSheets::intWhere("follower", "idataindex", index, "imax");
        g.follower.emplace(RecordKeys::mailFollowerKey(s), s.userinfo.key, index, grade, -1, -1, 0, 0.0f, g.imax);
    }
    return g;
}

// Appends the record to its list and rewrites that list's file.
void book(CLogicClients& s, const Grant& g) {
    // An empty grant passes both tests and writes no file.
    if (g.item) {
        s.itemInfo.push_back(*g.item);
        s.rewriteItemList();
    }
    if (g.follower) {
        s.followinfo.push_back(*g.follower);
        s.rewriteFollowerList();
    }
}

// Returns the address of the figure inside s.userinfo, so that callers can add to it in place;
// null stands for types that aren't a counted resource.
int* balance(CLogicClients& s, int type) {
    switch (type) {
        case Diamond: return &s.userinfo.diamond;
        case Gold: return &s.userinfo.gold;
        case Honour: return &s.userinfo.honor;
        case Plunder: return &s.userinfo.plunderTicket;
        case Potion: return &s.userinfo.potion;
        default: return nullptr;
    }
}

std::string renderMail(const DefundedUserMail& m) {
    JsonWriter w;
    m.write(w);
    return w.take();
}

// The client's copy of an achievement's item or follower goes behind its last slot, and its key
// is registered with that slot, so the hero screens find it where it is.
void giveClient(const Grant& g, int index) {
    auto& info = shell::UserData::userInfo;
    if (!info) {
        ELOG_ERROR("achievement reward {}: no player state to add it to", g.key());
        return;
    }
    int slot = 0;
    if (g.item) {
        auto item = std::make_shared<shell::Item>(index, g.key(), 0.0f, 0);
        item->maxEvolutionCount = g.imax;
        info->hasItem.push_back(item);
        // The slot is taken after the append: with four items held before, the list has five and
        // the new one sits in slot 4.
        slot = static_cast<int>(info->hasItem.size()) - 1;
    } else {
        auto mon = std::make_shared<shell::Monster>(index, g.key(), 0.0f, 0);
        mon->maxEvolutionCount = g.imax;
        info->hasMonster.push_back(mon);
        slot = static_cast<int>(info->hasMonster.size()) - 1;
    }
    auto record = shell::UserData::userSaveData;
    // Without a save record the reward stays in the client's list, but no slot is registered.
    if (!record) return;
    (g.item ? record->invenItemIndexDic : record->invenMonIndexDic)[g.key()] = slot;
    shell::UserData::LoginDataSave();
}

// The client's figure an achievement's resource goes to; none for kinds it does not grant.
std::optional<shell::ResourcesName> achievementKind(int type) {
    if (type == Diamond) return shell::ResourcesName::diamond;
    if (type == Gold) return shell::ResourcesName::gold;
    if (type == Honour) return shell::ResourcesName::famePoind;
    return std::nullopt;
}

// An achievement's resource in the client's figure of the same kind.
void giveClientResource(int type, int amount) {
    auto kind = achievementKind(type);
    if (!kind) return;
    // The client's figure is read and set again with the amount added; without player state
    // nothing happens.
    if (auto& info = shell::UserData::userInfo) info->resourcesSet(*kind, info->resourcesGet(*kind) + amount);
}

std::string loadStored(CLogicClients& s, const char* name) {
    auto text = s.readStringFromFile(name);
    if (text) return *text;
    // The first load creates the file with an empty object and reads it back, so the reply is what
    // was really stored. If it still can't be read, the reply is an empty text.
    s.writeStringToFile("{}", name);
    return s.readStringFromFile(name).value_or("");
}

std::string saveForm(CLogicClients& s, const Request& r, const char* name) {
    JsonWriter w;
    w.beginObject();
    // Replaces the stored text with the form of this request. Values are written as strings, even
    // numbers: a form with a=1 is stored as {"a":"1"}.
    for (auto& [k, v] : r.form) w.key(k).value(v);
    w.endObject();
    s.writeStringToFile(w.text(), name);
    return "";
}

std::string charge(CLogicClients& s, const Request& r, int& into) {
    // Both numbers are read first, so a missing price can't leave the goods credited. The target
    // refers to a field of s.userinfo, so one writeUserInfo covers both changes: goods=500 and
    // price=20 add 500 to the target and take 20 diamonds.
    int goods = r.form.integer("goods");
    int price = r.form.integer("price");
    into += goods;
    s.userinfo.diamond -= price;
    s.writeUserInfo();
    return "";
}

// Indexed by hero number; skillLearn charges nothing for heroes beyond these three.
constexpr std::array<const char*, 3> kSkillTrees = {"heroskilltree", "violetskilltree", "eliskilltree"};
}  // namespace

namespace routes {

std::string mailList(CLogicClients& s, const Request&) {
    JsonWriter w;
    w.beginArray();
    for (auto& m : s.userinfo.wholeMailHistory) m.write(w);
    w.endArray();
    return w.take();
}

std::string mailReceive(CLogicClients& s, const Request& r) {
    const std::string& key = r.form.text("m_key");
    auto& mails = s.userinfo.wholeMailHistory;
    auto found = std::find_if(mails.begin(), mails.end(), [&](auto& m) { return m.m_key == key; });
    if (found == mails.end()) throw RequestError("m_key", "no mail \"" + key + "\"");
    // A copy, because the list that holds the original is replaced further down.
    DefundedUserMail mail = *found;
    // Read before the mail is removed: if the sheet lookup throws, the mail stays in the list and
    // can be claimed again.
    Grant g = readGrant(s, mail.receivetype, mail.reciveindex);

    // The screen reads the reward type from "type" and the new record's key from "key".
    DefundedUserMail answer = mail;
    answer.type = mail.receivetype;
    if (g.any()) answer.key = g.key();
    std::string reply = renderMail(answer);
    // The remaining mails are collected in a second list, so the original and the iterator into it
    // stay valid until the swap below. Comparing positions, not keys, drops exactly one mail even
    // if two share a key.
    std::vector<DefundedUserMail> kept;
    for (auto it = mails.begin(); it != mails.end(); ++it)
        if (it != found) kept.push_back(*it);
    book(s, g);
    // Null for items, followers and empty rewards, whose count is then not used.
    if (int* b = balance(s, mail.receivetype)) *b += mail.recivecount;
    mails = std::move(kept);
    s.writeUserInfo();
    return reply;
}

std::string chargeGold(CLogicClients& s, const Request& r) { return charge(s, r, s.userinfo.gold); }
std::string chargeHonor(CLogicClients& s, const Request& r) { return charge(s, r, s.userinfo.honor); }

std::string chargePackage(CLogicClients& s, const Request& r) {
    // The three amounts are read before the first is added, so an incomplete form credits nothing.
    // Unlike charge, this route takes no diamonds.
    int honour = r.form.integer("honor");
    int diamond = r.form.integer("diamond");
    int gold = r.form.integer("gold");
    s.userinfo.honor += honour;
    s.userinfo.diamond += diamond;
    s.userinfo.gold += gold;
    s.writeUserInfo();
    return "";
}

std::string cheatLevel(CLogicClients& s, const Request& r) {
    int level = r.form.integer("level");
    for (auto& h : s.heroinfo) h.level = level;
    return "";
}

std::string achievementReward(CLogicClients& s, const Request& r) {
    int index = r.form.integer("index");
    auto& history = s.userinfo.achievementRewardsHistory;
    // An achievement pays out once; a repeated request gets "0" and changes nothing.
    if (std::find(history.begin(), history.end(), index) != history.end()) return "0";
    // The same form value serves twice: as a number for the history and as text for the sheet
    // lookup.
    const std::string& row = r.form.text("index");
    auto cell = [&](const char* column) { return ServerSheets::intWhere("achievementreward", "achevementindex", row, column); };
    int type = cell("irewardtype");
    int dataIndex = cell("irewardindex");
    int type2 = cell("irewardtype2");
    int amount = cell("ireward");
    Grant g = readGrant(s, type, dataIndex);

    book(s, g);
    // A type of -1 means the reward is a resource named by the second type. achievementKind lets
    // through diamond, gold and honour only, and balance has a figure for each of these, so the
    // pointer is not null here.
    if (type == -1 && achievementKind(type2)) *balance(s, type2) += amount;
    // Noted in the same writeUserInfo as the resource, so the payment and its mark are handed over
    // together.
    history.push_back(index);
    s.writeUserInfo();
    // The client's copy follows only a stored grant; the dispatcher undoes one that was not.
    if (s.saves().changeFailed()) return "";
    if (g.any()) giveClient(g, dataIndex);
    if (type == -1) giveClientResource(type2, amount);
    shell::ResLabel::labelUpdate();
    return "1";
}

std::string representHero(CLogicClients& s, const Request& r) {
    s.userinfo.selectedHero = r.form.integer("h_idx");
    s.writeUserInfo();
    return "1";
}

std::string tributeSave(CLogicClients& s, const Request&) {
    auto& info = shell::UserData::userInfo;
    // The tributes come from the client's state, not from s, so without that state there is
    // nothing to write.
    if (!info) throw RequestError("", "no player state to save the tributes of");
    s.writeStringToFile(shell::TributeStage::listJson(info->tributes), savefile::Tribute);
    return "";
}

std::string reviewLoad(CLogicClients& s, const Request&) { return loadStored(s, savefile::Review); }
std::string reviewSave(CLogicClients& s, const Request& r) { return saveForm(s, r, savefile::Review); }
std::string couponLoad(CLogicClients& s, const Request&) { return loadStored(s, savefile::Coupon); }
std::string couponSave(CLogicClients& s, const Request& r) { return saveForm(s, r, savefile::Coupon); }

std::string positionStrengthen(CLogicClients& s, const Request& r) {
    int p = r.form.integer("position");
    auto& levels = s.userinfo.battlePositionLevel;
    auto& info = shell::UserData::userInfo;
    // The cell is used as an index into two lists, the server's and the client's, so it is checked
    // against the size of each, as well as against the limit of nine cells. The sign test comes
    // first because of the casts.
    if (p < 0 || static_cast<size_t>(p) >= levels.size() || p >= 9)
        throw RequestError("position", "no formation cell " + std::to_string(p));
    if (!info || static_cast<size_t>(p) >= info->battlePositionLevel.size())
        throw RequestError("position", "no player state for formation cell " + std::to_string(p));
    // Priced by the level the player sees, before the raise.
    int row = info->battlePositionLevel[static_cast<size_t>(p)] + 1;
    int gold = ServerSheets::intAt("battleposition", "igold", row);
    int honour = ServerSheets::intAt("battleposition", "ihonor", row);
    // Both prices are known by now, so a failed lookup can't raise a level without payment. Only
    // the server's list is raised here; the reply carries all its levels.
    levels[static_cast<size_t>(p)] += 1;
    s.userinfo.gold -= gold;
    s.userinfo.honor -= honour;
    s.writeUserInfo();
    JsonWriter w;
    w.value(levels);
    return w.take();
}

std::string skillLearn(CLogicClients& s, const Request& r) {
    int hero = r.form.integer("h_idx");
    int skill = r.form.integer("s_idx");
    DefinedUserHero* h = nullptr;
    for (auto& each : s.heroinfo)
        if (each.index == hero) h = &each;
    if (!h) throw RequestError("h_idx", "no hero " + std::to_string(hero));
    auto& known = h->retentionSkillList;
    // A skill already learned counts as success and is not charged a second time.
    if (std::find(known.begin(), known.end(), skill) != known.end()) return "1";
    int cost = 0;
    // The range check keeps the index inside the array; for any other hero the cost stays 0 and
    // the skill is still added.
    if (hero >= 0 && hero < static_cast<int>(kSkillTrees.size()))
        cost = ServerSheets::intWhere(kSkillTrees[static_cast<size_t>(hero)], "iskillindex", skill, "iskillpointconsume");
    s.userinfo.skillPoint -= cost;
    known.push_back(skill);
    s.rewriteHeroList();
    s.writeUserInfo();
    return "1";
}

}  // namespace routes

}  // namespace server
