#pragma once
// An ordinary unit's walk to the point its group gives it: the agent placed on the map's ground
// again, stopping distance 0.5, and a check every 0.1 s of game time; within 0.8 of the point the
// unit idles and an own-side model starts the battle (the tutorial battle advances its guidance
// instead).
#include "engine/Math.h"
#include "engine/Routine.h"

namespace battle {

class CharBattle;

class UnitWalk {
public:
    explicit UnitWalk(CharBattle& unit) : unit(unit) {}

    // `setSMPosTarget`.
    void walkTo(engine::Vec3 point);
    // The body of the routine "smMove": it starts itself again until the unit has arrived.
    static engine::Routine arrival(CharBattle& unit, engine::Vec3 point);
    void setStoppingDistance1();

private:
    void startBattleOnArrival();

    CharBattle& unit;
};

}  // namespace battle
