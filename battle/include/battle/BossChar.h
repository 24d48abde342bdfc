#pragma once
// The one enemy of a boss round. It stands on one of the map's two boss positions
// ("BattlePos/BossPos/1" or "2"), whose damage field ("Mapinfo/BossDamageField/1" or "2") is the
// only one on, so melee units strike it there and ranged units through its "DP" points. A skill
// queue fills by the wall clock (one time skill every `timeSkilluseTime`) and by HP lost (one HP
// skill each time the HP falls a step below the last mark); a queued skill starts only at an idle
// event. While a skill runs the boss takes no damage; a movement skill takes it to the other
// position and turns the camera there. Its normal attack hits every "My" participant, a few a
// frame. Damage has its own rules: defence subtracted once, a critical doubles the raw amount,
// the loss jitters from -2 to +2 and never goes below 0. At 0 HP it dies once; the death clip's
// event "bossDieMessage" ends the stage after its delay.
#include "battle/StatParticipant.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Value;
}
namespace models::bremto {
class ShakeLevel;
class cameraMoveInfo;
}

namespace battle {

struct SkillDamage;

// The facade of the boss: the members below are what scenes, templates, messages and the other
// battle classes reach it by; the work lives in BossSetUp, BossPosition, BossSkills, BossIntake
// and BossClips.
class BossChar : public StatParticipant {
public:
    static void describe(engine::TypeInfo<BossChar>& t);
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    void setClassName() override { className = "BossChar"; }
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // ---- set-up ----
    void monsterParameterSet(std::string dataIndex);
    // Name and value pairs; an odd count is a logged error and changes nothing.
    void setParameters(std::vector<std::string> pairs);
    void setParameter(const std::string& name, const engine::Value& value);
    void setBattleStartParameter(bool on);
    void setTargetTag(std::string targetTag) override;
    // The HP mark of the HP skills starts at the full HP (the boss's graph calls it).
    void init();
    int getMaxHp() const { return stats.hp; }
    int getCurHp() const { return stats.curHp; }
    // The HUD's boss bar: it is sent "init" with the maximum HP at once and "curHpSet" with the HP
    // after every change.
    void setHpBar(engine::GameObject* bar);
    engine::GameObject* HpBar() const { return hpBar.get(); }
    // Leaves position `bossPos` (its damage field off) for position n (its field on, the boss
    // parented there); 0 leaves the field without a new position.
    void bossPosMove(int n);

    // ---- skills ----
    // A queued skill starts when its pause is over; the idle clip calls it.
    void aniPlayIdel();
    void skillUseEvent();
    void skillUse(const std::string& key, const std::string& clip, engine::Vec3 point);
    // One pass of the queue at wall-clock time now (ticks of 100 ns): a time skill when the period
    // is over, else an HP skill when the HP fell a step below the mark.
    void queuePass(int64_t now);
    // Starts the routine "skillChack" (one pass every 0.1 s of game time); the boss's graph sends it.
    void startSkillChack();

    // ---- attacks and the clips' events ----
    void sendDamage();
    // Every participant of another tag strictly within 5 of `skillTargetPos` takes the skill hit.
    void skillHit();
    void aniAttack();
    void rangeSkillObjectFire_Target();
    void rangeSkillObjectFire_Add();
    void fireObjectEnd();
    void rangeSkillObjectMoveEvent(models::bremto::cameraMoveInfo info);
    void messageCameraShake(models::bremto::ShakeLevel level);
    void messageCameraMove(models::bremto::cameraMoveInfo info);
    void messageCameraReset();
    void messageSpeedControl(float factor);
    void timeSet(float value);
    void blackScreen();

    // ---- damage, heal, death ----
    void getDamage(int d);
    void getDamageCri(int d);
    void getDiaDamage(int d);
    void getDiaDamageCri(int d);
    void getDefAttDamage(int d);
    void getDefAttDamageCri(int d);
    void getEffectDamage(float share);
    // Unit skills do not hurt the boss.
    void skillGetDamage(SkillDamage hit);
    void sendHeal(int amount);
    void getEffectHeal(float share);
    // The common end of every hit: the loss is max(0, amount - 2 + k), k in 0..4.
    void intake(int amount);
    void healLabelView(int amount);
    void damageLabelView(int amount);
    void buffDamage(int) override {}
    void buffHeal(int amount) override { sendHeal(amount); }
    bool isDead() const;

    // ---- round end and tear-down ----
    void endChar(bool unused);
    void battleEndRun();
    void randomDelayAniPlay(std::string category);
    void disable();
    void GOdespawn();
    void endDestoryEnumy();
    void AIReset();
    void bossDieMessage(float seconds);
    void bossDie();

    std::string timeSkillIndex1, timeSkillIndex2, hpSkillIndex1, hpSkillIndex2;
    int64_t timeSkilluseTime = 0;
    int64_t lastSkilluseTime = 0;
    int hpskillUseHp = 0;
    int lastSkillUseHp = 0;
    int64_t nextSkillCoolTime = 0;
    int64_t listskillCoolTime = 0;
    std::string moveSkillType = "-1";
    std::vector<std::string> skillIndexList;
    std::vector<bool> skillTypeList;
    bool isSkillUesing = false;
    bool isStart = false;
    int bossPos = 0;
    std::string aniAttackName = "Attack01";
    std::string curUseSkillIndex;
    engine::Vec3 target{};
    engine::Vec3 skillTargetPos{};
    engine::Ref<engine::GameObject> curFireObject;
    // The projectile template of the running skill ("iimageindex" of its row, when the asset hub
    // holds it; else the one before).
    std::string testRangeObject;

private:
    engine::Routine skillChack();
    engine::Routine skill(std::string clip);
    engine::Routine sendAllDamage();
    engine::Routine delayedClip(std::string category);
    engine::Routine endRun();

    engine::Ref<engine::GameObject> hpBar;
};

}  // namespace battle
