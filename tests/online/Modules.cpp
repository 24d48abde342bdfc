// The modules the online tests use. They run on the demo root scene, which also holds the
// tutorial manager, the gauge loader, the buff manager and the battle unit pool.
#include "support/TestModules.h"

#include "battle/Module.h"
#include "online/Module.h"
#include "tutorials/Module.h"

void tests::registerModules() {
    tutorials::registerTypes();
    battle::registerTypes();
    online::registerTypes();
}
