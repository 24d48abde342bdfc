// The modules the server tests use.
#include "support/TestModules.h"

#include "server/Module.h"

void tests::registerModules() {
    server::registerTypes();
}
