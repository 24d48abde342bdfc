/*
 * Keeps one mission's progress beside five round amounts that start at zero, and turns the record
 * into JSON and back with toJson and fromJson.
 */
#pragma once
// A mission of a territory.
#include "engine/JsonFwd.h"

#include <vector>

namespace server {

class missionStage {
public:
    missionStage() = default;
    missionStage(int missionIndex, int clearCount, int clearTime, int clear);

    engine::Json toJson() const;
    static missionStage fromJson(const engine::Json& o);

    int missionIndex = 0;
    int missionClearCount = 0;
    int missionClearTime = 0;
    int missionClear = 0;
    std::vector<int> missionRoundRate = std::vector<int>(5, 0);
};

}  // namespace server
