// The modules the shell tests use.
#include "support/TestModules.h"

#include "bremto/Module.h"
#include "engine/Module.h"
#include "engine/render/Module.h"
#include "engine/ui/Module.h"
#include "shell/Module.h"

void tests::registerModules() {
    engine::registerCore();
    engine::registerRendering();
    engine::registerUi();
    models::bremto::registerTypes();
    shell::registerTypes();
}
