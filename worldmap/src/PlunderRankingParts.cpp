/*
 * Makes PlunderRankingParts known to the engine as a RankingParts, describing no methods of its
 * own.
 */
#include "worldmap/PlunderRankingParts.h"

#include "engine/Describe.h"

namespace worldmap {

void PlunderRankingParts::describe(engine::TypeInfo<PlunderRankingParts>& t) { t.base<RankingParts>(); }

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::PlunderRankingParts)
