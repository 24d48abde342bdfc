// The modules the home territory tests use.
#include "support/TestModules.h"

#include "engine/anim/Module.h"
#include "engine/nav/Module.h"
#include "altar_forge/Module.h"
#include "battle/Module.h"
#include "engine/Describe.h"
#include "heroes/Module.h"
#include "online/Module.h"
#include "rewards/Module.h"
#include "server/Module.h"
#include "support/RecordingUnit.h"
#include "territory/Module.h"
#include "tutorials/Module.h"

// Has to run before a test loads a scene, because the scene JSON names its components by type,
// such as "MainUI", and those names are resolved through this registration.
void tests::registerModules() {
    engine::registerAnimation();
    engine::registerNavigation();
    territory::registerTypes();
    tutorials::registerTypes();
    online::registerTypes();
    server::registerTypes();
    rewards::registerTypes();
    heroes::registerTypes();
    altar_forge::registerTypes();
    battle::registerTypes();
    // A type of the tests themselves, so it is registered singly under its name.
    engine::registerComponent<tests::RecordingUnit>("RecordingUnit");
}
