// The modules the shell tests use.
#include "support/TestModules.h"

#include "shell/Module.h"

void tests::registerModules() {
    shell::registerTypes();
}
