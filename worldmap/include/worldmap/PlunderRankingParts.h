#pragma once
// One row of the plunder ranking page: the fame page's row (`RankingParts`) under the message
// name the plunder page sends.
#include "worldmap/RankingParts.h"

namespace worldmap {

class PlunderRankingParts : public RankingParts {
public:
    static void describe(engine::TypeInfo<PlunderRankingParts>& t);

    void SetPlunderRankingPartsInfo(const online::LeaderboardInfo& info) { SetRankingPartsInfo(info); }
};

}  // namespace worldmap
