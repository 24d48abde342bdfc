#pragma once
// Installs the drawing passes (world, then UI) and their tap locators for input scripts.
// Call it once the log is open, before the first frame; calling it again does nothing.

namespace engine {

void registerDrawing();

}  // namespace engine
