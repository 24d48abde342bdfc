// The modules the reward and shop tests use: they run on the demo home with the local server, so
// every library the demo root scene names registers its types too.
#include "support/TestModules.h"

#include "battle/Module.h"
#include "heroes/Module.h"
#include "online/Module.h"
#include "rewards/Module.h"
#include "tutorials/Module.h"

void tests::registerModules() {
    online::registerTypes();
    rewards::registerTypes();  // with the local server
    heroes::registerTypes();
    tutorials::registerTypes();
    battle::registerTypes();
}
