#pragma once
// Installs the drawing passes (world, then UI), their tap locators for input scripts and the
// screenshots that input scripts ask for.
// Call it once the log is open, before the first frame; calling it again does nothing.

namespace engine {

void registerDrawing();

}  // namespace engine
