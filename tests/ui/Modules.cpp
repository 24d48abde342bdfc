// The modules the UI tests use.
#include "support/TestModules.h"

#include "engine/Module.h"
#include "engine/ui/Module.h"

void tests::registerModules() {
    engine::registerCore();
    engine::registerUi();
}
