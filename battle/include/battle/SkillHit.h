#pragma once
// The hit frame of a hero's skill: the skill's "activeskill" row becomes one damage record and one
// heal record built from the caster's stats, applied to every tagged participant within the
// skill's radius of the skill point (damage and a hit effect to the other side, healing to the
// own side), and one buff per (target code, buff index) pair handed to the candidates its code
// selects. A rally skill first sends the player's followers to a point. Every draw comes from the
// battle's random stream.
#include "battle/SkillDamage.h"
#include "engine/Math.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
struct Template;
}

namespace battle {

class CharBattle;
class OvrinBehaviourScript;
struct BattleStats;

class SkillHit {
public:
    using BuffPairs = std::vector<std::pair<std::string, std::string>>;

    explicit SkillHit(CharBattle& caster) : caster(caster) {}

    // The rate part of a record: `selector` picks the stat that `rate` multiplies (1 attack,
    // 2 magic, 3 defence, 4 magic defence; for damage also 5 HP left, 6 HP lost and 7 the
    // instant-kill chance, which draws once). Other selectors give 0.
    static int ratePart(int selector, float rate, const BattleStats& stats, bool heal);
    // The pairs of a row's "/"-lists; lists of different lengths are logged and cut to the shorter.
    static BuffPairs pairs(const std::string& targets, const std::string& indices, const std::string& key);

    // `skillEffect`: reads the row of the skill being cast and applies it.
    void effect();
    // `skillSendDamage`.
    void apply(const engine::Template* hitEffect, int radius, SkillDamage damage, SkillDamage heal,
               const BuffPairs& buffPairs);
    // `skillFollowerPosSet`.
    void rally(engine::Vec3 point, bool sameGroupOnly);

private:
    struct Candidate;
    std::string skillKey() const;
    void hit(OvrinBehaviourScript& other, const engine::Template* hitEffect, SkillDamage damage, SkillDamage heal);
    bool selects(const std::string& code, const Candidate& c) const;
    OvrinBehaviourScript* graphTarget() const;

    CharBattle& caster;
};

}  // namespace battle
