#pragma once
// Registers the world map's component types under the names content files use, after the shell
// they are built on. Calling it again does nothing.

namespace worldmap {

void registerTypes();

}  // namespace worldmap
