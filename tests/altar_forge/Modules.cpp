// The modules the altar and forge tests use: they go there from the demo home with the local
// server, so every library the demo root scene names registers its types too.
#include "support/TestModules.h"

#include "altar_forge/Module.h"
#include "battle/Module.h"
#include "heroes/Module.h"
#include "online/Module.h"
#include "rewards/Module.h"
#include "server/Module.h"
#include "tutorials/Module.h"

void tests::registerModules() {
    online::registerTypes();
    server::registerTypes();
    rewards::registerTypes();
    heroes::registerTypes();
    altar_forge::registerTypes();
    tutorials::registerTypes();
    battle::registerTypes();
}
