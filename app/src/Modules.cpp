#include "Modules.h"

#include "bremto/Module.h"
#include "engine/Module.h"
#include "engine/anim/Module.h"
#include "engine/audio/Module.h"
#include "engine/draw/Module.h"
#include "engine/nav/Module.h"
#include "engine/physics/Module.h"
#include "engine/render/Module.h"
#include "engine/ui/Module.h"
#include "server/Module.h"
#include "shell/Module.h"
#include "statemachine/Module.h"

namespace app {

void registerModules() {
    engine::registerCore();
    engine::registerPhysics();
    engine::registerNavigation();
    engine::registerRendering();
    engine::registerAnimation();
    engine::registerAudio();
    engine::registerUi();
    engine::registerDrawing();
    StateMachine::registerTypes();
    models::bremto::registerTypes();
    shell::registerTypes();
    server::registerTypes();
}

}  // namespace app
