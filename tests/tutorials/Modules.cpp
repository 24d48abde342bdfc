// The modules the tutorial tests use: the tutorials register the cut-scenes and the shell first;
// the battle HUD (with the battle) for the tutorial battle.
#include "support/TestModules.h"

#include "battle_hud/Module.h"
#include "online/Module.h"
#include "tutorials/Module.h"

void tests::registerModules() {
    online::registerTypes();  // the demo game scene holds the notice client
    tutorials::registerTypes();
    battle_hud::registerTypes();
}
