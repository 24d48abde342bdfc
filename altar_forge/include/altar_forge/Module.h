#pragma once
// Registers the component types of the altar and the forge under the names content files use.
// Call it once the log is open, before loading content; calling it again does nothing more.

namespace altar_forge {

void registerTypes();

}  // namespace altar_forge
