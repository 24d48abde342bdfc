#pragma once
// A territory of a realm, with its story stages and missions.
#include "server/missionStage.h"
#include "server/morvaneStage.h"

#include "engine/JsonFwd.h"

#include <vector>

namespace server {

class dominion {
public:
    dominion() = default;
    dominion(int dominionIndex, int progress);

    engine::Json toJson() const;
    // Needs a non-empty stage list; an absent mission list reads as empty. Throws FileFormatError.
    static dominion fromJson(const engine::Json& o);

    int dominionIndex = 0;
    int morvaneProgressStage = 1;
    std::vector<morvaneStage> morvaneStageList;
    std::vector<missionStage> missionStageList;
};

}  // namespace server
