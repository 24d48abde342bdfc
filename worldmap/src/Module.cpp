#include "worldmap/Module.h"

#include "engine/Describe.h"
#include "shell/Module.h"
#include "worldmap/StageSelect.h"

namespace worldmap {

void registerTypes() {
    shell::registerTypes();
    engine::registerComponent<worldmap::StageSelect>("StageSelect");
}

}  // namespace worldmap
