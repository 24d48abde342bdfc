#include "battle/BattleHudLink.h"

namespace battle {

namespace {
BattleHudLink* installed = nullptr;
}

BattleHudLink* BattleHudLink::current() { return installed; }

void BattleHudLink::setCurrent(BattleHudLink* link) { installed = link; }

}  // namespace battle
