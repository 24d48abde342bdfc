// The modules the world facilities' tests use.
#include "support/TestModules.h"

#include "engine/Module.h"
#include "engine/anim/Module.h"
#include "engine/audio/Module.h"
#include "engine/draw/Module.h"
#include "engine/nav/Module.h"
#include "engine/physics/Module.h"
#include "engine/render/Module.h"
#include "engine/ui/Module.h"

void tests::registerModules() {
    engine::registerCore();
    engine::registerPhysics();
    engine::registerNavigation();
    engine::registerRendering();
    engine::registerAnimation();
    engine::registerAudio();
    engine::registerUi();
    engine::registerDrawing();
}
