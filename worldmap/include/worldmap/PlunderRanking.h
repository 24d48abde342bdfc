#pragma once
// The plunder ranking page "Page4" of the profile popup: the fame page (`UserRanking`) over the
// player's own plunder entry and the plunder top list, with the template "PlunderRankTap".
#include "worldmap/UserRanking.h"

namespace worldmap {

class PlunderRanking : public UserRanking {
public:
    static void describe(engine::TypeInfo<PlunderRanking>& t);

    void SetPlunderRanking() { SetRanking(); }

protected:
    const char* templateName() const override { return "PlunderRankTap"; }
    const online::LeaderboardInfo& ownEntry() const override;
    const std::vector<online::LeaderboardInfo>& entries() const override;
    void fillRow(engine::GameObject& row, const online::LeaderboardInfo& entry) const override;
};

}  // namespace worldmap
