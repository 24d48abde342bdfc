// The modules the shell tests use.
#include "support/TestModules.h"

#include "bremto/Module.h"
#include "engine/Module.h"
#include "engine/anim/Module.h"
#include "engine/audio/Module.h"
#include "engine/draw/Module.h"
#include "engine/render/Module.h"
#include "engine/ui/Module.h"
#include "shell/Module.h"

void tests::registerModules() {
    engine::registerCore();
    engine::registerRendering();
    engine::registerAnimation();
    engine::registerAudio();
    engine::registerUi();
    engine::registerDrawing();
    models::bremto::registerTypes();
    shell::registerTypes();
}
