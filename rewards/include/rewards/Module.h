#pragma once
// Registers the component types of mail, rewards and shop under the names content files use (and
// the shell's). The requests go through the local server, whose own registration installs it.
// Call it once the log is open, before loading content; calling it again does nothing more.

namespace rewards {

void registerTypes();

}  // namespace rewards
