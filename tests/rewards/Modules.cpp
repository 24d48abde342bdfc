// The modules the reward and shop tests use: they run on the demo home with the local server, so
// every library the demo root scene names registers its types too.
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
    rewards::registerTypes();
    heroes::registerTypes();
    tutorials::registerTypes();
    battle::registerTypes();
}
