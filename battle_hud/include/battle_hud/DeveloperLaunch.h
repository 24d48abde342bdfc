#pragma once
// The developer's launch of one story stage through the stage panel (`morvane --launch STAGE`):
// after the game load the panel opens on the stage, in the realm and territory of the player state
// that holds it, and waits for its start button. Until the run-in is built, this component on
// "GameScene" then hands round 1 to the HUD once "runViewScene" has loaded, and removes itself.
#include "engine/Component.h"

#include <string>

namespace battle_hud {

class DeveloperLaunch : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<DeveloperLaunch>& t);

    // False (logged) without a set-up row for the stage, a "GameScene" or its stage panel.
    static bool open(const std::string& stage);

    void update() override;
};

}  // namespace battle_hud
