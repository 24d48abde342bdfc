#pragma once

namespace app {

// Registers the types of every library the game is built from, so content files find them by
// name. The binary calls it once the log is open; calling it again does nothing more.
void registerModules();

}  // namespace app
