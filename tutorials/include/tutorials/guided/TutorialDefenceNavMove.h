#pragma once
// A hero of the defence tutorial strolling (`territory::NavWander`, the home units' stroll)
// between the spots of one area of the tutorial's home map: the hero stands under a spot, the spot
// under the area named `key`, the area under the map's "Char Pos". The start operation is also
// called directly by the hero's deck after it sets `key`; disabling stops the stroll and forgets
// the agent and the model, looked up again at the next start.
#include "territory/NavWander.h"

namespace tutorials {

class TutorialDefenceNavMove : public territory::NavWander {
public:
    static void describe(engine::TypeInfo<TutorialDefenceNavMove>& t);

    // Takes the agent (speed 0.35, radius 0.15), picks a destination and runs the stroll.
    void start() override;
    void onDisable() override;

protected:
    // A random spot ("tutorial wander" stream) of the area `key` three parents up; none (logged)
    // when the area is missing or has no spots.
    bool pickDestination(engine::Vec3& out) override;
};

}  // namespace tutorials
