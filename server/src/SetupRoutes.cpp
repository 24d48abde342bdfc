#include "server/SetupRoutes.h"

#include "server/JsonFields.h"
#include "server/RuleRandom.h"
#include "server/ServerErrors.h"
#include "server/ServerSheets.h"
#include "engine/Json.h"

#include <cstdint>
#include <functional>

namespace server {

namespace {
// One amount per round: a round whose set-up cell is 1 or more pays from "igoldrewardmin" up to
// but not including "igoldrewardmax" (exactly the minimum when both are equal), the first-clear
// columns while the stage was never cleared; a round the stage lacks is -1.
std::vector<int> roundGold(CLogicClients& s, const std::string& sheet, const std::string& keyColumn,
                           const std::string& key, int clears, int rounds, bool wideCells) {
    std::string suffix = clears <= 0 ? "1" : "2";
    int min = ServerSheets::intWhere(sheet, keyColumn, key, "igoldrewardmin" + suffix);
    int max = ServerSheets::intWhere(sheet, keyColumn, key, "igoldrewardmax" + suffix);
    std::vector<bool> present;
    for (int k = 1; k <= rounds; ++k) {
        std::string column = "icamproundsetup" + std::to_string(k);
        int64_t round = wideCells ? ServerSheets::int64Where(sheet, keyColumn, key, column)
                                  : ServerSheets::intWhere(sheet, keyColumn, key, column);
        present.push_back(round >= 1);
    }
    std::vector<int> amounts;
    for (bool p : present) amounts.push_back(!p ? -1 : max == min ? min : s.random().range(min, max));
    return amounts;
}

std::string booked(CLogicClients& s, const char* replyKey, const std::vector<int>& amounts) {
    s.roundrate.insert(s.roundrate.end(), amounts.begin(), amounts.end());
    return jsonf::render(engine::Json{{replyKey, amounts}});
}

// The clear count of what `count` finds in the first realm's territories of index `territory`,
// searched only when that realm is `realm`; -1 when nothing is found.
int firstRealmCount(const CLogicClients& s, int realm, int territory, const std::function<int(const dominion&)>& count) {
    int n = -1;
    if (s.morvaneinfo.empty() || s.morvaneinfo.front().morvaneIndex != realm) return n;
    for (auto& d : s.morvaneinfo.front().dominionList)
        if (d.dominionIndex == territory)
            if (int c = count(d); c != -1) n = c;
    return n;
}
}  // namespace

namespace routes {

std::string stageSetup(CLogicClients& s, const Request& r) {
    s.objects.clear();
    int realm = r.form.integer("k_idx");
    int territory = r.form.integer("d_idx");
    int stage = r.form.integer("s_idx");
    // Only the first realm is searched, so a later realm's stages always pay first-clear gold.
    int n = firstRealmCount(s, realm, territory, [&](const dominion& d) {
        int c = -1;
        for (auto& st : d.morvaneStageList)
            if (st.stageIndex == stage) c = st.stageClearCount;
        return c;
    });
    return booked(s, "stageRoundRate",
                  roundGold(s, "morvanestagesetup", "istageindex", std::to_string(stage), n, 5, false));
}

std::string tributeSetup(CLogicClients& s, const Request& r) {
    s.objects.clear();
    int tribute = r.form.integer("s_idx");
    const tributeStage* record = nullptr;
    for (auto& t : s.tributeInfo)
        if (t.tributeIndex == tribute) record = &t;
    if (!record) throw RequestError("s_idx", "no tribute record " + std::to_string(tribute));
    return booked(s, "tributeRoundRate",
                  roundGold(s, "tributestagesetup", "imissionindex", std::to_string(tribute),
                            record->tributeClearCount, 6, true));
}

std::string missionSetup(CLogicClients& s, const Request& r) {
    s.objects.clear();
    int realm = r.form.integer("k_idx");
    int territory = r.form.integer("m_idx");
    int mission = r.form.integer("s_idx");
    int n = firstRealmCount(s, realm, territory, [&](const dominion& d) {
        int c = -1;
        for (auto& m : d.missionStageList)
            if (m.missionIndex == mission) c = m.missionClearCount;
        return c;
    });
    return booked(s, "missionRoundRate",
                  roundGold(s, "missionstagesetup", "imissionindex", std::to_string(mission), n, 5, false));
}

}  // namespace routes

}  // namespace server
