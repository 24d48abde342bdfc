// The modules the home territory tests use.
#include "support/TestModules.h"

#include "engine/anim/Module.h"
#include "engine/nav/Module.h"
#include "engine/Describe.h"
#include "support/RecordingUnit.h"
#include "territory/Module.h"
#include "tutorials/Module.h"

void tests::registerModules() {
    engine::registerAnimation();
    engine::registerNavigation();
    territory::registerTypes();
    tutorials::registerTypes();
    engine::registerComponent<tests::RecordingUnit>("RecordingUnit");
}
