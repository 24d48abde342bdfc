#include "worldmap/Module.h"

#include "engine/Describe.h"
#include "shell/Module.h"
#include "worldmap/StageSelect.h"
#include "worldmap/StageSelectPopup.h"

namespace worldmap {

void registerTypes() {
    shell::registerTypes();
    engine::registerComponent<worldmap::StageSelect>("StageSelect");
    engine::registerComponent<worldmap::StageSelectPopup>("StageSelectPopup");
}

}  // namespace worldmap
