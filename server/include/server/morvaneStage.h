#pragma once
// A story stage of a territory: stars, clears, best clear time and the pending round gold.
#include "engine/JsonFwd.h"

#include <vector>

namespace server {

class morvaneStage {
public:
    morvaneStage() = default;
    morvaneStage(int stageIndex, int clearCount, int clearTime);

    engine::Json toJson() const;
    // Index, clear count and clear time; the stars are recomputed by the reader of the realm file.
    static morvaneStage fromJson(const engine::Json& o);

    int stageIndex = 0;
    int stageStar = 0;
    int stageClearCount = 0;
    int stageClearTime = 0;
    std::vector<int> stageRoundRate = std::vector<int>(5, 0);
};

}  // namespace server
