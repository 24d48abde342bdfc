// The modules the tutorial tests use: the tutorials register the cut-scenes and the shell first.
#include "support/TestModules.h"

#include "online/Module.h"
#include "tutorials/Module.h"

void tests::registerModules() {
    online::registerTypes();  // the demo game scene holds the notice client
    tutorials::registerTypes();
}
