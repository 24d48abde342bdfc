// The modules the engine tests use.
#include "support/TestModules.h"

#include "engine/Module.h"
#include "engine/anim/Module.h"
#include "engine/audio/Module.h"
#include "engine/draw/Module.h"
#include "engine/physics/Module.h"
#include "engine/render/Module.h"
#include "engine/ui/Module.h"

// Calls seven registration functions in one fixed sequence, core first and then the six feature
// modules, so a test program needs just this one call.
void tests::registerModules() {
    engine::registerCore();
    engine::registerPhysics();
    engine::registerRendering();
    engine::registerAnimation();
    engine::registerAudio();
    engine::registerUi();
    engine::registerDrawing();
}
