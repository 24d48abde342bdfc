// The modules the drawing and platform tests use.
#include "support/TestModules.h"

#include "engine/draw/Module.h"

void tests::registerModules() {
    engine::registerDrawing();
}
