#pragma once
// Registers the battle HUD's component types under the names content files use (the battle and
// the libraries it is built on first). Calling it again does nothing more.

namespace battle_hud {

void registerTypes();

}  // namespace battle_hud
