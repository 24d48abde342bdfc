// The modules the shell tests use. Many of them run on the demo root scene, which also holds the
// tutorial manager, the gauge loader, the buff manager and the battle unit pool: the tutorials'
// registration brings the first two in, after the cut-scenes' and the shell's, and the battle's
// the last two; the HUD's registration its HUD and result screen.
#include "support/TestModules.h"

#include "battle/Module.h"
#include "battle_hud/Module.h"
#include "heroes/Module.h"
#include "online/Module.h"
#include "rewards/Module.h"
#include "territory/Module.h"
#include "tutorials/Module.h"

void tests::registerModules() {
    online::registerTypes();  // the demo game scene holds the notice client
    territory::registerTypes();  // and the home unit pool and the deck panel
    heroes::registerTypes();  // the hero room
    rewards::registerTypes();  // the shop and the reward windows
    tutorials::registerTypes();
    battle::registerTypes();
    battle_hud::registerTypes();  // and the battle HUD
}
