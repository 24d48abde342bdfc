#pragma once
// An ordinary unit's pooled life: every enabling resets its routines, shadows, agent and graph
// and borrows an HP gauge from the shared pool; the first frame starts the participant; every
// disabling empties its battle lists and gives the gauge back. The round's tear-down pools or
// destroys it. A timed spawn joins the running battle, and the target tag reaches its graph.
#include <string>

namespace battle {

class CharBattle;

class UnitLifeCycle {
public:
    explicit UnitLifeCycle(CharBattle& unit) : unit(unit) {}

    void enabled();
    // After the participant's own start.
    void started();
    void disabled();
    // `disable`: cancels the pending "GOdespawn", pools the object at once and untags it.
    void poolNow();
    // `GOdespawn`.
    void despawn();
    // `AIReset`: the graph's default state with the battle switch off; a graph left paused by a
    // cut short cast runs again, unless a stun is stored.
    void resetGraph();
    // `timeBattleStart`.
    void joinBattle();
    // `setTargetTag`.
    void writeTargetTag(const std::string& targetTag);
    bool hasGraph() const;

private:
    void clearBattleLists();
    void takeGauge();
    void returnGauge();

    CharBattle& unit;
};

}  // namespace battle
