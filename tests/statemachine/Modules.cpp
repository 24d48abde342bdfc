// The modules the state machine tests use.
#include "support/TestModules.h"

#include "engine/Module.h"
#include "statemachine/Module.h"

void tests::registerModules() {
    engine::registerCore();
    StateMachine::registerTypes();
}
