/*
 * Holds the one installed HUD link through which the battle reaches its HUD, with fallbacks for a
 * battle that has none.
 */
#include "battle/BattleHudLink.h"

#include "engine/Log.h"
#include "worldmap/Launch.h"

namespace battle {

namespace {
BattleHudLink* installed = nullptr;
}

BattleHudLink* BattleHudLink::current() { return installed; }

void BattleHudLink::setCurrent(BattleHudLink* link) { installed = link; }

const worldmap::Launch& BattleHudLink::currentLaunch() {
    // Static, so the reference handed out without a link stays valid after the call.
    static const worldmap::Launch none;
    return installed ? installed->launch() : none;
}

int BattleHudLink::roundCoinOf(int round) const {
    const auto coins = roundCoin();
    // Rounds count from 1: round 2 reads `coins[1]`.
    if (round >= 1 && round <= static_cast<int>(coins.size())) return coins[static_cast<size_t>(round - 1)];
    ELOG_WARN("battle coins: no coin count for round {} (the list has {}); it drops none", round, coins.size());
    return 0;
}

const char* resultName(ResultType result) {
    switch (result) {
        case ResultType::Victory: return "Victory";
        case ResultType::Defeat: return "Defeat";
        case ResultType::PillageVictory: return "PillageVictory";
        case ResultType::PillageDefeat: return "PillageDefeat";
    }
    return "";
}

}  // namespace battle
