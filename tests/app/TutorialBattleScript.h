#pragma once
// The input script that plays the scripted tutorial battle from its first map to the next
// tutorial scene (the road's part "tutorial-battle.input", see MainRoad.h): round 1 runs freely;
// in round 2 a touch for each speech-box row, the fourth skill button and a target on the map, the
// touch that starts the fight; in round 3 the rows, the tower twice, the first hero's icon and the
// ground beside the tower; then every row of the closing cut-scene "D_88020004". A screenshot per
// step, in the storage folder.
#include "MainRoad.h"

#include <string>

namespace tests {

// The part, ending once the chain's scene has loaded.
inline std::string tutorialBattleScript() { return mainroad::tutorialBattlePart() + "waitscene TutorialFirstPlay 30\nwait 5\nquit\n"; }

}  // namespace tests
