#pragma once
// A hero of the defence tutorial strolling (`territory::NavWander`, the home units' stroll)
// between the spots of one area of the tutorial's home map: the hero stands under a spot, the spot
// under the area named `key`, the area under the map's "Char Pos". The stroll itself is a second
// component on the hero, added at the first start and picking its destinations from this one's
// area. The start operation is also called directly by the hero's deck after it sets `key`;
// disabling stops the stroll and forgets the agent and the model, looked up again at the next
// start.
#include "engine/Component.h"

#include <string>

namespace territory {
class NavWander;
}

namespace tutorials {

class TutorialDefenceNavMove : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<TutorialDefenceNavMove>& t);

    // Takes the agent (speed 0.35, radius 0.15), picks a destination and runs the stroll.
    void start() override;
    void onDisable() override;

    // The stroll walking the hero; none before the first start.
    territory::NavWander* stroll() const;

    std::string key;  // the area to stroll in

private:
    engine::Ref<territory::NavWander> stroll_;
};

}  // namespace tutorials
