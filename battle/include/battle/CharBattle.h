#pragma once
// The ordinary battle unit: the player's heroes and their followers, the round's monsters and the
// castle weapons. Each kind takes its stats from its sheets through one set-up message, which ends
// in `setParameters` (base and end stats, buff state reset); the unit steers its graph through
// named parameters ("attackCool", "AttackRange", "TargetTag", "isBattle" ...), keeps its side's
// target tag, borrows an HP gauge from the shared pool while enabled and joins the running battle
// when it was a timed spawn. A set-up whose row or cell is missing is logged with the sheet, the
// key and the column and changes nothing.
#include "battle/FollowerParamInfo.h"
#include "battle/StatParticipant.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Value;
}
namespace models {
class MorvaneCharacters;
}
namespace models::bremto {
class WeaponSupport;
}
namespace shell {
class Char;
class StatMap;
}

namespace battle {

class SheetRow;

class CharBattle : public StatParticipant {
public:
    static void describe(engine::TypeInfo<CharBattle>& t);
    enum class CharActionType { Attack = 0, heal = 1, MagicAttack = 2, CastleWeaponAttack = 3 };

    void setClassName() override { className = "CharBattle"; }
    void onEnable() override;
    void onDisable() override;

    void charParametersSet(int charIndex);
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

private:
    engine::Routine setBarSprite(bool enemy);
    engine::Routine setCharBarSprite(bool enemy);
    bool applyHero(const shell::StatMap& map);
    bool applyMonster(const std::string& sheet, const SheetRow& row, const std::string& dataIndex);
    void applyRanged(const std::string& shootIndex);
    void setAttackSpeed(float attackSpeed);
    void takeGauge();
    bool hasGraph() const;

    engine::Ref<models::bremto::WeaponSupport> wSupport;
    int charInfoIndex = -1;
};

}  // namespace battle
