// The modules the models tests use.
#include "support/TestModules.h"

#include "bremto/Module.h"

void tests::registerModules() {
    models::bremto::registerTypes();
}
