// The world map's tests run on the demo root scene with what the binary registers.
#include "support/TestModules.h"

#include "Modules.h"

void tests::registerModules() { app::registerModules(); }
