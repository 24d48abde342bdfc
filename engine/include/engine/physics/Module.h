#pragma once
// Registers the component types of physics (colliders, bodies, character controllers) under the names content files use.
// Call it once the log is open, before loading content; calling it again does nothing.

namespace engine {

void registerPhysics();

}  // namespace engine
