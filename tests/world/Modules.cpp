// The modules the world facilities' tests use.
#include "support/TestModules.h"

#include "engine/anim/Module.h"
#include "engine/audio/Module.h"
#include "engine/draw/Module.h"
#include "engine/nav/Module.h"

void tests::registerModules() {
    engine::registerNavigation();
    engine::registerAnimation();
    engine::registerAudio();
    engine::registerDrawing();
}
