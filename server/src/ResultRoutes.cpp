#include "server/ResultRoutes.h"

#include "server/BattleDrop.h"
#include "server/HeroGrowth.h"
#include "server/ServerErrors.h"
#include "server/ServerSheets.h"
#include "server/StageClearResult.h"
#include "server/TerritoryUnlock.h"
#include "shell/StageSelectMapUI.h"
#include "engine/Log.h"

#include <algorithm>

namespace server {

namespace {
// The reward columns of a set-up row, first-clear (suffix "1") or repeat ("2"); -1 means none.
struct Rewards {
    int skillPoint = -1;
    int exp = 0;
    int statPoint = -1;
    int honour = -1;
};

struct SetupRow {
    const char* sheet;
    const char* keyColumn;
    std::string key;
    int cell(const std::string& column) const { return ServerSheets::intWhere(sheet, keyColumn, key, column); }
};

Rewards readRewards(const SetupRow& row, const std::string& suffix) {
    Rewards r;
    r.skillPoint = row.cell("iskpoint" + suffix);
    r.exp = row.cell("ibattleexp" + suffix);
    r.statPoint = row.cell("istpoint" + suffix);
    r.honour = row.cell("ihonorreward" + suffix);
    return r;
}

// Stars of a clear time: 3 at most "itime1", 2 at most "itime2", else 1.
struct Times {
    int time1 = 0;
    int time2 = 0;
    int stars(int clearTime) const { return clearTime <= time1 ? 3 : clearTime <= time2 ? 2 : 1; }
};

Times readTimes(const SetupRow& row) {
    Times t{row.cell("itime1"), row.cell("itime2")};
    row.cell("itime3");  // read with the others, used nowhere
    return t;
}

// The pending round gold: the sum of the amounts of 1 or more; the list is emptied.
int payRounds(CLogicClients& s) {
    int gold = 0;
    for (int v : s.roundrate)
        if (v >= 1) gold += v;
    s.roundrate.clear();
    return gold;
}

// The reply, built before the level-ups and the currency additions; every owned hero gains the
// battle's experience right after its entry.
std::string reply(CLogicClients& s, int gold, const BattleDrop& drop, const Rewards& r, int medal) {
    StageClearResult result(gold, drop.key(), r.skillPoint, drop.dataIndex(), r.honour, medal, r.statPoint);
    for (auto& h : s.heroinfo) {
        result.herosExp.emplace_back(h.index, h.exp, r.exp);
        h.exp += r.exp;
    }
    return result.render();
}

void addPoints(CLogicClients& s, const Rewards& r, int gold) {
    if (r.skillPoint != -1) s.userinfo.skillPoint += r.skillPoint;
    if (r.statPoint != -1) s.userinfo.statePoint += r.statPoint;
    if (r.honour != -1) s.userinfo.honor += r.honour;
    if (gold >= 1) s.userinfo.gold += gold;
}

void rewriteAll(CLogicClients& s) {
    s.rewriteMorvneList();
    s.rewriteFollowerList();
    s.rewriteItemList();
    s.writeUserInfo();
}

// The drop, the pending gold, the reply, then the experience's level-ups, the points and every
// file: the order a story, tribute or raid result books in.
std::string payAndReply(CLogicClients& s, const BattleDrop& drop, const Rewards& rewards, int medal) {
    drop.book(s);
    int gold = payRounds(s);
    std::string out = reply(s, gold, drop, rewards, medal);
    HeroGrowth::checkHeroExp(s);
    addPoints(s, rewards, gold);
    rewriteAll(s);
    return out;
}

// Where a story stage's record sits: realm, territory and stage positions.
struct StagePlace {
    size_t realm = 0;
    size_t territory = 0;
    size_t stage = 0;
};

// The realm the map shows when it is the form's realm, else the record of the form's realm.
size_t realmOf(const CLogicClients& s, int realm) {
    int shown = shell::StageSelectMapUI::CurSelectMorvneIndex;
    if (shown >= 0 && static_cast<size_t>(shown) < s.morvaneinfo.size()) {
        ELOG_DEBUG("stage result: realm {} shown, {} named", s.morvaneinfo[static_cast<size_t>(shown)].morvaneIndex, realm);
        if (s.morvaneinfo[static_cast<size_t>(shown)].morvaneIndex == realm) return static_cast<size_t>(shown);
    }
    for (size_t i = 0; i < s.morvaneinfo.size(); ++i)
        if (s.morvaneinfo[i].morvaneIndex == realm) return i;
    throw RequestError("k_idx", "no realm record " + std::to_string(realm));
}

StagePlace placeOf(const CLogicClients& s, size_t realm, int territory, int stage) {
    auto& territories = s.morvaneinfo[realm].dominionList;
    for (size_t d = 0; d < territories.size(); ++d) {
        if (territories[d].dominionIndex != territory) continue;
        auto& stages = territories[d].morvaneStageList;
        for (size_t i = 0; i < stages.size(); ++i)
            if (stages[i].stageIndex == stage) return {realm, d, i};
    }
    throw RequestError("s_idx", "no stage " + std::to_string(stage) + " in territory " + std::to_string(territory));
}

// The clear time is kept when it is the best; the stars only rise.
void bookTime(int& bestTime, int& stars, int clearTime, int k) {
    if (bestTime == 0 || clearTime < bestTime) bestTime = clearTime;
    if (stars < k) stars = k;
}

// A raid stage has a set-up row but lies in no territory's stage range, so no player record holds
// it. Its result keeps no clear, time, stars or medal; every clear is paid with the first-clear
// columns, as its set-up pays first-clear round gold.
bool isRaidStage(int stage) {
    if (!ServerSheets::hasRow("morvanestagesetup", "istageindex", std::to_string(stage))) return false;
    const auto first = ServerSheets::column("territoryinfo", "istagemin");
    const auto last = ServerSheets::column("territoryinfo", "istagemax");
    for (size_t i = 0; i < first.size() && i < last.size(); ++i) {
        const int from = ServerSheets::intCell(first[i], "territoryinfo istagemin");
        const int to = ServerSheets::intCell(last[i], "territoryinfo istagemax");
        if (stage >= from && stage <= to) return false;
    }
    return true;
}

std::string raidResult(CLogicClients& s, int stage) {
    SetupRow row{"morvanestagesetup", "istageindex", std::to_string(stage)};
    Rewards rewards = readRewards(row, "1");
    BattleDrop drop = BattleDrop::roll(s, BattleDrop::read(row.sheet, row.keyColumn, row.key, "1"));
    ELOG_INFO("stage result: raid stage {} (no territory holds it); no clear is recorded", stage);
    return payAndReply(s, drop, rewards, -1);
}
}  // namespace

namespace routes {

std::string stageResult(CLogicClients& s, const Request& r) {
    s.objects.clear();
    int realm = r.form.integer("k_idx");
    int territory = r.form.integer("d_idx");
    int stage = r.form.integer("s_idx");
    int clearTime = r.form.integer("c_time");
    if (isRaidStage(stage)) return raidResult(s, stage);

    // Everything is read and rolled before the first change.
    StagePlace at = placeOf(s, realmOf(s, realm), territory, stage);
    int n = s.morvaneinfo[at.realm].dominionList[at.territory].morvaneStageList[at.stage].stageClearCount;
    SetupRow row{"morvanestagesetup", "istageindex", std::to_string(stage)};
    Times times = readTimes(row);
    int medalIndex = row.cell("imedalindex");
    std::string suffix = n <= 0 ? "1" : "2";
    Rewards rewards = readRewards(row, suffix);
    auto table = BattleDrop::read(row.sheet, row.keyColumn, row.key, suffix);
    auto joining = n <= 0 ? HeroGrowth::joining(s, stage) : std::vector<HeroGrowth::Joining>{};
    BattleDrop drop = BattleDrop::roll(s, table);

    // The unlock is the only step that can still fail, and it fails before it changes anything.
    // A new realm reloads the list, so the stage is found again afterwards.
    TerritoryUnlock::check(s, territory, stage, at.realm);
    at = placeOf(s, at.realm, territory, stage);
    auto& d = s.morvaneinfo[at.realm].dominionList[at.territory];
    auto& record = d.morvaneStageList[at.stage];
    record.stageClearCount = n <= 0 ? 1 : n + 1;
    if (n <= 0) HeroGrowth::join(s, std::move(joining));
    d.morvaneProgressStage = std::max(d.morvaneProgressStage, static_cast<int>(at.stage) + 2);

    int k = times.stars(clearTime);
    int medal = -1;
    if (record.stageStar < k && k == 3) {
        s.userinfo.obtainMedal.push_back(medalIndex);
        medal = medalIndex;
    }
    bookTime(record.stageClearTime, record.stageStar, clearTime, k);
    return payAndReply(s, drop, rewards, medal);
}

std::string tributeResult(CLogicClients& s, const Request& r) {
    s.objects.clear();
    int tribute = r.form.integer("s_idx");
    int clearTime = r.form.integer("c_time");

    tributeStage* record = nullptr;
    for (auto& t : s.tributeInfo)
        if (t.tributeIndex == tribute) record = &t;
    if (!record) throw RequestError("s_idx", "no tribute record " + std::to_string(tribute));
    int n = record->tributeClearCount;
    SetupRow row{"tributestagesetup", "imissionindex", std::to_string(tribute)};
    Times times = readTimes(row);
    Rewards rewards = readRewards(row, n <= 0 ? "1" : "2");
    // A repeat clear always drops a grade-1 accessory.
    BattleDrop::Table table{{-1, -1, -1, 1}, {0, 0, 0, 1}};
    if (n <= 0) table = BattleDrop::read(row.sheet, row.keyColumn, row.key, "1");
    BattleDrop drop = BattleDrop::roll(s, table);

    if (n <= 0)
        ELOG_DEBUG("tribute result {}: first-clear rewards", tribute);
    else
        ELOG_DEBUG("tribute result {}: repeat rewards", tribute);
    record->tributeClearCount = n < 1 ? 1 : n + 1;
    // The time and stars below reach the file with the client's tribute save that follows.
    s.rewriteTributeList();
    bookTime(record->tributeClearTime, record->tributeClearStar, clearTime, times.stars(clearTime));
    return payAndReply(s, drop, rewards, -1);
}

std::string missionResult(CLogicClients& s, const Request& r) {
    s.objects.clear();
    int realm = r.form.integer("k_idx");
    int territory = r.form.integer("m_idx");
    int mission = r.form.integer("s_idx");
    int clearTime = r.form.integer("c_time");

    // Only the first realm is searched, as at the start.
    missionStage* record = nullptr;
    if (!s.morvaneinfo.empty() && s.morvaneinfo.front().morvaneIndex == realm)
        for (auto& d : s.morvaneinfo.front().dominionList)
            if (d.dominionIndex == territory)
                for (auto& m : d.missionStageList)
                    if (m.missionIndex == mission) record = &m;
    int n = record ? record->missionClearCount : -1;
    SetupRow row{"missionstagesetup", "imissionindex", std::to_string(mission)};
    int time1 = row.cell("itime1");
    int medalIndex = row.cell("imedalindex");
    std::string suffix = n <= 0 ? "1" : "2";
    Rewards rewards = readRewards(row, suffix);
    BattleDrop drop = BattleDrop::roll(s, BattleDrop::read(row.sheet, row.keyColumn, row.key, suffix));

    if (record) record->missionClearCount = n < 0 ? 1 : n + 1;
    int medal = -1;
    if (clearTime <= time1) {
        s.userinfo.obtainMedal.push_back(medalIndex);
        medal = medalIndex;
    }
    drop.book(s);
    int gold = payRounds(s);
    std::string out = reply(s, gold, drop, rewards, medal);
    addPoints(s, rewards, gold);
    HeroGrowth::checkHeroExp(s);
    rewriteAll(s);
    return out;
}

}  // namespace routes

}  // namespace server
