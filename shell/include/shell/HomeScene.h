#pragma once
// The home territory scene: "iterritoryindex" of sheet "territory" in the row whose "idataindex"
// is the player's territory index. Every road home (the start-up hand-over, the last tutorial, a
// cut-scene routed to "territory") opens this one. "" without the table store or a player state,
// or when the row is missing.
#include <string>

namespace shell {

std::string homeScene();

}  // namespace shell
