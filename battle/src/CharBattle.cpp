#include "battle/CharBattle.h"

#include "battle/BattleHudLink.h"
#include "battle/BattleStage.h"
#include "battle/CharUnit.h"
#include "battle/SheetRow.h"
#include "bremto/OvrinChar.h"
#include "bremto/WeaponSupport.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/anim/Animation.h"
#include "engine/pool/Pool.h"
#include "models/MorvaneCharacters.h"
#include "shell/CellNumber.h"
#include "shell/Char.h"
#include "shell/StatMap.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "statemachine/StateMachineBehaviour.h"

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
        // The skill queue of event monsters comes with their skills; only the timing is kept here.
        timeSkillIndex1 = row.text("itimeskillindex1").value_or("");
        timeSkillIndex2 = row.text("itimeskillindex2").value_or("");
        hpSkillIndex1 = row.text("ihpskillindex1").value_or("");
        hpSkillIndex2 = row.text("ihpskillindex2").value_or("");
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
    if (event) lastSkillUseHp = stats.hp;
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

void CharBattle::onEnable() { takeGauge(); }

void CharBattle::onDisable() {
    isBattleStart = false;
    if (!hpBarGo) return;
    if (auto* pool = engine::pool::Pool::shared(gameObject()->world())) pool->despawn(hpBarGo->transform());
    hpBarGo.reset();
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

// The death of a hero that starts the round without HP comes with the damage rules; until then
// the unit only marks its HP set-up as running and done.
void CharBattle::hpSet() {
    isHpSetEnd = false;
    if (stats.curHp <= 0) ELOG_DEBUG("{} starts the round without HP", gameObject()->name());
    isHpSetEnd = true;
}

void CharBattle::buffDamage(int amount) { stats.curHp = std::max(0, stats.curHp - amount); }

void CharBattle::buffHeal(int amount) { stats.curHp = std::min(stats.hp, stats.curHp + amount); }

}  // namespace battle

ENGINE_DESCRIBED(battle::CharBattle)
