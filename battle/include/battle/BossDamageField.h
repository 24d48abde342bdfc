#pragma once
// The boss's melee hit proxy: one on each child "1" and "2" of the map's
// "Mapinfo/BossDamageField", on exactly while the boss stands at that position. While enabled it
// is a participant tagged "Enumy", so melee units pick it as their target; every hit message it
// takes goes on to the boss under its own name. It holds no buff storage (buffs skip it).
#include "battle/OvrinBehaviourScript.h"
#include "battle/SkillDamage.h"

namespace battle {

class BossDamageField : public OvrinBehaviourScript {
public:
    static void describe(engine::TypeInfo<BossDamageField>& t);

    void setClassName() override { className = "BossDamageField"; }
    // Finds the boss: the first registered "BossChar".
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void buffEffectUpdate(const BuffEffect*) override {}
    float getRes() override { return 0; }

    void getDamage(int d) { forward("getDamage", d); }
    void getDamageCri(int d) { forward("getDamageCri", d); }
    void getMagicAttDamage(int d) { forward("getMagicAttDamage", d); }
    void getMagicAttDamageCri(int d) { forward("getMagicAttDamageCri", d); }
    void getDefAttDamage(int d) { forward("getDefAttDamage", d); }
    void getDefAttDamageCri(int d) { forward("getDefAttDamageCri", d); }
    void getDiaDamage(int d) { forward("getDiaDamage", d); }
    void getDiaDamageCri(int d) { forward("getDiaDamageCri", d); }
    void getEffectDamage(float share);
    void skillGetDamage(SkillDamage hit);
    void skillGetDamageCri(SkillDamage hit);
    void setBattleStartParameter(bool) {}
    void endDestoryEnumy() {}

    engine::Ref<engine::GameObject> bossGO;

private:
    // The hit goes to the boss while its object is active (a receiver is required); else it is lost.
    void forward(const char* message, const engine::Value& amount);
    void forward(const char* message, int amount);
    engine::GameObject* boss();
};

}  // namespace battle
