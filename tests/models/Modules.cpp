// The modules the models tests use.
#include "support/TestModules.h"

#include "bremto/Module.h"
#include "engine/Module.h"
#include "engine/render/Module.h"

void tests::registerModules() {
    engine::registerCore();
    engine::registerRendering();
    models::bremto::registerTypes();
}
