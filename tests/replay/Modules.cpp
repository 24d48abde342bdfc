// The replay tests only run the binary and read what it wrote: no module of their own.
#include "support/TestModules.h"

void tests::registerModules() {}
