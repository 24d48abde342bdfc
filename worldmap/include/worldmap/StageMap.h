#pragma once
// The world map's record of the map scene last started, where a battle's way back leads. Only
// this member exists so far.
#include <string>

namespace worldmap {

class StageMap {
public:
    static std::string lastStageMap;
};

}  // namespace worldmap
