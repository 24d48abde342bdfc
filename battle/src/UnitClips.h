#pragma once
// An ordinary unit's clips by category, through the asset hub's clip names: the own legacy
// animation of a library model and the game model's animation group. A category the hub does
// not know is logged and plays nothing.
#include <string>
#include <vector>

namespace engine {
class Animation;
}

namespace battle {

class CharBattle;

class UnitClips {
public:
    explicit UnitClips(CharBattle& unit) : unit(unit) {}

    // The clip name of a category, or "" (logged) when the asset hub does not know it.
    std::string clipOf(const std::string& category) const;
    void playOn(engine::Animation& anim, const std::string& category) const;
    // The own animation's clip, with "Idle01" queued after it when asked.
    void playOwn(const std::string& category, bool queueIdle = false) const;
    // Both models' clip of that category (own legacy animation of a library model, game model).
    void playBoth(const std::string& category) const;
    void playDeath() const;
    // "Move01" on the own animation, else on the first child of the game model's group.
    void playMoveOnFirst() const;
    // The first frame's "Move01" on both models.
    void playMoveAtStart() const;
    // `aniPlayIdel`, `aniAttack`, `castleWeaponAttack`, `MoveAniPlay`.
    void idle() const;
    void attack() const;
    void castleWeaponAttack() const;
    void moveLooped() const;
    // The players holding clip c: the own animation, else the game model's group children.
    std::vector<engine::Animation*> playersWith(const std::string& clip) const;

private:
    CharBattle& unit;
};

}  // namespace battle
