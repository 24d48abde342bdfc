// The modules the cut-scene tests use: the cut-scenes register the shell first.
#include "support/TestModules.h"

#include "cutscenes/Module.h"

void tests::registerModules() {
    cutscenes::registerTypes();
}
