#pragma once
// Registers the home territory's component types under the names content files use, after the
// libraries they are built on. Calling it again does nothing.

namespace territory {

void registerTypes();

}  // namespace territory
