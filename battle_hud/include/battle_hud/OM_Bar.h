#pragma once
// The starter of a scene that shows the back-button panel: when the scene starts every window
// closes (the hub is run twice, the second run's failure ignored) and 1.5 s later
// "UI Root/VelUI/SlavelyUI" below "GameScene" is shown.
#include "engine/Component.h"

namespace battle_hud {

class OM_Bar : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<OM_Bar>& t);

    static constexpr const char* kPanel = "UI Root/VelUI/SlavelyUI";
    static constexpr double kShowSeconds = 1.5;

    void start() override;

private:
    engine::Routine show();
};

}  // namespace battle_hud
