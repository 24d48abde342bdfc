#include "battle/BattleHudLink.h"

namespace battle {

namespace {
BattleHudLink* installed = nullptr;
}

BattleHudLink* BattleHudLink::current() { return installed; }

void BattleHudLink::setCurrent(BattleHudLink* link) { installed = link; }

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
