// The app tests use what the binary registers.
#include "support/TestModules.h"

#include "Modules.h"

void tests::registerModules() { app::registerModules(); }
