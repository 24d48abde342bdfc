#pragma once
// Registers the component types of mail, rewards and shop under the names content files use (and
// the local server's, whose request facade they send through). Call it once the log is open,
// before loading content; calling it again does nothing more.

namespace rewards {

void registerTypes();

}  // namespace rewards
