#pragma once
// The two rankings of the ranking service and the plunder leagues a score falls into.

namespace online {

enum class E_LEADERBOARD_TYPE { LT_PLUNDER_RANKING = 0, LT_RANKING = 1 };

enum class E_PLUNDER_LEAGUE { PL_ROOKIE = 0, PL_SINGLE = 1, PL_MAJOR = 2, PL_CHAMPION = 3, PL_PREMIER = 4 };

}  // namespace online
