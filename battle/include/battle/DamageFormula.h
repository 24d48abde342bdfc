#pragma once
// The damage arithmetic of the battle units, apart from any unit so it can be checked on its
// own. Every amount is worked in single precision and truncated toward zero.
//
// mitigated(d, armour, r): a share of the hit (`defAtt`, a tenth by default) always goes
// through; the rest is d × 0.9 − armour, but never less than 5 % plus up to 5 % more (r) of the
// hit. A critical multiplies the mitigated amount by 1.5. Skill hits add their absolute part to
// what magic defence leaves of the rate part. The intake varies every ordinary amount by
// ×[0.9, 1.1] and takes at least 1 HP; instant kills (99,999,999) and negative amounts, read as
// unsigned 32-bit numbers above 99,999,998, pass unchanged.
namespace battle {

struct SkillDamage;

class DamageFormula {
public:
    static constexpr int kInstantKill = 99'999'999;
    static constexpr float kDefAtt = 0.1f;

    static int mitigated(int d, int armour, float r, float defAtt = kDefAtt);
    static int critical(int amount);
    static int skill(const SkillDamage& hit, int mdef);
    static int skillCritical(const SkillDamage& hit, int mdef);
    // Amounts the variance leaves alone (instant kills, negative amounts).
    static bool passesUnvaried(int amount);
    // The variance factor of a draw r: 0.9 + 0.2 × r.
    static float variance(float r) { return 0.9f + 0.2f * r; }
    static int varied(int amount, float v);
};

}  // namespace battle
