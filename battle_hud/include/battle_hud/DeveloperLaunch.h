#pragma once
// The developer's launch of one story stage through the stage panel (`morvane --launch STAGE`):
// after the game load the panel opens on the stage, in the realm and territory of the player state
// that holds it, and waits for its start button. Once "runViewScene" has loaded, this component
// on "GameScene" removes itself; a run-in scene without its `RunView` is handed round 1 here.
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
