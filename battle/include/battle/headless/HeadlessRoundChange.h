#pragma once
// Stands in for the HUD's round change on the game camera (what the game's `BattleCamera` does):
// the timer stops and the first own unit faces the exit; 1.5 s later every own unit runs off
// ("battleEndRun"); 2.5 s after that every participant is disabled, the groups are emptied, the
// start banner is hidden and the link loads the next round's map.
#include "engine/Component.h"

namespace battle::headless {

class HeadlessRoundChange : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<HeadlessRoundChange>& t);
    void start() override;

private:
    engine::Routine change();
};

}  // namespace battle::headless
