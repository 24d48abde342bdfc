#pragma once
// Registers the game's character model and its relays under the names content files use, after
// the in-house library they are built on. Calling it again does nothing.

namespace models {

void registerTypes();

}  // namespace models
