#pragma once
// Registers the component types of navigation (areas and agents) under the names content files use.
// Call it once the log is open, before loading content; calling it again does nothing.

namespace engine {

void registerNavigation();

}  // namespace engine
