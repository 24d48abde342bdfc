#pragma once
// The round change, added to the map's "Mapinfo/Camera/Game Camera" after a won round that is not
// the last: the timer stops and the first own unit turns; 1.5 s later every own unit runs off
// ("battleEndRun", which fades the screen to black); 2.5 s later every unit leaves the field, the
// groups are emptied, the start banner hides and the HUD loads the next round's map. It goes with
// the map.
#include "engine/Component.h"

namespace battle_hud {

class BattleCamera : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BattleCamera>& t);

    static constexpr double kTurnSeconds = 1.5;
    static constexpr double kRunSeconds = 2.5;

    void start() override;
    void onDestroy() override;

    engine::Ref<engine::GameObject> targetChar;

private:
    engine::Routine change();
};

}  // namespace battle_hud
