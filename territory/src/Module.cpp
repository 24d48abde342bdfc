#include "territory/Module.h"

#include "cutscenes/Module.h"
#include "engine/Describe.h"
#include "models/Module.h"
#include "shell/Module.h"
#include "territory/TerritoryPoolManager.h"

namespace territory {

void registerTypes() {
    shell::registerTypes();
    models::registerTypes();
    cutscenes::registerTypes();
    engine::registerComponent<territory::TerritoryPoolManager>("TerritoryPoolManager");
}

}  // namespace territory
