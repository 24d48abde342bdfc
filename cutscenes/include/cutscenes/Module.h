#pragma once
// Registers the component types of the story cut-scenes under the names content files use, and
// installs the story loader the shell's start-up opens the opening story scene through.
// Call it once the log is open, before loading content; calling it again does nothing more.

namespace cutscenes {

void registerTypes();

}  // namespace cutscenes
