#pragma once
// The common end of every hit the boss takes, and of its heals: nothing at HP below 1 or while
// a skill runs; the hit sounds; the loss max(0, amount - 2 + k) with k in 0..4, so a hit never
// heals; the HUD's boss bar after every change; at 0 HP the death, once.
namespace battle {

class BossChar;

class BossIntake {
public:
    explicit BossIntake(BossChar& boss) : boss(boss) {}

    // `intake`.
    void take(int amount);
    // `sendHeal`: nothing on a dead boss.
    void heal(int amount);
    // The boss bar's "curHpSet" with the HP (nothing without a bar).
    void reportHp();
    void healLabel(int amount);
    void damageLabel(int amount);

private:
    void die();

    BossChar& boss;
};

}  // namespace battle
