#pragma once
// A hero's part in the defence deck: the deck place (1 to 10) it stands for on the home map
// (-1 when none), its run to that place when the deck is edited ("smMove": it arrives within a
// tenth of its speed or after a one-second budget, then stands still, touchable) and its return
// to wandering from a free spot.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class NavMeshAgent;
}

namespace territory {

class CharDeck : public engine::Behaviour {
public:
    static constexpr const char* kRun = "smMove";
    static constexpr double kRunStep = 0.1;
    static constexpr int kRunSteps = 10;  // the run's budget, 1 s in steps of 0.1 s
    static constexpr float kStrollSpeed = 0.35f;

    static void describe(engine::TypeInfo<CharDeck>& t);

    // Runs to "Arrangement/Arrangement/Pos/My/<TargetDefSlot>" under the deck's object.
    void SetHeroDefenceMode(engine::Transform* deck);
    // Wanders again from the spot (a free slot of a "Char Pos" area).
    void SetHeroStayMode(engine::Transform* target);

    int TargetDefSlot = -1;

private:
    engine::NavMeshAgent* agent();
    void wandering(bool on, const std::string& key);
    void play(const char* category);
    engine::Routine smMove(engine::Vec3 target);
    engine::Ref<engine::NavMeshAgent> nma;
};

}  // namespace territory
