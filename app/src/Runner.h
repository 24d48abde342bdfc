#pragma once
#include "Options.h"

namespace app {

// Runs the game as the options say; returns the process exit status.
int run(const Options& o);
// Loads every scene and template of the content root; returns the number of content errors.
int checkContent(const Options& o);

}  // namespace app
