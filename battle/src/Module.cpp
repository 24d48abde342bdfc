#include "battle/Module.h"

#include "battle/BattleStage.h"
#include "battle/CameraTween.h"
#include "engine/Describe.h"
#include "models/Module.h"
#include "shell/Module.h"

namespace battle {

void registerTypes() {
    shell::registerTypes();
    models::registerTypes();
    engine::registerComponent<battle::BattleStage>("BattleStage");
    engine::registerComponent<battle::CameraTween>("CameraTween");
}

}  // namespace battle
