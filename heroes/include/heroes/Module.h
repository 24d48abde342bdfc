#pragma once
// Registers the component types of hero management under the names content files use (and the
// home territory's, which the room's icons and the followers tab reach). Call it once the log is
// open, before loading content; calling it again does nothing more.

namespace heroes {

void registerTypes();

}  // namespace heroes
