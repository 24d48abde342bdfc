// The modules the shell tests use. Many of them run on the demo root scene, which also holds the
// tutorial manager and the gauge loader: the tutorials' registration brings those in, after the
// cut-scenes' and the shell's.
#include "support/TestModules.h"

#include "tutorials/Module.h"

void tests::registerModules() {
    tutorials::registerTypes();
}
