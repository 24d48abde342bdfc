// The modules the cut-scene tests use: the cut-scenes register the shell first; the tip card's
// model templates carry a navigation agent and a state-machine runner, the 3D scenes' hero models
// the game's character model.
#include "support/TestModules.h"

#include "cutscenes/Module.h"
#include "engine/nav/Module.h"
#include "models/Module.h"
#include "statemachine/Module.h"

void tests::registerModules() {
    cutscenes::registerTypes();
    engine::registerNavigation();
    models::registerTypes();
    StateMachine::registerTypes();
}
