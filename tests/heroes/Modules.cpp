// The modules the hero room tests use: they run on the demo root scene and its home scene with
// the local server, so besides hero management (which brings the home territory in) the server,
// the tutorials, the notice client and the battle register their types.
#include "support/TestModules.h"

#include "battle/Module.h"
#include "heroes/Module.h"
#include "online/Module.h"
#include "rewards/Module.h"
#include "server/Module.h"
#include "tutorials/Module.h"

void tests::registerModules() {
    online::registerTypes();
    server::registerTypes();
    heroes::registerTypes();
    rewards::registerTypes();  // the demo root scene holds the shop
    tutorials::registerTypes();
    battle::registerTypes();
}
