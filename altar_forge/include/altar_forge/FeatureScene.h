#pragma once
// The root of the forge scene "Forge" and of the altar scene "Hero_Altar". When the scene starts
// it closes every shared window (the window hub) and shows its panel of "GameScene" (the altar:
// "UI Root/VelUI/AltarUI"; none for the forge). Its back button leads to the home territory scene.
#include "engine/Component.h"

#include <string>

namespace altar_forge {

class FeatureScene : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<FeatureScene>& t);

    void start() override;
    // The back button: the home territory scene through the black loading screen; without a home
    // scene (no player state or no territory row) nothing is loaded (logged).
    void BackTouch(engine::GameObject* button);

    // The panel below "GameScene" shown while the scene runs; empty for none.
    std::string panel;
};

}  // namespace altar_forge
