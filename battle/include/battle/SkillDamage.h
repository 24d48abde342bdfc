#pragma once
// One skill hit's amount: an absolute part applied unchanged and a rate part that the receiver's
// magic defence reduces. Sent with "skillGetDamage" and "skillGetDamageCri".

namespace battle {

struct SkillDamage {
    int abDamage = 0;
    int damage = 0;

    SkillDamage() = default;
    SkillDamage(int ab, int d) : abDamage(ab), damage(d) {}

    int AbDamage() const { return abDamage; }
    void setAbDamage(int v) { abDamage = v; }
    int Damage() const { return damage; }
    void setDamage(int v) { damage = v; }
};

}  // namespace battle
