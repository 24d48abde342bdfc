#pragma once
// Registers the component types of the UI toolkit, its tweens and the object pools under the names content files use.
// It also adds the library's content checks (`engine/ContentChecks.h`).
// Call it once the log is open, before loading content; calling it again does nothing.

namespace engine {

void registerUi();

}  // namespace engine
