#include "worldmap/StageMap.h"

namespace worldmap {

std::string StageMap::lastStageMap;

}  // namespace worldmap
