#pragma once
// A unit's passive skills at battle start: each collected (target code, effect index) pair goes
// to its receivers among the own side's ordinary units (1 the unit, 2 heroes, 3 its group but
// itself, 4 non-heroes, 5 everyone). An effect of "buffextrardinary" either raises one stat of the
// receiver for good (codes 91 to 98, base and end value alike) or becomes an on-hit effect of its
// normal attacks.
#include <string>

namespace battle {

class CharBattle;

class PassiveSkill {
public:
    explicit PassiveSkill(CharBattle& unit) : unit(unit) {}

    // `passiveEffect`.
    void applyAll();
    // `addPassiveBuffEffect`: one effect on this unit.
    void add(const std::string& effectIndex);

private:
    bool receives(int code, const CharBattle& other) const;
    void raiseStat(const std::string& code, float increase);

    CharBattle& unit;
};

}  // namespace battle
