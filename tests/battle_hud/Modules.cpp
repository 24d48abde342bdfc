// The modules the battle HUD tests use.
#include "support/TestModules.h"

#include "TestParticipant.h"
#include "battle_hud/Module.h"
#include "engine/Describe.h"
#include "tutorials/Module.h"

void tests::registerModules() {
    battle_hud::registerTypes();
    tutorials::registerTypes();  // the guided battle the HUD tests start
    engine::registerComponent<tests::TestParticipant>("TestParticipant");
    engine::registerComponent<tests::LabelRecorder>("LabelRecorder");
}
