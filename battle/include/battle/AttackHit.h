#pragma once
// One attack hit of an ordinary unit, the work of its attack clip's hit frame: the voice or the
// monster's sound and taunt, then by the unit's kind a healing castle weapon's heal around it, a
// healing shot, a ranged shot (which carries the damage message to the target) or a melee hit
// (on-hit effects, the normal hit, the splash). Every decision draws a fresh value from the
// battle's random stream.
#include <string>

namespace engine {
class GameObject;
}

namespace battle {

class CharBattle;

class AttackHit {
public:
    explicit AttackHit(CharBattle& unit) : unit(unit) {}
    void run();

private:
    void voice();
    void monsterSound();
    bool healAround();
    bool healingShot();
    bool rangedShot();
    void meleeHit();
    // The on-hit effects against a unit: buffs, the defence-ignore roll and the instant kill.
    // Returns whether the instant kill struck (the hit then ends).
    bool onHitEffects(CharBattle& target, bool ranged);
    void splash(const engine::GameObject* hitUnit);
    engine::GameObject* graphTarget() const;
    engine::GameObject* takeShot(const std::string& name) const;
    std::string shotName() const;
    float roll() const;

    CharBattle& unit;
    bool ignoresDefence = false;
};

}  // namespace battle
