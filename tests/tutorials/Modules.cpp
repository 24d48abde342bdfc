// The modules the tutorial tests use: the tutorials register the cut-scenes and the shell first.
#include "support/TestModules.h"

#include "tutorials/Module.h"

void tests::registerModules() {
    tutorials::registerTypes();
}
