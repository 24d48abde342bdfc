// The modules the battle tests use.
#include "support/TestModules.h"

#include "battle/Module.h"
#include "engine/Describe.h"
#include "support/RecordingUnit.h"

void tests::registerModules() {
    battle::registerTypes();
    engine::registerComponent<tests::RecordingUnit>("RecordingUnit");
}
