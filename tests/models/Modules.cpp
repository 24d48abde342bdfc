// The modules the models tests use.
#include "support/TestModules.h"

#include "engine/Describe.h"
#include "models/Module.h"
#include "support/RecordingUnit.h"

void tests::registerModules() {
    models::registerTypes();
    engine::registerComponent<tests::RecordingUnit>("RecordingUnit");
}
