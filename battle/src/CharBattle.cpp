#include "battle/CharBattle.h"

#include "battle/AttackHit.h"
#include "battle/BattleHudLink.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/DamageFormula.h"
#include "battle/DamageMessage.h"
#include "battle/PassiveSkill.h"
#include "battle/SkillHit.h"
#include "battle/BattleStage.h"
#include "battle/CharUnit.h"
#include "battle/SheetRow.h"
#include "battle/SkillCast.h"
#include "battle/CameraTween.h"
#include "bremto/ShakeLevel.h"
#include "bremto/cameraMoveInfo.h"
#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "bremto/WeaponSupport.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/pool/Pool.h"
#include "engine/tween/Tween.h"
#include "models/MorvaneCharacters.h"
#include "shell/CellNumber.h"
#include "shell/Char.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"
#include "shell/StatMap.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"
#include "statemachine/StateMachineBehaviour.h"
#include "battle/TutorialLink.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace battle {

namespace {

constexpr const char* kGaugePool = "PoolManager";
constexpr const char* kEntranceClip = "39";

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == sep) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

std::string withoutPercent(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '%'), text.end());
    return text;
}

// The texts of one row, all read before anything is set: the first one missing ends the read.
struct Cells {
    const SheetRow& row;
    bool ok = true;
    std::string get(std::string_view column) {
        if (!ok) return {};
        auto v = row.text(column);
        if (!v) ok = false;
        return v.value_or("");
    }
};

std::optional<float> number(const std::string& text) { return shell::CellNumber::toFloat(text); }

std::optional<std::string> stat(const shell::StatMap& map, std::string_view name) {
    auto v = map.get(name);
    if (!v) ELOG_ERROR("hero stats: no \"{}\"", name);
    return v;
}

// int(x × (e + 1)) in single precision, truncated.
std::string scaled(int base, float evo) {
    return std::to_string(static_cast<int>(static_cast<float>(base) * (evo + 1.0f)));
}

}  // namespace

void CharBattle::describe(engine::TypeInfo<CharBattle>& t) {
    t.base<StatParticipant>();
    t.field("attackScale", &CharBattle::attackScale);
    t.field("attRange", &CharBattle::attRange);
    t.field("attCool", &CharBattle::attCool);
    t.field("isCastleWeapon", &CharBattle::isCastleWeapon);
    t.method("charParametersSet", &CharBattle::charParametersSet);
    t.method("followerParameterSet", &CharBattle::followerParameterSet);
    t.method("monsterParameterSet", &CharBattle::monsterParameterSet);
    t.method("castleWeaponParameterSet", &CharBattle::castleWeaponParameterSet);
    t.method("setParameters", &CharBattle::setParameters);
    t.method("setTargetTag", &CharBattle::setTargetTag);
    t.method("setBattleStartParameter", &CharBattle::setBattleStartParameter);
    t.method("setBattleStartParameterTrue", &CharBattle::setBattleStartParameterTrue);
    t.method("timeBattleStart", &CharBattle::timeBattleStart);
    t.method("hpSet", &CharBattle::hpSet);
    t.method("barSpriteSet", &CharBattle::barSpriteSet);
    t.method("barSpriteCharSet", &CharBattle::barSpriteCharSet);
    t.routine("setBarSprite", &CharBattle::setBarSprite);
    t.routine("setCharBarSprite", &CharBattle::setCharBarSprite);
    t.field("isSkillUesing", &CharBattle::isSkillUesing);
    t.field("isHpSetEnd", &CharBattle::isHpSetEnd);
    t.method("sendDamage", &CharBattle::sendDamage);
    t.method("getDamage", &CharBattle::getDamage);
    t.method("getDamageCri", &CharBattle::getDamageCri);
    t.method("getMagicAttDamage", &CharBattle::getMagicAttDamage);
    t.method("getMagicAttDamageCri", &CharBattle::getMagicAttDamageCri);
    t.method("getDefAttDamage", &CharBattle::getDefAttDamage);
    t.method("getDefAttDamageCri", &CharBattle::getDefAttDamageCri);
    t.method("getDiaDamage", &CharBattle::getDiaDamage);
    t.method("getDiaDamageCri", &CharBattle::getDiaDamageCri);
    t.method("skillGetDamage", &CharBattle::skillGetDamage);
    t.method("skillGetDamageCri", &CharBattle::skillGetDamageCri);
    t.method("skillEffect", &CharBattle::skillEffect);
    t.method("skillFollowerMyPosSet", &CharBattle::skillFollowerMyPosSet);
    t.method("passiveEffect", &CharBattle::passiveEffect);
    t.method("addPassiveBuffEffect", &CharBattle::addPassiveBuffEffect);
    t.method("getEffectDamage", &CharBattle::getEffectDamage);
    t.method("sendHeal", &CharBattle::sendHeal);
    t.method("getEffectHeal", &CharBattle::getEffectHeal);
    t.method("hpSetEnd", &CharBattle::hpSetEnd);
    t.method("timeSet", &CharBattle::timeSet);
    t.method("disable", &CharBattle::disable);
    t.method("GOdespawn", &CharBattle::GOdespawn);
    t.method("endDestoryEnumy", &CharBattle::endDestoryEnumy);
    t.method("AIReset", &CharBattle::AIReset);
    t.method("setSMPosTarget", &CharBattle::setSMPosTarget);
    t.method("setStoppingDistance1", &CharBattle::setStoppingDistance1);
    t.method("aniPlayIdel", &CharBattle::aniPlayIdel);
    t.method("aniAttack", &CharBattle::aniAttack);
    t.method("castleWeaponAttack", &CharBattle::castleWeaponAttack);
    t.method("MoveAniPlay", &CharBattle::MoveAniPlay);
    t.method("init", &CharBattle::init);
    t.routine("smMove", &CharBattle::smMove);
    t.method("coinView", &CharBattle::coinView);
    t.method("endChar", &CharBattle::endChar);
    t.method("battleEndRun", &CharBattle::battleEndRun);
    t.method("randomDelayAniPlay", &CharBattle::randomDelayAniPlay);
    t.routine("coin_", &CharBattle::coin_);
    t.routine("plunderMapEnd", &CharBattle::plunderMapEnd);
    t.routine("endRun", &CharBattle::endRun);
    t.field("skillIndex", &CharBattle::skillIndex);
    t.field("curUseSkillIndex", &CharBattle::curUseSkillIndex);
    t.method("rangeSkillObjectFire_Target", &CharBattle::rangeSkillObjectFire_Target);
    t.method("rangeSkillObjectFire_Add", &CharBattle::rangeSkillObjectFire_Add);
    t.method("fireObjectEnd", &CharBattle::fireObjectEnd);
    t.method("rangeSkillObjectMoveEvent", &CharBattle::rangeSkillObjectMoveEvent);
    t.method("messageCameraShake", &CharBattle::messageCameraShake);
    t.method("messageCameraMove", &CharBattle::messageCameraMove);
    t.method("messageCameraReset", &CharBattle::messageCameraReset);
    t.method("messageSpeedControl", &CharBattle::messageSpeedControl);
    t.routine("skill", &CharBattle::skill);
    t.routine("skill_", &CharBattle::skill_);
    t.routine("skillChack", &CharBattle::skillChack);
}

models::MorvaneCharacters* CharBattle::OvrinChar_pc() const {
    return gameObject()->getComponent<models::MorvaneCharacters>();
}

models::bremto::OvrinChar* CharBattle::OvrinChar() const {
    for (auto* m : gameObject()->getComponents<models::bremto::OvrinChar>())
        if (!dynamic_cast<models::MorvaneCharacters*>(m)) return m;
    return nullptr;
}

// A unit with a game model fires the weapon it holds: the first child of its first weapon mount
// whose name has "Clone" in it; any other unit the weapon component on its own object.
models::bremto::WeaponSupport* CharBattle::WSupport() {
    if (wSupport) return wSupport.get();
    if (auto* pc = OvrinChar_pc()) {
        engine::Transform* mount = pc->weaponParent.empty() ? nullptr : pc->weaponParent[0].get();
        for (int i = 0; mount && i < mount->childCount(); ++i) {
            engine::GameObject* child = mount->child(i)->gameObject();
            if (child->name().find("Clone") == std::string::npos) continue;
            if (auto* w = child->getComponent<models::bremto::WeaponSupport>()) {
                wSupport = engine::Ref<models::bremto::WeaponSupport>(w);
                break;
            }
        }
    } else if (auto* w = gameObject()->getComponent<models::bremto::WeaponSupport>()) {
        wSupport = engine::Ref<models::bremto::WeaponSupport>(w);
    }
    return wSupport.get();
}

bool CharBattle::hasGraph() const {
    auto* runner = gameObject()->getComponent<StateMachine::StateMachineBehaviour>();
    return runner && runner->executingStateMachine;
}

void CharBattle::setParameter(const std::string& name, const engine::Value& value) {
    if (auto* runner = gameObject()->getComponent<StateMachine::StateMachineBehaviour>()) runner->SetParameter(name, value);
}

void CharBattle::setAttackSpeed(float attackSpeed) {
    stats.attspeed = std::max(100.0f, attackSpeed);
    setParameter("attackCool", stats.attspeed * 0.01f + attCool);
}

// ---- heroes ------------------------------------------------------------------------------

void CharBattle::charParametersSet(int charIndex) {
    auto info = shell::UserData::userInfo;
    const shell::Char* hero = nullptr;
    if (info)
        for (const auto& c : info->charList)
            if (c.charIndex == charIndex) {
                hero = &c;
                break;
            }
    if (!hero) {
        ELOG_ERROR("charParametersSet: the player has no hero {}", charIndex);
        return;
    }
    shell::StatMap map = hero->getEndStatDic();
    if (!applyHero(map)) return;
    readHeroPassives(map, hero->skillSet);
    auto* pc = OvrinChar_pc();
    auto* hud = BattleHudLink::current();
    if (pc && !pc->isEnumy && hud && hud->CurRound() == 1)
        BattleStage::HeroHpSet()[charIndex] = static_cast<int>(*number(*map.get("end_hp")));
}

bool CharBattle::applyHero(const shell::StatMap& map) {
    static const char* kNumbers[] = {"end_cri", "attackScale", "end_attS", "MoveSpeed", "end_dodge", "end_hp",
                                     "end_def", "end_att",     "end_mag",  "end_mdef"};
    for (const char* name : kNumbers) {
        auto v = stat(map, name);
        if (!v) return false;
        if (!number(*v)) {
            ELOG_ERROR("hero stats: \"{}\" is not a number: \"{}\"", name, *v);
            return false;
        }
    }
    const int scale = static_cast<int>(*number(*map.get("attackScale")));
    if (scale > 1 && !(map.get("attRange") && number(*map.get("attRange")))) {
        ELOG_ERROR("hero stats: no number \"attRange\" for a splash of {}", scale);
        return false;
    }
    stats.cri = *number(*map.get("end_cri"));
    attackScale = scale;
    if (scale > 1) attRange = static_cast<int>(*number(*map.get("attRange")));
    const std::string type = map.get("ActionType").value_or("");
    if (type == "2") actionType = CharActionType::heal;
    else if (type == "3") actionType = CharActionType::MagicAttack;
    setAttackSpeed(*number(*map.get("end_attS")));
    setParameter("MoveSpeed", *number(*map.get("MoveSpeed")));
    stats.dodge = stats.endDodge = *number(*map.get("end_dodge"));
    setParameters({"hp", *map.get("end_hp"), "def", *map.get("end_def"), "att", *map.get("end_att"), "mag",
                   *map.get("end_mag"), "mdef", *map.get("end_mdef")});
    return true;
}

// Passives in skill slots 2 to 4; one that needs another element or weapon kind than the
// hero's gives nothing ("-1" matches any).
void CharBattle::readHeroPassives(const shell::StatMap& map, const std::array<int, 5>& skills) {
    passiveEffectTargetIndexList.clear();
    passiveEffectList.clear();
    const std::string element = map.get("ElType").value_or("");
    const std::string arms = map.get("armsType").value_or("");
    for (int slot = 2; slot <= 4; ++slot) {
        const std::string index = std::to_string(skills[static_cast<size_t>(slot)]);
        if (index == "-1" || index == "0") continue;
        SheetRow row("passiveskill", "idataindex", index);
        Cells cells{row};
        std::string attribute = cells.get("iattribute");
        std::string weapon = cells.get("iarms");
        std::string targets = cells.get("ibufftarget");
        std::string effects = cells.get("irestoration");
        if (!cells.ok) continue;
        if (attribute != "-1" && attribute != element) continue;
        if (weapon != "-1" && weapon != arms) continue;
        auto targetList = split(targets, '/');
        auto effectList = split(effects, '/');
        for (size_t j = 0; j < effectList.size(); ++j) {
            auto code = j < targetList.size() ? shell::CellNumber::toInt(targetList[j]) : std::nullopt;
            if (!code) {
                ELOG_ERROR("sheet \"passiveskill\", idataindex \"{}\": target {} of \"ibufftarget\" is missing", index, j);
                break;
            }
            passiveEffectTargetIndexList.push_back(*code);
            passiveEffectList.push_back(effectList[j]);
        }
    }
}

// ---- followers and monsters ----------------------------------------------------------------

void CharBattle::followerParameterSet(FollowerParamInfo info) {
    SheetRow row("follower", "idataindex", info.Name());
    Cells cells{row};
    std::string hp = cells.get("ihp"), att = cells.get("iatt"), def = cells.get("idef"), mdef = cells.get("iskilldef");
    std::string crit = cells.get("pcritical"), type = cells.get("itype"), shoot = cells.get("ishootindex");
    std::string speed = cells.get("iattspeed"), dodge = cells.get("pdodge"), passive = cells.get("ipassiveindex");
    std::string sound = cells.get("sattsound"), hitSound = cells.get("sdamegesound");
    std::string range = cells.ok && shoot != "-1" ? cells.get("iattdistance") : "1";
    if (!cells.ok) return;
    auto ihp = shell::CellNumber::toInt(hp), iatt = shell::CellNumber::toInt(att);
    auto idef = shell::CellNumber::toInt(def), imdef = shell::CellNumber::toInt(mdef);
    auto pcrit = number(withoutPercent(crit)), aspeed = number(speed), pdodge = number(dodge);
    if (!ihp || !iatt || !idef || !imdef || !pcrit || !aspeed || !pdodge || !number(range)) {
        ELOG_ERROR("sheet \"follower\", idataindex \"{}\": a stat is not a number", info.Name());
        return;
    }
    stats.cri = *pcrit / 100.0f;
    monAttSoundName = sound;
    mondefSoundName = hitSound;
    if (type == "2") {
        actionType = CharActionType::heal;
        setParameter("isHealType", true);
        auto group = CharUnit::getCharUnit(charUnitKey);
        StatParticipant* leader = group ? group->Char() : nullptr;
        if (leader) setParameter("Target", engine::Value(static_cast<engine::Object*>(leader->gameObject())));
    } else if (type == "6") {
        actionType = CharActionType::MagicAttack;
    } else if (type == "3") {
        actionType = CharActionType::CastleWeaponAttack;
    }
    applyRanged(shoot);
    setAttackSpeed(*aspeed);
    stats.dodge = stats.endDodge = *pdodge;
    passiveEffectTargetIndexList.clear();
    passiveEffectList.clear();
    if (passive != "-1") {
        SheetRow p("passiveskill", "idataindex", passive);
        Cells pc{p};
        auto targets = split(pc.get("ibufftarget"), '/');
        auto effects = split(pc.get("irestoration"), '/');
        for (size_t j = 0; pc.ok && j < effects.size() && j < targets.size(); ++j) {
            auto code = shell::CellNumber::toInt(targets[j]);
            if (!code) break;
            passiveEffectTargetIndexList.push_back(*code);
            passiveEffectList.push_back(effects[j]);
        }
    }
    setParameters({"hp", scaled(*ihp, info.Evo()), "def", scaled(*idef, info.Evo()), "att", scaled(*iatt, info.Evo()),
                   "mdef", scaled(*imdef, info.Evo()), "attrange", range});
}

void CharBattle::applyRanged(const std::string& shootIndex) {
    auto* weapon = WSupport();
    if (weapon) weapon->setObjectName(shootIndex != "-1" ? shootIndex : "");
}

void CharBattle::monsterParameterSet(std::string dataIndex) {
    const bool event = dataIndex.size() > 4 && dataIndex[4] == '9';
    const std::string sheet = event ? "eventbossmob" : "normalmob";
    SheetRow row(sheet, "idataindex", dataIndex);
    applyMonster(sheet, row, dataIndex);
}

bool CharBattle::applyMonster(const std::string& sheet, const SheetRow& row, const std::string& dataIndex) {
    const bool event = sheet == "eventbossmob";
    Cells cells{row};
    std::string hp = cells.get("ihp"), att = cells.get("iatt"), def = cells.get("idef"), mdef = cells.get("iskilldef");
    std::string crit = cells.get("pcritical"), type = cells.get("itype"), shoot = cells.get("ishootindex");
    std::string dodge = cells.get("pdodge");
    std::string passive = cells.get(event ? "ipassiveindex1" : "ipassiveindex");
    std::string range = cells.ok && shoot != "-1" ? cells.get("iattdistance") : "1";
    auto* library = OvrinChar();
    auto* pc = OvrinChar_pc();
    models::bremto::OvrinChar* shape = library ? library : pc;
    const bool bossModel = shape && shape->charType == models::bremto::OvrinChar::Type::Boss;
    std::string speed = (!event || bossModel) ? cells.get("iattspeed") : "100";
    std::string size = event ? "1" : cells.get("fmobsize");
    if (!cells.ok) return false;
    auto pcrit = number(withoutPercent(crit)), pdodge = number(dodge), aspeed = number(speed), fsize = number(size);
    if (!pcrit || !pdodge || !aspeed || !fsize || !number(range) || !number(hp)) {
        ELOG_ERROR("sheet \"{}\", idataindex \"{}\": a stat is not a number", sheet, dataIndex);
        return false;
    }
    if (event) {
        timeSkillIndex1 = row.text("itimeskillindex1").value_or("-1");
        timeSkillIndex2 = row.text("itimeskillindex2").value_or("-1");
        hpSkillIndex1 = row.text("ihpskillindex1").value_or("-1");
        hpSkillIndex2 = row.text("ihpskillindex2").value_or("-1");
        constexpr int64_t kTicksPerSecond = 10'000'000;
        timeSkilluseTime = static_cast<int64_t>(row.toInt("iskilltimeuse").value_or(0)) * kTicksPerSecond;
        hpskillUseHp = row.toInt("iskillhpuse").value_or(0);
        listskillCoolTime = static_cast<int64_t>(row.toInt("idelaytime").value_or(0)) * kTicksPerSecond;
        lastSkilluseTime = world().clock().nowTicks();
        skillIndexList.clear();
    } else {
        monAttSoundName = row.text("sattsound").value_or("non");
        mondefSoundName = row.text("sdamegesound").value_or("non");
    }
    if (library && library->charType == models::bremto::OvrinChar::Type::Monster)
        for (size_t i = 0; i < monText.size(); ++i)
            monText[i] = row.text("srandomtext" + std::to_string(i + 1)).value_or("");
    stats.cri = *pcrit / 100.0f;
    if (type == "3") actionType = CharActionType::MagicAttack;
    applyRanged(shoot);
    if (!event) {
        transform()->setLocalScale(engine::Vec3{1, 1, 1} * *fsize);
        setAttackSpeed(*aspeed);
    }
    stats.dodge = stats.endDodge = *pdodge;
    passiveEffectTargetIndexList.clear();
    passiveEffectList.clear();
    if (passive != "-1") {
        SheetRow p("passiveskill", "idataindex", passive);
        if (auto effects = p.text("irestoration"))
            for (const auto& e : split(*effects, '/')) {
                passiveEffectTargetIndexList.push_back(1);
                passiveEffectList.push_back(e);
            }
    }
    if (bossModel) {
        setAttackSpeed(*aspeed);
        if (*number(range) < 3) range = "3";
    }
    setParameters({"hp", hp, "def", def, "att", att, "mdef", mdef, "attrange", range});
    if (event) {
        lastSkillUseHp = stats.hp;
        startRoutine("skillChack");
    }
    return true;
}

// ---- castle weapons ------------------------------------------------------------------------

void CharBattle::castleWeaponParameterSet(std::string dataIndex) {
    SheetRow row("ecastleweapon", "idataindex", dataIndex);
    Cells cells{row};
    std::string hp = cells.get("ihp"), att = cells.get("iatt"), def = cells.get("idef"), cool = cells.get("icooldown");
    std::string type = cells.get("itype");
    if (!cells.ok) return;
    auto iatt = number(att), fcool = number(cool);
    if (!iatt || !fcool) {
        ELOG_ERROR("sheet \"ecastleweapon\", idataindex \"{}\": a stat is not a number", dataIndex);
        return;
    }
    std::string shoot, angle, range;
    if (*iatt > 0) {
        shoot = cells.get("ishootindex");
        angle = cells.get("iattangle");
        range = cells.get("iattrange");
        if (!cells.ok || !number(angle) || !shell::CellNumber::toInt(range)) return;
    }
    isCastleWeapon = true;
    if (type == "1") actionType = CharActionType::Attack;
    else if (type == "2") actionType = CharActionType::heal;
    else if (type == "3") actionType = CharActionType::MagicAttack;
    monAttSoundName = row.text("sattsound").value_or("non");
    ELOG_INFO("castle weapon {}: attack {}", dataIndex, att);
    if (!(*iatt > 0)) {
        setParameters({"hp", hp, "def", def});
        return;
    }
    if (auto* weapon = WSupport()) weapon->setObjectName(shoot);
    setParameter("Angle", *number(angle));
    setParameter("attackCool", *fcool + attCool);
    gameObject()->sendMessage("setAngle", engine::Value(*number(angle)), true);
    gameObject()->sendMessage("setRange", engine::Value(*number(range)), true);
    setParameters({"hp", hp, "def", def, "att", att, "iattrange", range});
}

// ---- stats -----------------------------------------------------------------------------------

void CharBattle::setParameters(std::vector<std::string> pairs) {
    if (pairs.size() % 2 != 0) {
        ELOG_ERROR("setParameters Error: requires an even number of arguments!");
        return;
    }
    if (buffEffectDic) buffEffectDic->clear();
    if (buffKeyList) buffKeyList->clear();
    stats.isStun = false;
    stats.isDefAttState = false;
    stats.pdieAtt = 0;
    hideBuffObjects();
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const std::string& name = pairs[i];
        const std::string& value = pairs[i + 1];
        auto f = number(value);
        auto n = shell::CellNumber::toInt(value);
        const bool known = name == "att" || name == "Att" || name == "ATT" || name == "def" || name == "Def" ||
                           name == "DEF" || name == "hp" || name == "Hp" || name == "HP" || name == "mag" ||
                           name == "Mag" || name == "MAG" || name == "mdef" || name == "Mdef" || name == "MDEF" ||
                           name == "iattrange" || name == "attrange" || name == "AttackRange";
        if (!known && name != "heal" && name != "Heal" && name != "HEAL") {
            ELOG_INFO("??? : {}", value);
            continue;
        }
        if (name == "heal" || name == "Heal" || name == "HEAL") continue;
        const bool wantsInt = name != "att" && name != "Att" && name != "ATT" && name != "def" && name != "Def" &&
                              name != "DEF" && name != "attrange" && name != "AttackRange";
        if ((wantsInt && !n) || (!wantsInt && !f)) {
            ELOG_ERROR("setParameters: \"{}\" is not a number for \"{}\"", value, name);
            continue;
        }
        if (name == "att" || name == "Att" || name == "ATT") stats.att = stats.endAtt = static_cast<int>(*f);
        else if (name == "def" || name == "Def" || name == "DEF") stats.def = stats.endDef = static_cast<int>(*f);
        else if (name == "hp" || name == "Hp" || name == "HP") stats.hp = stats.curHp = *n;
        else if (name == "mag" || name == "Mag" || name == "MAG") stats.mag = stats.endMag = *n;
        else if (name == "mdef" || name == "Mdef" || name == "MDEF") {
            ELOG_INFO("mdef : {}", value);
            stats.mdef = stats.endMdef = *n;
        } else if (name == "iattrange") setParameter("AttackRange", static_cast<float>(*n));
        else setParameter("AttackRange", *f);
    }
    buffEffectUpdate(nullptr);
    isBattleStart = false;
    isHpSetEnd = true;
}

// ---- tags, battle start, gauges ----------------------------------------------------------

void CharBattle::setTargetTag(std::string targetTag) {
    if (!hasGraph()) return;
    auto* pc = OvrinChar_pc();
    std::string written = targetTag;
    if (pc && pc->charType == models::bremto::OvrinChar::Type::Character && actionType == CharActionType::heal)
        written = targetTag == "My" ? "EnumyHeroHeal" : "MyHeroHeal";
    else if (actionType == CharActionType::heal && isCastleWeapon)
        written = targetTag == "My" ? "Enumy" : "My";
    setParameter("TargetTag", written);
    for (auto* m : gameObject()->getComponents<models::bremto::OvrinChar>()) m->isEnumy = targetTag == "My";
}

void CharBattle::setBattleStartParameter(bool on) {
    isBattleStart = true;
    setParameter("isBattle", on);
}

// A timed spawn joins the running battle: its HP counts toward the enemy total once, and a unit
// with the entrance clip "39" plays it (then "01") and fights 1.1 s later.
void CharBattle::timeBattleStart() {
    if (isBattleStart) return;
    if (auto* hud = BattleHudLink::current()) hud->AddEnumyMaxHp(stats.hp);
    std::vector<engine::Animation*> players;
    if (auto* own = gameObject()->getComponent<engine::Animation>()) {
        if (own->hasClip(kEntranceClip)) players.push_back(own);
    } else if (auto* pc = OvrinChar_pc(); pc && pc->animationgroup) {
        for (int i = 0; i < pc->animationgroup->childCount(); ++i)
            if (auto* a = pc->animationgroup->child(i)->gameObject()->getComponent<engine::Animation>())
                if (a->hasClip(kEntranceClip)) players.push_back(a);
    }
    if (players.empty()) {
        setBattleStartParameter(true);
        return;
    }
    isBattleStart = true;
    stopAllRoutines();
    for (auto* a : players) {
        a->play(kEntranceClip);
        a->playQueued("01");
    }
    invoke("setBattleStartParameterTrue", 1.1);
}

void CharBattle::barSpriteSet(bool enemy) { startRoutine("setBarSprite", setBarSprite(enemy)); }

void CharBattle::barSpriteCharSet(bool enemy) { startRoutine("setCharBarSprite", setCharBarSprite(enemy)); }

engine::Routine CharBattle::setBarSprite(bool enemy) {
    co_await engine::wait::seconds(0.4);
    if (hpBarGo) hpBarGo->sendMessage("setSprite", engine::Value(enemy), true);
}

engine::Routine CharBattle::setCharBarSprite(bool enemy) {
    co_await engine::wait::seconds(0.4);
    if (hpBarGo) hpBarGo->sendMessage("setCharSprite", engine::Value(enemy), true);
}


// The unit's HP gauge: "petHpGage" for a library model, "unitHpGage" for a hero's game model
// (the second wins when both are there), under "UI Root/BattleUIParent" of "GameScene".
void CharBattle::takeGauge() {
    auto* pool = engine::pool::Pool::shared(gameObject()->world());
    engine::GameObject* root = engine::GameObject::find("GameScene");
    engine::Transform* parent = root ? root->transform()->find("UI Root/BattleUIParent") : nullptr;
    if (!pool || !parent) return;
    std::vector<std::pair<const char*, models::bremto::OvrinChar*>> wanted;
    if (auto* library = OvrinChar()) wanted.emplace_back("petHpGage", library);
    auto* pc = OvrinChar_pc();
    if (pc && pc->charType == models::bremto::OvrinChar::Type::Character) wanted.emplace_back("unitHpGage", pc);
    for (auto& [name, model] : wanted) {
        engine::Transform* gauge = pool->spawn(name, parent);
        if (!gauge) continue;
        gauge->setLocalScale({1, 1, 1});
        hpBarGo = engine::Ref<engine::GameObject>(gauge->gameObject());
        gauge->gameObject()->sendMessage("setTargetTra", engine::Value(static_cast<engine::Object*>(model->barGageTra.get())), true);
    }
}

const shell::Char* CharBattle::CharInfo() const {
    auto info = shell::UserData::userInfo;
    if (!info || charInfoIndex < 0 || charInfoIndex >= static_cast<int>(info->charList.size())) return nullptr;
    return &info->charList[static_cast<size_t>(charInfoIndex)];
}

// A hero that starts a later round without HP dies by a hit of 1, which does not end the round.
void CharBattle::hpSet() {
    iconHp = stats.hp > 0 ? static_cast<float>(stats.curHp) / static_cast<float>(stats.hp) : 0.0f;
    isHpSetEnd = false;
    if (stats.curHp <= 0) getDamage(1);
    isHpSetEnd = true;
    reportIconHp();
}

void CharBattle::hpSetEnd() {
    iconHp = stats.hp > 0 ? static_cast<float>(stats.curHp) / static_cast<float>(stats.hp) : 0.0f;
    reportIconHp();
}

void CharBattle::reportIconHp() {
    if (charIcon) charIcon->sendMessage("hpSet", engine::Value(iconHp));
}

void CharBattle::buffDamage(int amount) { intake(amount, false); }

void CharBattle::buffHeal(int amount) { sendHeal(amount); }

// ---- dealing and taking damage ---------------------------------------------------------------

namespace {

constexpr const char* kHitEffect = "Damage01";
constexpr double kHitEffectSeconds = 4.0;
constexpr const char* kDeadTag = "Untagged";

float draw() { return engine::Random::stream("battle").value(); }

float share(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f; }

void delayedSound(const std::string& name) {
    if (auto* sound = shell::SoundManager::my.get()) sound->effectSoundDelayPlay(name);
}

}  // namespace

void CharBattle::sendDamage() { AttackHit(*this).run(); }

void CharBattle::getDamage(int d) { intake(DamageFormula::mitigated(d, stats.endDef, draw()), false); }
void CharBattle::getDamageCri(int d) {
    intake(DamageFormula::critical(DamageFormula::mitigated(d, stats.endDef, draw())), false);
}
void CharBattle::getMagicAttDamage(int d) { intake(DamageFormula::mitigated(d, stats.endMdef, draw()), false); }
void CharBattle::getMagicAttDamageCri(int d) {
    intake(DamageFormula::critical(DamageFormula::mitigated(d, stats.endMdef, draw())), false);
}
void CharBattle::getDefAttDamage(int d) { intake(d, false); }
void CharBattle::getDefAttDamageCri(int d) { intake(DamageFormula::critical(d), false); }
void CharBattle::getDiaDamage(int) { intake(DamageFormula::kInstantKill, false); }
void CharBattle::getDiaDamageCri(int) { intake(DamageFormula::kInstantKill, false); }
void CharBattle::skillGetDamage(SkillDamage hit) { intake(DamageFormula::skill(hit, stats.endMdef), false); }
void CharBattle::skillGetDamageCri(SkillDamage hit) { intake(DamageFormula::skillCritical(hit, stats.endMdef), true); }
void CharBattle::getEffectDamage(float p) { intake(static_cast<int>(static_cast<float>(stats.hp) * p), false); }

// Heals are never blocked: not by a cast, a dodge or death.
void CharBattle::sendHeal(int amount) {
    healLabelView(amount);
    stats.curHp = std::min(stats.hp, stats.curHp + amount);
    iconHp = share(stats.curHp, stats.hp);
    reportIconHp();
}

void CharBattle::getEffectHeal(float p) { sendHeal(static_cast<int>(static_cast<float>(stats.hp) * p)); }

bool CharBattle::isDead() const { return gameObject()->tag() == kDeadTag; }

// ---- skill hits and passives (SkillHit, PassiveSkill) ----------------------------------------

void CharBattle::skillEffect() { SkillHit(*this).effect(); }

void CharBattle::skillSendDamage(const engine::Template* hitEffect, int radius, SkillDamage damage, SkillDamage heal,
                                 std::vector<std::pair<std::string, std::string>> buffPairs) {
    SkillHit(*this).apply(hitEffect, radius, damage, heal, buffPairs);
}

void CharBattle::skillFollowerPosSet(engine::Vec3 point, bool sameGroupOnly) { SkillHit(*this).rally(point, sameGroupOnly); }

void CharBattle::skillFollowerMyPosSet(bool sameGroupOnly) { skillFollowerPosSet(transform()->position(), sameGroupOnly); }

void CharBattle::passiveEffect() { PassiveSkill(*this).applyAll(); }

void CharBattle::addPassiveBuffEffect(std::string effectIndex) { PassiveSkill(*this).add(effectIndex); }

void CharBattle::intake(int amount, bool critical) {
    if (amount >= 1 && stats.endDodge > draw()) {
        textLabelView("Miss!");
        return;
    }
    if (isSkillUesing) return;
    const float r = draw();
    if (mondefSoundName != "non") delayedSound(mondefSoundName);
    if (r > 0.85f) delayedSound("kiru1");
    else if (r > 0.7f) delayedSound("kiru2");
    else if (r > 0.55f) delayedSound("kiru3");
    const float v = DamageFormula::variance(draw());
    amount = DamageFormula::varied(amount, v);
    stats.curHp -= amount;
    auto* pc = OvrinChar_pc();
    const std::string& name = gameObject()->name();
    if (pc && !pc->isEnumy && pc->charType == models::bremto::OvrinChar::Type::Character && name.size() >= 4)
        BattleStage::HeroHpSet()[name[3] - '0'] = stats.curHp;
    if (auto* pool = engine::pool::Pool::shared(world()))
        if (engine::Transform* effect = pool->spawn(kHitEffect, transform()->position())) pool->despawn(effect, kHitEffectSeconds);
    const float factor = critical ? v * 2.0f : v;
    if (stats.curHp > 0 || isDead()) {
        if (isDead()) return;
        damageLabelView(amount, factor);
        iconHp = share(stats.curHp, stats.hp);
        reportIconHp();
        if (hpBarGo) {
            hpBarGo->sendMessage("setHpActive", engine::Value(true), true);
            hpBarGo->sendMessage("gageView", engine::Value(iconHp), true);
        }
        return;
    }
    die(amount, factor);
}

void CharBattle::die(int amount, float factor) {
    if (isCastleWeapon)
        if (auto* sound = shell::SoundManager::my.get()) sound->effectSoundPlay("destruction");
    if (buffEffectDic) buffEffectDic->clear();
    if (buffKeyList) buffKeyList->clear();
    buffEffectUpdate(nullptr);
    hideBuffObjects();
    if (engine::GameObject* root = engine::GameObject::find("GameScene"))
        if (engine::Transform* icons = root->transform()->find("UI Root/BattleUI/SkillInfoIcon1300"))
            icons->gameObject()->broadcastMessage("skillCharDeath", engine::Value(static_cast<engine::Object*>(this)));
    if (hpBarGo) {
        hpBarGo->sendMessage("setHpActive", engine::Value(true), true);
        hpBarGo->sendMessage("gageView", engine::Value(0.0f), true);
    }
    iconHp = 0;
    reportIconHp();
    gameObject()->setTag(kDeadTag);
    AIReset();
    playDeathClip();
    if (auto* nma = agent()) nma->setEnabled(false);
    if (gameObject()->name().find("castleweapon") != std::string::npos) gameObject()->sendMessage("offView", {}, true);
    if (models::bremto::OvrinChar* m = model(); m && !charUnitKey.empty())
        if (auto group = CharUnit::getCharUnit(charUnitKey))
            group->removeChar(m->charType == models::bremto::OvrinChar::Type::Monster, this);
    if (!DamageFormula::passesUnvaried(amount)) damageLabelView(amount, factor);
    else textLabelView(shell::LanguageMgr::Instance().getInCodeLanguageString("즉사"));
    endRoundOnDeath();
}

// The round-end rules of a death: the last enemy brings the next wave forward or starts the
// victory slow motion; otherwise the HUD icon refreshes. The body leaves 4 s later.
void CharBattle::endRoundOnDeath() {
    ELOG_INFO("battle: {} falls at {:.2f} s", gameObject()->name(), world().clock().time());
    if (battleUnitChack() && isHpSetEnd) {
        BattleStage* stage = BattleStage::battleStage.get();
        if (stage && !stage->charUnitTimeGenDataList.empty()) {
            for (const auto& wave : stage->charUnitTimeGenDataList)
                if (wave.MonGenTime() == 0) return;
            stage->stageNextTimeGen();
        } else {
            playVictorySlowMotion();
            return;
        }
    } else {
        invoke("hpSetEnd", 0.1);
    }
    invoke("GOdespawn", 4.0);
}

// From 0.05 to 2 in 1.3 s of game time, each step setting the time scale; then the coins.
void CharBattle::playVictorySlowMotion() {
    engine::tween::Args a;
    a.fromFloat = 0.05f;
    a.toFloat = 2.0f;
    a.time = 1.3;
    a.ease = engine::tween::Ease::Linear;
    a.onUpdate.method = "timeSet";
    a.onComplete.method = "coinView";
    engine::tween::valueTo(gameObject(), engine::tween::Kind::ValueFloat, std::move(a));
}

void CharBattle::timeSet(float value) { world().clock().setTimeScale(value); }

bool CharBattle::battleUnitChack() {
    int own = 0, enemies = 0;
    for (auto& entry : OvrinScriptList()) {
        if (!entry || !entry->gameObject()->activeInHierarchy()) continue;
        const std::string& tag = entry->gameObject()->tag();
        if (tag == "My") ++own;
        else if (tag == "Enumy" || tag == "Boss") ++enemies;
    }
    if (enemies == 0) return true;
    if (own == 0)
        if (BattleStage* stage = BattleStage::battleStage.get()) stage->stageEnd();
    return false;
}

void CharBattle::damageLabelView(int damage, float factor) {
    auto* pool = engine::pool::Pool::shared(world());
    engine::Transform* label = pool ? pool->spawn("DamageLabel") : nullptr;
    if (!label) return;
    models::bremto::OvrinChar* m = model();
    DamageMessage message{damage, gaugePoint(), m && m->isEnumy, factor};
    label->gameObject()->sendMessage("damageMessage", engine::Value::ofStruct(message), true);
}

void CharBattle::healLabelView(int amount) {
    auto* pool = engine::pool::Pool::shared(world());
    engine::Transform* label = pool ? pool->spawn("DamageLabel") : nullptr;
    if (!label) return;
    DamageMessage message;
    message.damage = amount;
    message.targetPos = gaugePoint();
    label->gameObject()->sendMessage("healMessage", engine::Value::ofStruct(message), true);
}

// ---- pooled life cycle -------------------------------------------------------------------------

engine::NavMeshAgent* CharBattle::agent() const { return gameObject()->getComponent<engine::NavMeshAgent>(); }

void CharBattle::onEnable() {
    stopAllRoutines();
    for (auto* m : gameObject()->getComponents<models::bremto::OvrinChar>())
        if (m->shadow) m->shadow->transform()->setLocalPosition({});
    if (auto* nma = agent()) nma->setEnabled(true);
    AIReset();
    if (isStart) {
        auto* pc = OvrinChar_pc();
        engine::Transform* group = pc ? pc->animationgroup.get() : nullptr;
        engine::Animation* first = nullptr;
        if (!pc) first = gameObject()->getComponent<engine::Animation>();
        else if (group && group->childCount() > 0) first = group->child(0)->gameObject()->getComponent<engine::Animation>();
        if (first) playOn(*first, "Move01");
    }
    takeGauge();
}

void CharBattle::start() {
    StatParticipant::start();
    if (OvrinChar())
        if (auto* own = gameObject()->getComponent<engine::Animation>()) playOn(*own, "Move01");
    if (auto* pc = OvrinChar_pc(); pc && pc->animationgroup && pc->animationgroup->childCount() > 0) {
        auto* first = pc->animationgroup->child(0)->gameObject()->getComponent<engine::Animation>();
        if (first && first->hasClip(clipOf("Move01"))) pc->animationPlay("Move01");
    }
    isStart = true;
}

void CharBattle::clearBattleLists() {
    skillIndexList.clear();
    passiveEffectTargetIndexList.clear();
    passiveEffectList.clear();
    attackEffectList.clear();
}

// A cast cut short by the disabling leaves the graph paused until the next enabling resets it.
void CharBattle::onDisable() {
    clearBattleLists();
    isBattleStart = false;
    wSupport.reset();
    engine::tween::stop(gameObject());
    stopAllRoutines();
    if (hpBarGo)
        if (auto* pool = engine::pool::Pool::shared(world())) pool->despawn(hpBarGo->transform());
    isSkillUesing = false;
    monText = {};
    hpBarGo.reset();
}

void CharBattle::onDestroy() {
    StatParticipant::onDestroy();
    if (auto* pool = BattleUnitPoolManager::my.get()) pool->Despawn(gameObject(), true);
    wSupport.reset();
}

void CharBattle::disable() {
    clearBattleLists();
    cancelInvoke("GOdespawn");
    if (auto* nma = agent()) nma->setEnabled(false);
    AIReset();
    if (auto* pool = BattleUnitPoolManager::my.get()) pool->Despawn(gameObject(), false);
    gameObject()->setTag(kDeadTag);
}

void CharBattle::GOdespawn() {
    if (auto* pool = BattleUnitPoolManager::my.get()) pool->Despawn(gameObject(), false);
    gameObject()->setTag(kDeadTag);
}

void CharBattle::endDestoryEnumy() { world().destroy(gameObject()); }

// Back to the graph's default state with the battle switch off; a graph left paused by a cut
// short cast runs again, unless a stun is stored.
void CharBattle::AIReset() {
    if (!hasGraph()) return;
    setBattleStartParameter(false);
    auto* runner = gameObject()->getComponent<StateMachine::StateMachineBehaviour>();
    runner->SetDefaultState();
    if (!stats.isStun) runner->isPaused = false;
}

// ---- walking ----------------------------------------------------------------------------------

void CharBattle::setSMPosTarget(engine::Vec3 point) {
    if (OvrinChar()) OvrinChar()->animationPlay("Move01");
    if (auto* pc = OvrinChar_pc()) pc->animationPlay("Move01");
    auto* nma = agent();
    if (!nma) return;
    nma->setEnabled(true);
    // A unit from the pool keeps the agent stopped by its last attack.
    nma->resume();
    // Enabled where the pool kept it, the agent is off this map's ground until it is placed again.
    if (!nma->isOnNavMesh()) {
        nma->setEnabled(false);
        nma->setEnabled(true);
    }
    if (!nma->isOnNavMesh()) return;
    nma->stoppingDistance = 0.5f;
    nma->setEnabled(false);
    nma->setEnabled(true);
    if (nma->isOnNavMesh()) nma->setDestination(point);
    stopRoutine("smMove");
    startRoutine("smMove", smMove(point));
}

engine::Routine CharBattle::smMove(engine::Vec3 point) {
    co_await engine::wait::seconds(0.1);
    while (agent() && agent()->pathPending()) {
        co_await engine::wait::endOfFrame();
    }
    if ((transform()->position() - point).magnitude() < 0.8f) {
        aniPlayIdel();
        startBattleOnArrival();
        co_return;
    }
    startRoutine("smMove", smMove(point));
}

// Each own-side model starts the battle (the stage acts once a round); the tutorial battle
// advances its guidance instead.
void CharBattle::startBattleOnArrival() {
    for (auto* m : gameObject()->getComponents<models::bremto::OvrinChar>()) {
        if (m->isEnumy) continue;
        if (TutorialLink::guided()) {
            TutorialLink::tell(GuidedEvent::arrived);
        } else if (BattleStage* stage = BattleStage::battleStage.get()) {
            stage->battleStart();
        }
    }
}

void CharBattle::setStoppingDistance1() {
    if (auto* nma = agent()) nma->stoppingDistance = 0.01f;
}

// ---- clips ------------------------------------------------------------------------------------

// The clip name of a category, or "" (logged) when the asset hub does not know it.
std::string CharBattle::clipOf(const std::string& category) const {
    auto* hub = models::bremto::QDManager::my.get();
    auto it = hub ? hub->aniDic.find(category) : decltype(hub->aniDic.end()){};
    if (!hub || it == hub->aniDic.end()) {
        models::bremto::OvrinChar::logMissingCategory(gameObject()->name(), category);
        return "";
    }
    return it->second;
}

void CharBattle::playOn(engine::Animation& anim, const std::string& category) {
    std::string clip = clipOf(category);
    if (!clip.empty() && anim.hasClip(clip)) anim.play(clip);
}

void CharBattle::playOwn(const std::string& category, bool queueIdle) {
    auto* own = gameObject()->getComponent<engine::Animation>();
    if (!own) return;
    playOn(*own, category);
    if (!queueIdle) return;
    std::string idle = clipOf("Idle01");
    if (!idle.empty() && own->hasClip(idle)) own->playQueued(idle);
}

void CharBattle::playDeathClip() {
    if (auto* pc = OvrinChar_pc()) pc->animationPlay("Dead01");
    else playOwn("Dead01");
}

void CharBattle::aniPlayIdel() {
    if (auto* lib = OvrinChar()) playOwn(lib->isEnumy ? "Idle02" : "Idle01");
    if (auto* pc = OvrinChar_pc()) pc->animationPlay(pc->isEnumy ? "Idle02" : "Idle01");
}

// Hero models ("130...") choose among three attack clips, every other unit between two.
void CharBattle::aniAttack() {
    if (gameObject()->name().rfind("130", 0) == 0) {
        if (draw() < 0.33f) aniAttackName = "Attack01";
        else aniAttackName = draw() < 0.66f ? "Attack02" : "Attack03";
    } else {
        aniAttackName = draw() > 0.5f ? "Attack02" : "Attack01";
    }
    if (OvrinChar()) playOwn(aniAttackName, true);
    if (auto* pc = OvrinChar_pc()) {
        pc->animationPlay(aniAttackName);
        pc->AnimationPlayQueued("Idle01");
    }
}

void CharBattle::castleWeaponAttack() { playOwn("Attack01", true); }

void CharBattle::MoveAniPlay() {
    std::vector<engine::Animation*> players;
    if (OvrinChar())
        if (auto* own = gameObject()->getComponent<engine::Animation>()) players.push_back(own);
    if (auto* pc = OvrinChar_pc(); pc && pc->animationgroup)
        for (int i = 0; i < pc->animationgroup->childCount(); ++i)
            if (auto* a = pc->animationgroup->child(i)->gameObject()->getComponent<engine::Animation>()) players.push_back(a);
    const std::string clip = clipOf("Move01");
    if (clip.empty()) return;
    for (auto* a : players) {
        if (!a->hasClip(clip)) continue;
        if (auto* state = a->state(clip)) state->wrapMode = engine::WrapMode::Loop;
        a->play(clip);
    }
}

// ---- round end, coins and the end run -------------------------------------------------------

namespace {

constexpr double kCoinFlight = 4.3;
constexpr double kRunSpeed = 8.0;

}  // namespace

void CharBattle::coinView() {
    BattleStage* stage = BattleStage::battleStage.get();
    if (stage && stage->isPlunderMap) startRoutine("plunderMapEnd");
    else startRoutine("coin_");
}

engine::Routine CharBattle::plunderMapEnd() {
    co_await engine::wait::seconds(2.0);
    if (auto* hud = BattleHudLink::current()) hud->setTimeState(TimerState::stop);
    if (BattleStage* stage = BattleStage::battleStage.get()) stage->stageEnd();
}

// Gold (worth 50) while more than 50 remain, then single coins, two a frame after a first empty
// frame, bouncing out from the body's shadow toward the HUD's bag. A round of no coins (or a
// negative amount) has no last coin to end it, so it ends at once.
engine::Routine CharBattle::coin_() {
    auto* hud = BattleHudLink::current();
    const int n = hud ? hud->roundCoinOf(hud->CurRound()) : 0;
    if (hud) hud->setCoinNum(n);
    engine::Transform* shadow = transform()->find("Shadow");
    const engine::Vec3 drop = (shadow ? shadow : transform())->position();
    auto* pool = engine::pool::Pool::shared(world());
    auto& random = engine::Random::stream("battle");
    for (int i = 0; i < n; ++i) {
        if (i % 2 == 0) co_await engine::wait::nextFrame();
        const float x = 2 * random.range(-1.2f, 1.2f);
        const float z = 2 * random.range(-1.2f, 1.2f);
        const bool gold = n - i > 50;
        if (gold) i += 49;
        engine::Transform* coin = pool && hud ? pool->spawn(hud->coinTemplate(gold)) : nullptr;
        if (!coin) continue;
        coin->setPosition(drop);
        coin->setLocalScale({0.9f, 0.9f, 0.45f});
        engine::tween::Args a;
        a.path = {drop, drop + engine::Vec3{x / 2, 1.5f, z / 2}, drop + engine::Vec3{x, 0, z},
                  drop + engine::Vec3{x, 0.2f, z}, drop + engine::Vec3{x, 0, z}};
        a.moveToPath = false;
        a.time = kCoinFlight;
        a.ease = engine::tween::Ease::EaseOutBounce;
        a.onComplete.method = "bagGo";
        engine::tween::moveTo(coin->gameObject(), a);
    }
    if (n <= 0) {
        ELOG_INFO("battle coins: round {} drops none; it ends now", hud ? hud->CurRound() : 0);
        if (BattleStage* stage = BattleStage::battleStage.get()) stage->stageEnd();
    }
    invoke("GOdespawn", 4.0);
}

void CharBattle::endChar(bool) {
    AIReset();
    if (auto* nma = agent(); nma && nma->enabled() && nma->isOnNavMesh()) nma->stop();
    BattleStage* stage = BattleStage::battleStage.get();
    auto* hud = BattleHudLink::current();
    if (!(stage && stage->isPlunderMap)) {
        const bool lastRound = hud && static_cast<int>(hud->RoundIndexList().size()) == hud->CurRound();
        if (!lastRound || gameObject()->name().find("castleweapon") != std::string::npos) return;
    }
    playBoth("Victory01");
}

void CharBattle::battleEndRun() {
    transform()->setLocalEulerAngles(gameObject()->compareTag("My") ? engine::Vec3{0, 90, 0} : engine::Vec3{0, 270, 0});
    if (auto* pc = OvrinChar_pc()) pc->animationPlay("Move01");
    else if (auto* own = gameObject()->getComponent<engine::Animation>()) playOn(*own, "Move01");
    startRoutine("endRun");
    if (auto* sound = shell::SoundManager::my.get()) sound->effectSoundDelayPlay("endrun");
    if (auto* hud = BattleHudLink::current()) hud->endFilterEnd();
}

engine::Routine CharBattle::endRun() {
    co_await engine::wait::nextFrame();
    engine::Transform* t = transform();
    t->setLocalPosition(t->localPosition() + t->forward() * static_cast<float>(kRunSpeed * world().clock().deltaTime()));
    if (auto* pc = OvrinChar_pc()) pc->animationPlay("Move01");
    else if (auto* own = gameObject()->getComponent<engine::Animation>()) playOn(*own, "Move01");
    startRoutine("endRun");
}

void CharBattle::randomDelayAniPlay(std::string category) {
    startRoutine("delayedClip", delayedClip(std::move(category)));
}

engine::Routine CharBattle::delayedClip(std::string category) {
    co_await engine::wait::seconds(engine::Random::stream("battle").range(0.0f, 1.0f));
    playBoth(category);
}

void CharBattle::playBoth(const std::string& category) {
    if (OvrinChar())
        if (auto* own = gameObject()->getComponent<engine::Animation>()) playOn(*own, category);
    if (auto* pc = OvrinChar_pc()) pc->animationPlay(category);
}

// ---- skill casting -------------------------------------------------------------------------

namespace {

StateMachine::StateMachineBehaviour* runnerOf(engine::GameObject* g) {
    return g->getComponent<StateMachine::StateMachineBehaviour>();
}

}  // namespace

void CharBattle::beginCast(engine::Vec3 point) {
    target = point;
    if (auto* runner = runnerOf(gameObject())) runner->isPaused = true;
    isSkillUesing = true;
    engine::tween::Args look;
    look.amount = point;
    look.time = 0.3;
    engine::tween::lookTo(gameObject(), std::move(look));
    skillTargetPos = point;
}

// The key's row is read before anything changes: a slot without a key or a key without a row
// casts nothing and leaves the unit as it was.
void CharBattle::skillUse(int slot, engine::Vec3 point) {
    SkillCast cast(*this);
    auto key = cast.heroKey(slot);
    if (!key || !SkillCast::hasRow(*key)) return;
    beginCast(point);
    skillIndex = slot;
    auto radius = SheetRow("activeskill", "idataindex", *key).toInt("itargetscale");
    if (radius && *radius > 0) skillRangeView(point, static_cast<float>(*radius));
    startRoutine("skill");
    showSkillDescription(*key);
}

void CharBattle::skillUse(const std::string& key, const std::string& clip, engine::Vec3 point) {
    if (!SkillCast::hasRow(key)) return;
    curUseSkillIndex = key;
    beginCast(point);
    startRoutine("skill_", engine::Value(clip));
    showSkillDescription(key);
}

void CharBattle::showSkillDescription(const std::string& key) { SkillCast(*this).showDescription(key); }

void CharBattle::skillRangeView(engine::Vec3 point, float radius) { SkillCast(*this).showRing(point, radius); }

engine::Routine CharBattle::skill() {
    SkillCast cast(*this);
    auto key = cast.heroKey(skillIndex);
    const std::string clip = key ? cast.heroClip(*key) : "";
    if (auto* nma = agent(); nma && nma->enabled()) nma->stop();
    const float length = cast.playClip(clip);
    if (key)
        if (auto* sounds = shell::SoundManager::my.get())
            sounds->effectTimeScaleSoundPlay(SheetRow("activeskill", "idataindex", *key).text("sexplosionsound").value_or(""));
    co_await engine::wait::seconds(length + 0.1);
    resumeAfterCast();
}

void CharBattle::resumeAfterCast() {
    setParameter("isAI", engine::Value(true));
    setParameter("isPlayerMove", engine::Value(false));
    setParameter("MoveV3", engine::Value(engine::Vec3{}));
    setParameter("AnyState", engine::Value(true));
    if (auto* runner = runnerOf(gameObject())) runner->isPaused = false;
    isSkillUesing = false;
    skillIndex = -1;
}

// A monster's clip: its own legacy animation, else the game model's group; the graph's
// parameters stay as they are.
engine::Routine CharBattle::skill_(std::string clip) {
    float length = 0;
    if (auto* own = gameObject()->getComponent<engine::Animation>()) {
        if (own->hasClip(clip)) own->play(clip);
        else ELOG_ERROR("battle: {} has no skill clip \"{}\"; the cast ends at once", gameObject()->name(), clip);
        length = SkillCast(*this).clipLength(clip);
    } else if (OvrinChar_pc()) {
        length = SkillCast(*this).playClip(clip);
    }
    if (length > 0) co_await engine::wait::seconds(length);
    if (auto* runner = runnerOf(gameObject())) runner->isPaused = false;
    isSkillUesing = false;
}

// One pass every 0.1 s of game time while an own unit is up; the times compare on the wall clock.
engine::Routine CharBattle::skillChack() {
    co_await engine::wait::seconds(0.1);
    if (!SkillCast::ownSideActive()) co_return;
    if (isBattleStart) SkillCast(*this).queuePass(world().clock().nowTicks());
    startRoutine("skillChack");
}

void CharBattle::rangeSkillObjectFire_Target() { SkillCast(*this).fire(true); }

void CharBattle::rangeSkillObjectFire_Add() { SkillCast(*this).fire(false); }

void CharBattle::fireObjectEnd() {
    if (curFireObject) curFireObject->sendMessage("fireSkillObjectEnd", {}, true);
    curFireObject.reset();
}

void CharBattle::rangeSkillObjectMoveEvent(models::bremto::cameraMoveInfo info) {
    CameraTween* camera = CameraTween::My();
    if (camera && curFireObject) camera->move(curFireObject.get(), info);
}

void CharBattle::messageCameraShake(models::bremto::ShakeLevel level) {
    if (CameraTween* camera = CameraTween::My()) camera->shake(gameObject(), level);
}

void CharBattle::messageCameraMove(models::bremto::cameraMoveInfo info) {
    if (CameraTween* camera = CameraTween::My()) camera->move(gameObject(), info);
}

void CharBattle::messageCameraReset() {
    if (CameraTween* camera = CameraTween::My()) camera->reset();
}

// The library model's camera owner decides, even for a hero whose game model keeps its own.
void CharBattle::messageSpeedControl(float factor) {
    if (!CameraTween::My()) return;
    const bool owned = static_cast<bool>(models::bremto::OvrinChar::curTweenObject);
    auto& info = shell::UserData::userInfo;
    const float speed = info ? info->GameSpeed() : shell::UserSaveData::kDefaultGameSpeed;
    world().clock().setTimeScale(owned ? factor : factor * speed);
}

}  // namespace battle

ENGINE_DESCRIBED(battle::CharBattle)
