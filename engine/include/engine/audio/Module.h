#pragma once
// Registers the component types of audio (listeners and sources) under the names content files use.
// Call it once the log is open, before loading content; calling it again does nothing.

namespace engine {

void registerAudio();

}  // namespace engine
