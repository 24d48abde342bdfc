#pragma once
// The developer's launch of one story stage without the world map: a launch as the stage start
// builds it (the start form's "s_idx", the Story tab, the stage name, and the realm and territory
// of the player state holding the stage), kept as the last launch and held by a headless HUD link
// on "GameScene" with the stage's round list and 10 coins a round, and round 1's map.
#include <string>

namespace battle::headless {

// False (logged) when "morvanestagesetup" has no row for the stage or no "GameScene" is loaded.
bool launchStoryStage(const std::string& stage);

// The realm (0-based) of the player state holding the stage becomes the selected one
// (`StageSelectMapUI::CurSelectMorvneIndex`) and its territory (1-based) is returned; -1 and 0,
// logged, when none holds it.
int selectStoryTerritory(const std::string& stage);

}  // namespace battle::headless
