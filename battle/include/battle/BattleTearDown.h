#pragma once
// The tear-down of a running battle that every way out of it shares (the options' three ways, the
// HUD's way home and the result screen's buttons): the live units are sent "disable" and then
// destroyed, and the unit groups and the unit pool are emptied.

namespace battle {

class BattleTearDown {
public:
    // The participants of class "CharBattle" or "BossChar" (every participant with
    // `everyParticipant`): an active one hears "disable" (no receiver required); then
    // `endDestoryEnumy` runs on the participant (with `everyParticipant`, on its "CharBattle"
    // component only). The groups and the pool are emptied afterwards.
    static void run(bool everyParticipant);
};

}  // namespace battle
