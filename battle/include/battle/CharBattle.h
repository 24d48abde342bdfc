#pragma once
// The ordinary battle unit: the player's heroes and their followers, the round's monsters and the
// castle weapons. Each kind takes its stats from its sheets through one set-up message, which ends
// in `setParameters` (base and end stats, buff state reset); the unit steers its graph through
// named parameters ("attackCool", "AttackRange", "TargetTag", "isBattle" ...), keeps its side's
// target tag, borrows an HP gauge from the shared pool while enabled and joins the running battle
// when it was a timed spawn. A set-up whose row or cell is missing is logged with the sheet, the
// key and the column and changes nothing.
//
// In the fight the unit's attack clip reaches its hit frame ("sendDamage", resolved by
// AttackHit); damage between units travels as messages by name with an integer amount, each
// turned into one intake (dodge, skill immunity, hit sounds, variance, HP, hit effect, label);
// at 0 HP the unit dies once: untagged, its buffs gone, its group left, its death clip played,
// and the round-end check run (`battleUnitChack`). Pooled, it resets its graph whenever it is
// enabled and walks to a point given by its group, starting the battle on arrival.
#include "battle/AttackEffect.h"
#include "battle/StatParticipant.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {
struct Template;
class NavMeshAgent;
class Value;
}
namespace models {
class MorvaneCharacters;
}
namespace models::bremto {
class WeaponSupport;
class ShakeLevel;
class cameraMoveInfo;
}
namespace shell {
class Char;
class StatMap;
}

namespace battle {

class FollowerParamInfo;
struct SkillDamage;

// The facade of the unit: the members below are what scenes, templates, messages and the other
// battle classes reach it by; the work lives in its helpers (UnitSetUp, UnitLifeCycle,
// DamageIntake, UnitDeath, UnitWalk, UnitClips, UnitRoundEnd, CameraRelay, AttackHit, SkillCast,
// SkillHit, PassiveSkill), which hold no state of their own.
class CharBattle : public StatParticipant {
public:
    static void describe(engine::TypeInfo<CharBattle>& t);
    enum class CharActionType { Attack = 0, heal = 1, MagicAttack = 2, CastleWeaponAttack = 3 };

    void setClassName() override { className = "CharBattle"; }
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

    void charParametersSet(int charIndex);
    // A plunder opponent's hero from its stat map: no passives, no HP on record.
    void dicCharParameterSet(shell::StatMap map);
    void followerParameterSet(FollowerParamInfo info);
    void monsterParameterSet(std::string dataIndex);
    void castleWeaponParameterSet(std::string dataIndex);
    // Name and value pairs; an odd count is a logged error and changes nothing.
    void setParameters(std::vector<std::string> pairs);
    // A hero's passive effects from its skill slots 2 to 4, for its element ("ElType") and weapon
    // kind ("armsType") in the stat map.
    void readHeroPassives(const shell::StatMap& map, const std::array<int, 5>& skills);
    // Writes one graph parameter; nothing without a graph.
    void setParameter(const std::string& name, const engine::Value& value);

    void setTargetTag(std::string targetTag) override;
    void setBattleStartParameter(bool on);
    void setBattleStartParameterTrue() { setBattleStartParameter(true); }
    void timeBattleStart();

    // A later round's start: the unit keeps the HP it ended the last round with.
    void hpSet();
    // The hero record of an own hero (its index in the player's hero list), none for others.
    void setCharInfo(int heroListIndex) { charInfoIndex = heroListIndex; }
    const shell::Char* CharInfo() const;

    void barSpriteSet(bool enemy);
    void barSpriteCharSet(bool enemy);

    void buffDamage(int amount) override;
    void buffHeal(int amount) override;

    // ---- dealing and taking damage ----
    // The attack hit of the unit's attack clip.
    void sendDamage();
    void getDamage(int d);
    void getDamageCri(int d);
    void getMagicAttDamage(int d);
    void getMagicAttDamageCri(int d);
    void getDefAttDamage(int d);
    void getDefAttDamageCri(int d);
    void getDiaDamage(int d);
    void getDiaDamageCri(int d);
    void skillGetDamage(SkillDamage hit);
    void skillGetDamageCri(SkillDamage hit);
    void getEffectDamage(float share);
    void sendHeal(int amount);
    void getEffectHeal(float share);
    // The common end of every damage message: amount a, critical flag c.
    void intake(int amount, bool critical);
    void damageLabelView(int damage, float factor);
    void healLabelView(int amount);
    // The round-end check after a death: true when no enemy is left; no own unit left ends the
    // stage.
    bool battleUnitChack();
    void hpSetEnd();
    // The HUD's hero icon of an own hero: it is sent "hpSet" with the HP share after every change.
    void setCharIcon(engine::GameObject* icon) { charIcon = engine::Ref<engine::GameObject>(icon); }
    engine::GameObject* CharIcon() const { return charIcon.get(); }
    // The victory slow motion's steps: the time scale.
    void timeSet(float value);
    bool isDead() const;

    // ---- skill hits and passives ----
    // The hit frame of a hero's skill clip: reads the skill's "activeskill" row and applies it
    // around `skillTargetPos` (a rally skill first gathers the followers). Nothing without a game
    // model or while no hero skill is cast (`skillIndex` -1).
    void skillEffect();
    // Damage to opponents and healing to the own side within the radius (-1: unlimited) of
    // `skillTargetPos`, the hit effect (may be none) on each damaged unit, and one buff for each
    // (target code, buff index) pair whose index is not "-1".
    void skillSendDamage(const engine::Template* hitEffect, int radius, SkillDamage damage, SkillDamage heal,
                         std::vector<std::pair<std::string, std::string>> buffPairs);
    // The rally: every own follower walks to p, offset by its registry position. With the flag
    // only the caster's group takes part.
    void skillFollowerPosSet(engine::Vec3 point, bool sameGroupOnly);
    void skillFollowerMyPosSet(bool sameGroupOnly);
    // Battle start: applies the passives collected at set-up to their receivers.
    void passiveEffect();
    // One "buffextrardinary" effect on this unit: a stat raise or an on-hit effect.
    void addPassiveBuffEffect(std::string effectIndex);

    // ---- round end, coins and the end run ----
    // After the last enemy's slow motion: the coins ("coin_"), or on a plunder map the stage's end
    // 2 s later ("plunderMapEnd").
    void coinView();
    // The round is decided: the unit stops; after the last round (or on a plunder map) it cheers.
    void endChar(bool unused);
    // Between rounds: turn toward the exit and run until disabled ("endRun").
    void battleEndRun();
    // The category after a random wait of up to 1 s.
    void randomDelayAniPlay(std::string category);

    // ---- pooled life cycle, walking and clips ----
    void disable();
    void GOdespawn();
    void endDestoryEnumy();
    void AIReset();
    void setSMPosTarget(engine::Vec3 point);
    void setStoppingDistance1();
    void aniPlayIdel();
    void aniAttack();
    void castleWeaponAttack();
    void MoveAniPlay();
    void init() {}
    engine::NavMeshAgent* agent() const;

    // ---- skill casting and the clips' skill events ----
    // A hero's skill of slot s at point p (the HUD's skill button): the graph pauses, the unit
    // turns toward p, shows the description and the range ring and plays the clip ("skill").
    void skillUse(int slot, engine::Vec3 point);
    // A monster's queued skill k with clip c ("skill_"); no ring, `skillIndex` stays -1.
    void skillUse(const std::string& key, const std::string& clip, engine::Vec3 point);
    void skillRangeView(engine::Vec3 point, float radius);
    void rangeSkillObjectFire_Target();
    void rangeSkillObjectFire_Add();
    void fireObjectEnd();
    void rangeSkillObjectMoveEvent(models::bremto::cameraMoveInfo info);
    void messageCameraShake(models::bremto::ShakeLevel level);
    void messageCameraMove(models::bremto::cameraMoveInfo info);
    void messageCameraReset();
    void messageSpeedControl(float factor);

    // The game model, or none.
    models::MorvaneCharacters* OvrinChar_pc() const;
    // The library model that is not a game model, or none.
    models::bremto::OvrinChar* OvrinChar() const;
    // The weapon whose projectile name the unit fires (see the header comment of the source).
    models::bremto::WeaponSupport* WSupport();
    int getMaxHp() const { return stats.hp; }
    int getCurHp() const { return stats.curHp; }

    engine::Ref<engine::GameObject> hpBarGo;
    CharActionType actionType = CharActionType::Attack;
    bool isCastleWeapon = false;
    int attackScale = 0;
    int attRange = 0;
    std::array<std::string, 6> monText{};
    std::vector<int> passiveEffectTargetIndexList;
    std::vector<std::string> passiveEffectList;
    bool isBattleStart = false;
    float attCool = 0.8f;
    std::string monAttSoundName = "non";
    std::string mondefSoundName = "non";
    std::string timeSkillIndex1, timeSkillIndex2, hpSkillIndex1, hpSkillIndex2;
    int64_t timeSkilluseTime = 0;
    int64_t lastSkilluseTime = 0;
    int hpskillUseHp = 0;
    int lastSkillUseHp = 0;
    int64_t listskillCoolTime = 0;
    bool isHpSetEnd = true;
    bool isSkillUesing = false;
    bool isStart = false;
    float iconHp = 0;
    std::string aniAttackName;
    std::vector<AttackEffect> attackEffectList;
    std::vector<std::string> skillIndexList;
    int skillIndex = -1;
    std::string curUseSkillIndex;
    engine::Vec3 target{};
    engine::Vec3 skillTargetPos{};
    engine::Ref<engine::GameObject> curFireObject;
    int64_t nextSkillCoolTime = 0;

private:
    // The weapon it forgets when disabled; the walk restarts "smMove".
    friend class UnitLifeCycle;
    friend class UnitWalk;

    engine::Routine setBarSprite(bool enemy);
    engine::Routine setCharBarSprite(bool enemy);
    engine::Routine smMove(engine::Vec3 point);
    engine::Routine coin_();
    engine::Routine plunderMapEnd();
    engine::Routine endRun();
    engine::Routine delayedClip(std::string category);
    engine::Routine skill();
    engine::Routine skill_(std::string clip);
    engine::Routine skillChack();

    engine::Ref<models::bremto::WeaponSupport> wSupport;
    engine::Ref<engine::GameObject> charIcon;
    int charInfoIndex = -1;
};

}  // namespace battle
