#pragma once
// Registers the battle's component types under the names content files use, after the libraries
// they are built on (the shell and the character models). Calling it again does nothing.

namespace battle {

void registerTypes();

}  // namespace battle
