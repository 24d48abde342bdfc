/*
 * Gathers the type registration of the engine's navigation and drawing and of the game libraries
 * behind one call.
 */
#include "Modules.h"

#include "altar_forge/Module.h"
#include "battle/Module.h"
#include "battle_hud/Module.h"
#include "engine/draw/Module.h"
#include "engine/nav/Module.h"
#include "heroes/Module.h"
#include "online/Module.h"
#include "rewards/Module.h"
#include "server/Module.h"
#include "statemachine/Module.h"
#include "territory/Module.h"
#include "tutorials/Module.h"

namespace app {

void registerModules() {
    engine::registerNavigation();
    engine::registerDrawing();
    StateMachine::registerTypes();
    server::registerTypes();
    tutorials::registerTypes();
    battle::registerTypes();
    battle_hud::registerTypes();
    online::registerTypes();
    territory::registerTypes();
    heroes::registerTypes();
    // The shell has no line of its own in this list: this call registers the shell's types before
    // its own.
    altar_forge::registerTypes();
    rewards::registerTypes();
}

}  // namespace app
