/*
 * Supplies the ranking built on UserRanking with plunder data. The player's own entry and the list
 * come from the shared Leaderboard_Mgr, and fillRow passes one entry to the row's
 * PlunderRankingParts.
 */
#include "worldmap/PlunderRanking.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "online/Leaderboard_Mgr.h"
#include "worldmap/PlunderRankingParts.h"

namespace worldmap {

void PlunderRanking::describe(engine::TypeInfo<PlunderRanking>& t) {
    t.base<UserRanking>();
    t.method("SetPlunderRanking", &PlunderRanking::SetPlunderRanking);
}

const online::LeaderboardInfo& PlunderRanking::ownEntry() const {
    return online::Leaderboard_Mgr::_Instance().UserPlunderRanking();
}

const std::vector<online::LeaderboardInfo>& PlunderRanking::entries() const {
    return online::Leaderboard_Mgr::_Instance().PlunderRankingLst();
}

void PlunderRanking::fillRow(engine::GameObject& row, const online::LeaderboardInfo& entry) const {
    // A row without the component is left as it is, with no log entry.
    if (auto* parts = row.getComponent<PlunderRankingParts>()) parts->SetPlunderRankingPartsInfo(entry);
}

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::PlunderRanking)
