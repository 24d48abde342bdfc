#pragma once
// Registers the component types of the tutorials under the names content files use, and
// installs the tutorial manager's choice and end that the shell's start-up and placeholder
// scenes call. Call it once the log is open, before loading content; calling it again does
// nothing more.

namespace tutorials {

void registerTypes();

}  // namespace tutorials
