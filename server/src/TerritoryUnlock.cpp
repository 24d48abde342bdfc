/*
 * Opens the next territory once the last stage of the current one is cleared. Within a realm it
 * adds a territory record with its stages; past the seventh territory it has MorvaneProgress write
 * and reload the progress. Either way the list is then rewritten.
 */
#include "server/TerritoryUnlock.h"

#include "server/CLogicClients.h"
#include "server/MorvaneProgress.h"
#include "server/ServerErrors.h"
#include "server/ServerSheets.h"
#include "shell/StageSelectMapUI.h"
#include "engine/Log.h"

namespace server {

namespace {
constexpr int kSecondRealmFirstTerritory = 12012001;
constexpr int kLastOpenable = 12012005;

// A territory's number within its realm is its last digit, 1 to 7.
bool beyondSeventh(int territory) { return territory % 10 >= 8; }

bool held(const CLogicClients& s, int territory) {
    for (auto& realm : s.morvaneinfo)
        for (auto& d : realm.dominionList)
            if (d.dominionIndex == territory) return true;
    return false;
}

int stageBound(int territory, const char* column) {
    return ServerSheets::intWhere("territoryinfo", "iterritoryindex", territory, column);
}
}  // namespace

void TerritoryUnlock::check(CLogicClients& s, int territory, int stage, size_t realm) {
    int last = stageBound(territory, "istagemax");
    ELOG_DEBUG("territory {}: last stage {}", territory, last);
    if (stage != last) return;
    int next = territory + 1;
    // With selected index 0, clearing 12011007 gives 12011008, which ends in 8, so 12012001 is
    // looked for instead.
    if (beyondSeventh(next)) next = shell::StageSelectMapUI::CurSelectMorvneIndex * 1000 + kSecondRealmFirstTerritory;
    if (held(s, next)) return;
    // 12012004 can still open 12012005, but clearing 12012005 or anything above opens nothing.
    if (territory >= kLastOpenable) return;

    int opened = territory + 1;
    if (beyondSeventh(opened)) {
        MorvaneProgress::write(s, static_cast<int>(s.morvaneinfo.size()));
        MorvaneProgress::load(s);
    } else {
        if (realm >= s.morvaneinfo.size()) throw FileFormatError("no realm record at position " + std::to_string(realm));
        // Both bounds are read before the list is touched, so a bad cell throws with the realm
        // unchanged. The end stage is included.
        int first = stageBound(opened, "istagemin");
        int end = stageBound(opened, "istagemax");
        dominion d(opened, 1);
        for (int st = first; st <= end; ++st) d.morvaneStageList.emplace_back(st, 0, 0);
        s.morvaneinfo[realm].dominionList.push_back(std::move(d));
    }
    s.rewriteMorvneList();
}

}  // namespace server
