#include "battle_hud/Module.h"

#include "battle/Module.h"
#include "battle_hud/BattleResult.h"
#include "battle_hud/BattleUI.h"
#include "engine/Describe.h"

namespace battle_hud {

void registerTypes() {
    battle::registerTypes();
    engine::registerComponent<battle_hud::BattleUI>("BattleUI");
    engine::registerComponent<battle_hud::BattleResult>("BattleResult");
}

}  // namespace battle_hud
