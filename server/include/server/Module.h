#pragma once
// Registers the component types of the local game server under the names content files use.
// Call it once the log is open, before loading content; calling it again does nothing.

namespace server {

void registerTypes();

}  // namespace server
