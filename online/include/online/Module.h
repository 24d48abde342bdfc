#pragma once
// Registers the component types of the online services (the notice client and its ticker) under
// the names content files use. Call it once the log is open, before loading content; calling it
// again does nothing more.

namespace online {

void registerTypes();

}  // namespace online
