/*
 * Matches a request's method and path to a route and runs its rule as one change to the save
 * files. Exact paths are tried first through an index, then the routes whose path ends in a record
 * key. dispatch checks the form before it opens the change, runs the rule, writes the kinds the
 * route lists and closes the change; a caught error or a failed write takes the undo path instead.
 * The caller gets the rule's reply, or an empty string when no route fits, a form key is missing
 * or the change fails.
 */
#include "server/RouteTable.h"

#include "server/BasicRoutes.h"
#include "server/CombineRoutes.h"
#include "server/DefenceRoutes.h"
#include "server/DrawRoutes.h"
#include "server/EquipRoutes.h"
#include "server/HeroRoutes.h"
#include "server/MailRoutes.h"
#include "server/ResultRoutes.h"
#include "server/SetupRoutes.h"
#include "server/RecordKeys.h"
#include "server/ServerErrors.h"
#include "engine/Log.h"

#include <string_view>

namespace server {

using M = CLogicClients::HTTPMethod;

namespace {
// Built during static initialisation and copied into four literal paths, so the table must not be
// asked for by another file's static initialiser.
const std::string K = kFixedUserKey;
constexpr SaveKind User = SaveKind::User;
constexpr SaveKind Hero = SaveKind::Hero;
constexpr SaveKind Item = SaveKind::Item;
constexpr SaveKind Follower = SaveKind::Follower;

// Tried in this order; every path is different, so at most one runs.
std::vector<Route> literalTable() {
    // Each row holds number, method, path, required form keys, rule, and the kinds written after
    // the rule. Paths match exactly, trailing slash included. With an empty last list the
    // dispatcher writes nothing, so the rule has to save what it changes, as stageResult does
    // through rewriteAll.
    return {
        {1, M::GET, "user/info/" + K, {}, routes::userInfo, {}},
        {2, M::PUT, "user/info/nickname/", {"nickname"}, routes::nickname, {}},
        {3, M::GET, "user/mail/", {}, routes::mailList, {}},
        {4, M::POST, "user/charge/gold", {"goods", "price"}, routes::chargeGold, {}},
        {5, M::POST, "user/charge/honor", {"goods", "price"}, routes::chargeHonor, {}},
        {6, M::POST, "user/cheat/level", {"level"}, routes::cheatLevel, {Hero}},
        {7, M::POST, "user/charge/package", {"honor", "diamond", "gold"}, routes::chargePackage, {}},
        {8, M::POST, "user/mail/receive/", {"m_key"}, routes::mailReceive, {}},
        {9, M::POST, "user/tribute/mail/receive/", {"m_key"}, routes::mailReceive, {}},
        {10, M::POST, "user/achievement/reward/", {"index"}, routes::achievementReward, {}},
        {11, M::POST, "/member/reg", {}, routes::memberReg, {}},
        {12, M::PUT, "user/hero/represent/", {"h_idx"}, routes::representHero, {}},
        {13, M::PUT, "user/tutorial/update/", {"index"}, routes::tutorialUpdate, {}},
        {14, M::GET, "user/follower/list/load", {}, routes::followerReload, {}},
        {15, M::GET, "user/morvane/load", {}, routes::morvaneReload, {}},
        {16, M::GET, "user/tribute/load", {}, routes::tributeReload, {}},
        {17, M::PUT, "user/tribute/save", {}, routes::tributeSave, {}},
        {18, M::GET, "user/review/load", {}, routes::reviewLoad, {}},
        {19, M::PUT, "user/review/save", {}, routes::reviewSave, {}},
        {20, M::GET, "user/coupon/load", {}, routes::couponLoad, {}},
        {21, M::PUT, "user/coupon/save", {}, routes::couponSave, {}},
        {22, M::GET, "user/hero/" + K, {}, routes::heroReload, {}},
        {23, M::GET, "user/item/list/" + K, {}, routes::itemReload, {}},
        {24, M::POST, "user/follower/altar/gacha/" + K, {"a_type", "m_type"}, routes::followerGacha, {}},
        {25, M::POST, "user/follower/combine", {"f_keyA", "f_keyB"}, routes::followerStren, {}},
        {26, M::POST, "user/follower/strengthen", {"f_keyA", "f_keyB"}, routes::followerStren, {}},
        {27, M::POST, "user/item/smithy/gacha/", {"s_type", "m_type"}, routes::itemGacha, {}},
        {28, M::POST, "user/item/combine", {"i_keyA", "i_keyB"}, routes::itemStren, {}},
        {29, M::POST, "user/item/strengthen", {"i_keyA", "i_keyB"}, routes::itemStren, {}},
        {30, M::PUT, "user/morvane/stage/start/", {"k_idx", "d_idx", "s_idx"}, routes::stageSetup, {}},
        {31, M::PUT, "user/morvane/tribute/start/", {"s_idx"}, routes::tributeSetup, {}},
        {32, M::PUT, "user/morvane/stage/result/", {"k_idx", "d_idx", "s_idx", "c_time"}, routes::stageResult, {}},
        {33, M::PUT, "user/morvane/tribute/result/", {"s_idx", "c_time"}, routes::tributeResult, {}},
        {34, M::PUT, "user/morvane/mission/start/", {"k_idx", "m_idx", "s_idx"}, routes::missionSetup, {}},
        {35, M::PUT, "user/morvane/mission/result/", {"k_idx", "m_idx", "s_idx", "c_time"}, routes::missionResult, {}},
        {36, M::PUT, "user/buyInv/item/", {}, routes::buyItemInv, {}},
        {37, M::PUT, "user/buyInv/follower/", {}, routes::buyFollowerInv, {}},
        {38, M::PUT, "user/battle/pos/", {"pos1", "pos2", "pos3", "pos4", "pos5", "pos6", "pos7", "pos8", "pos9"},
         routes::battlePosition, {}},
        {39, M::PUT, "user/battle/pos/strengthen/", {"position"}, routes::positionStrengthen, {}},
        {40, M::POST, "user/hero/skill/", {"h_idx", "s_idx"}, routes::skillLearn, {}},
        {41, M::PUT, "user/hero/editHero/status/", {"h_seq", "st_str", "st_con", "st_cha", "st_int"}, routes::editHero, {}},
        {42, M::PUT, "user/hero/stat/initialize/", {"h_idx"}, routes::initHero, {}},
        {43, M::PUT, "user/hero/skill/equip/", {"h_idx", "eq_idx", "s_idx"}, routes::equipSkill, {Hero}},
        {44, M::PUT, "user/hero/skill/equipOff/", {"h_idx", "eq_idx"}, routes::equipSkillOff, {Hero}},
        {45, M::POST, "user/intro/selection/reward/", {"select"}, routes::selectionReward, {Follower}},
        {46, M::POST, "user/folower/save/", {}, routes::followerSave, {}},
    };
}

// Four segments, "user/KIND/ACTION/KEY", after every literal route.
std::vector<Route> keyedTable() {
    // The path here is only KIND/ACTION; the last segment of the request is handed to the rule as
    // the record key. Kinds are written in the order listed, so an equip saves Item or Follower
    // before Hero.
    return {
        {47, M::PUT, "item/equip", {"h_idx", "eq_idx"}, routes::itemEquip, {Item, Hero}},
        {48, M::PUT, "item/equipOff", {"h_idx", "eq_idx"}, routes::itemEquipOff, {Item, Hero}},
        {49, M::PUT, "follower/equip", {"h_idx", "eq_idx"}, routes::followerEquip, {Follower, Hero}},
        {50, M::PUT, "follower/equipOff", {"h_idx", "eq_idx"}, routes::followerEquipOff, {Follower, Hero}},
        {51, M::DELETE, "item/sellItem", {}, routes::sellItem, {}},
        {52, M::POST, "defence/deck", {"deck"}, routes::defenceDeck, {}},
        {53, M::POST, "defence/buyItem", {"i_idx", "deck"}, routes::defenceBuy, {}},
    };
}

// The path's four segments, or false when it has another number of them.
bool fourSegments(std::string_view path, std::string_view (&seg)[4]) {
    // "user/item/equip/item:Ab1" gives "user", "item", "equip" and "item:Ab1". A fifth segment is
    // refused at i == 3, a missing one on an earlier pass. Empty segments count, so
    // "user/hero/skill/" also has four, the last one empty. The views point into `path` and are
    // good only as long as its text lives.
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        size_t slash = path.find('/', start);
        if (i == 3) {
            if (slash != std::string_view::npos) return false;
            seg[i] = path.substr(start);
            return true;
        }
        if (slash == std::string_view::npos) return false;
        seg[i] = path.substr(start, slash - start);
        start = slash + 1;
    }
    return false;
}

void writeKind(CLogicClients& s, SaveKind k) {
    // There is no default case, so a kind added to SaveKind is not written until it gets a case
    // here.
    switch (k) {
        case SaveKind::User: s.writeUserInfo(); break;
        case SaveKind::Hero: s.rewriteHeroList(); break;
        case SaveKind::Item: s.rewriteItemList(); break;
        case SaveKind::Follower: s.rewriteFollowerList(); break;
    }
}
// A request that failed after it wrote: the files it replaced go back, and the records are read
// again from them, so memory holds what a restart would find. Pending battle gold is not in the
// files; it is put back as it was before the request.
void undoChange(CLogicClients& s, const std::vector<int>& pending) {
    // Without a write there is no file to put back, and memory is not reloaded either. A rule must
    // therefore throw before it changes any record, or else after it has written a file.
    if (!s.saves().changeWrote()) return s.saves().endChange();
    s.saves().undoChange();
    // The files must be back in place before this reads them.
    s.reloadStored();
    s.roundrate = pending;
}
}  // namespace

const RouteTable& RouteTable::instance() {
    static const RouteTable table;
    return table;
}

RouteTable::RouteTable() : RouteTable(literalTable(), keyedTable()) {}

RouteTable::RouteTable(std::vector<Route> literal, std::vector<Route> keyed)
    : literal_(std::move(literal)), keyed_(std::move(keyed)) {
    // Indexes are kept in table order, one list per path, since the same path may serve several
    // methods. literal_ is read here because the parameter has been moved from.
    for (size_t i = 0; i < literal_.size(); ++i) byPath_[literal_[i].path].push_back(i);
    reportRepeats();
}

void RouteTable::reportRepeats() const {
    // Each route is compared with the earlier ones in its own table. Of three equal routes, the
    // second and third are both reported against the first, which is the one find returns; the
    // break spares the third a second message.
    for (const auto* table : {&literal_, &keyed_})
        for (size_t i = 0; i < table->size(); ++i)
            for (size_t j = 0; j < i; ++j) {
                const Route& a = (*table)[j];
                const Route& b = (*table)[i];
                if (a.method != b.method || a.path != b.path) continue;
                ELOG_ERROR("routes {} and {} are both {} {}; route {} answers", a.number, b.number,
                           methodName(a.method), a.path, a.number);
                break;
            }
}

const Route* RouteTable::find(const std::string& path, CLogicClients::HTTPMethod method,
                              std::string& recordKey) const {
    // A known path with another method does not end the search; it may still fit a keyed route.
    // recordKey is set only when a keyed route matches, so a literal match leaves it as the caller
    // passed it.
    if (auto it = byPath_.find(path); it != byPath_.end())
        for (size_t i : it->second)
            if (literal_[i].method == method) return &literal_[i];
    std::string_view seg[4];
    if (!fourSegments(path, seg)) return nullptr;
    for (auto& r : keyed_) {
        std::string_view kindAction = r.path;
        size_t slash = kindAction.find('/');
        // For PUT "user/item/equip/item:Ab1" the row "item/equip" splits into "item" and "equip",
        // equal to segments 1 and 2, so route 47 is returned with "item:Ab1" as the key.
        if (r.method == method && kindAction.substr(0, slash) == seg[1] && kindAction.substr(slash + 1) == seg[2]) {
            recordKey = std::string(seg[3]);
            return &r;
        }
    }
    return nullptr;
}

std::string RouteTable::dispatch(CLogicClients& s, const std::string& path, CLogicClients::HTTPMethod method,
                                 const Form& form) const {
    std::string recordKey;
    const Route* route = find(path, method, recordKey);
    if (!route) return "";
    for (auto& key : route->formKeys)
        if (!form.has(key)) {
            ELOG_ERROR("{} {}: form key \"{}\" is missing; nothing changed", methodName(method), path, key);
            return "";
        }
    if (!route->rule) {
        ELOG_WARN("{} {}: route {} is not built yet", methodName(method), path, route->number);
        return "";
    }
    Request request{path, method, form, std::move(recordKey)};
    s.saves().beginChange();
    // Copied before the rule runs, since a battle result empties roundrate through payRounds.
    const std::vector<int> pending = s.roundrate;
    try {
        std::string reply = route->rule(s, request);
        for (SaveKind k : route->dispatcherWrites) writeKind(s, k);
        // Asked after the last write, so that a failure in the listed writes counts too. Success
        // returns from here; a failed write and the errors caught below go on to undoChange.
        if (!s.saves().changeFailed()) {
            s.saves().endChange();
            return reply;
        }
        ELOG_ERROR("{} {}: a save file could not be written; the change is undone", methodName(method), path);
    } catch (const RequestError& e) {
        ELOG_ERROR("{} {}: {}; nothing changed", methodName(method), path, e.what());
    } catch (const SheetError& e) {
        ELOG_ERROR("{} {}: {}; nothing changed", methodName(method), path, e.what());
    } catch (const FileFormatError& e) {
        ELOG_ERROR("{} {}: {}; nothing changed", methodName(method), path, e.what());
    }
    undoChange(s, pending);
    return "";
}

}  // namespace server
