/*
 * Works out damage in whole numbers, cutting off fractions, from defence, criticals and a variance
 * factor.
 */
#include "battle/DamageFormula.h"

#include "battle/SkillDamage.h"

#include <algorithm>
#include <cstdint>

namespace battle {

int DamageFormula::mitigated(int d, int armour, float r, float defAtt) {
    const float hit = static_cast<float>(d);
    const int base = static_cast<int>(hit * defAtt);
    int rest = static_cast<int>(hit * 0.9f - static_cast<float>(armour));
    // Armour cannot push this part below a floor: with d 100, armour 88 and r 0.5, rest is 2,
    // which is not above 5, so it becomes 7 (7.5 cut off).
    if (!(static_cast<float>(rest) > hit * 0.05f)) rest = static_cast<int>(hit * (0.05f + 0.05f * r));
    return base + rest;
}

int DamageFormula::critical(int amount) { return static_cast<int>(static_cast<float>(amount) * 1.5f); }

int DamageFormula::skill(const SkillDamage& hit, int mdef) { return hit.abDamage + std::max(0, hit.damage - mdef); }

int DamageFormula::skillCritical(const SkillDamage& hit, int mdef) {
    return hit.abDamage + std::max(0, static_cast<int>(static_cast<float>(hit.damage) * 1.5f - static_cast<float>(mdef)));
}

// The cast turns negative amounts into huge ones, so they pass unvaried, like those from
// 99,999,999 up.
bool DamageFormula::passesUnvaried(int amount) { return static_cast<uint32_t>(amount) > 99'999'998u; }

int DamageFormula::varied(int amount, float v) {
    if (passesUnvaried(amount)) return amount;
    // An amount of 0 comes out as 1.
    return std::max(1, static_cast<int>(static_cast<float>(amount) * v));
}

}  // namespace battle
