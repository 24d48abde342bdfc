/*
 * Fills a CharBattle's fight stats from text: a hero's stat map, or a sheet row for a follower,
 * monster or castle weapon. Each entry point first collects its texts, then parses the numbers it
 * will dereference, and only after that writes to the unit, so a return in the first two stages
 * changes nothing. The last write of each kind is a name and value list for setParameters, whose
 * work is done by pairs: it clears buffs, sets base and end stats and raises the flags that mark
 * the unit's hp as set. Whatever depends on the final stats has to come after that call.
 */
#include "UnitSetUp.h"

#include "battle/BattleHudLink.h"
#include "battle/BattleStage.h"
#include "battle/CharBattle.h"
#include "battle/CharUnit.h"
#include "battle/FollowerParamInfo.h"
#include "battle/SheetRow.h"
#include "bremto/OvrinChar.h"
#include "bremto/WeaponSupport.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "models/MorvaneCharacters.h"
#include "shell/CellNumber.h"
#include "shell/Char.h"
#include "shell/StatMap.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace battle {

namespace {

using engine::text::split;

// Removes every percent sign, wherever it stands, because the number parser gets the bare digits:
// "15%" becomes "15", which the callers then divide by 100.
std::string withoutPercent(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '%'), text.end());
    return text;
}

// The texts of one row, all read before anything is set: the first one missing ends the read.
struct Cells {
    // Held by reference, so the row has to outlive the Cells built on it.
    const SheetRow& row;
    bool ok = true;
    std::string get(std::string_view column) {
        if (!ok) return {};
        auto v = row.text(column);
        // Stays false for the rest of the batch, so callers can read many columns in a row and
        // test ok once before using any of the texts.
        if (!v) ok = false;
        return v.value_or("");
    }
};

std::optional<float> number(const std::string& text) { return shell::CellNumber::toFloat(text); }

// Looks a stat up and logs its name when it is absent. The text comes back unparsed, so whether it
// is a number is still for the caller to check.
std::optional<std::string> stat(const shell::StatMap& map, std::string_view name) {
    auto v = map.get(name);
    if (!v) ELOG_ERROR("hero stats: no \"{}\"", name);
    return v;
}

// int(x × (e + 1)) in single precision, truncated.
std::string scaled(int base, float evo) {
    // With base 101 and evo 0.5 the product is 151.5 and the text "151"; evo 0 leaves the base as
    // it is.
    return std::to_string(static_cast<int>(static_cast<float>(base) * (evo + 1.0f)));
}

}  // namespace

// Raises the speed to at least 100 and derives the cooldown from it, one hundredth of the speed
// plus the unit's attCool. A speed of 150 gives 1.5 + attCool, while 40 is lifted to 100 and gives
// 1 + attCool. A larger number therefore means a longer wait between attacks.
void UnitSetUp::setAttackSpeed(float attackSpeed) {
    unit.stats.attspeed = std::max(100.0f, attackSpeed);
    unit.setParameter("attackCool", unit.stats.attspeed * 0.01f + unit.attCool);
}

// ---- heroes ------------------------------------------------------------------------------

void UnitSetUp::hero(int charIndex) {
    auto info = shell::UserData::userInfo;
    const shell::Char* hero = nullptr;
    if (info)
        for (const auto& c : info->charList)
            if (c.charIndex == charIndex) {
                // The first entry with this index wins; a later duplicate is not looked at.
                hero = &c;
                break;
            }
    if (!hero) {
        ELOG_ERROR("charParametersSet: the player has no hero {}", charIndex);
        return;
    }
    shell::StatMap map = hero->getEndStatDic();
    // Passives come only after the stats were accepted, so a hero with a bad stat map gets
    // neither.
    if (!applyHero(map)) return;
    heroPassives(map, hero->skillSet);
    auto* pc = unit.OvrinChar_pc();
    auto* hud = BattleHudLink::current();
    // Hp is recorded in the first round only, and only for a model that is not an enemy; later
    // rounds leave the entry alone. Both dereferences rely on applyHero having returned true,
    // which proves that "end_hp" exists and is a number.
    if (pc && !pc->isEnumy && hud && hud->CurRound() == 1)
        BattleStage::HeroHpSet()[charIndex] = static_cast<int>(*number(*map.get("end_hp")));
}

// Works in two passes: the first checks the stats and may return false, the second writes and can
// no longer stop. It is shared by the player's heroes and the plunder opponents, so nothing tied
// to the player's own record belongs here.
bool UnitSetUp::applyHero(const shell::StatMap& map) {
    // Each name here is dereferenced without a test further down. A stat added to the second pass
    // in the same manner must be added to this list too.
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
    // The fraction is cut off, so "1.9" counts as 1 and needs no "attRange". From 2 upwards the
    // range is required, and it is checked here, apart from the list, because a hero without
    // splash may lack it.
    const int scale = static_cast<int>(*number(*map.get("attackScale")));
    if (scale > 1 && !(map.get("attRange") && number(*map.get("attRange")))) {
        ELOG_ERROR("hero stats: no number \"attRange\" for a splash of {}", scale);
        return false;
    }
    unit.stats.cri = *number(*map.get("end_cri"));
    unit.attackScale = scale;
    if (scale > 1) unit.attRange = static_cast<int>(*number(*map.get("attRange")));
    // Only "2" and "3" change the action type; a missing or different value keeps the one the unit
    // already has.
    const std::string type = map.get("ActionType").value_or("");
    if (type == "2") unit.actionType = CharBattle::CharActionType::heal;
    else if (type == "3") unit.actionType = CharBattle::CharActionType::MagicAttack;
    setAttackSpeed(*number(*map.get("end_attS")));
    unit.setParameter("MoveSpeed", *number(*map.get("MoveSpeed")));
    unit.stats.dodge = unit.stats.endDodge = *number(*map.get("end_dodge"));
    // The texts are passed on unparsed, since pairs parses them itself. It comes last because it
    // also resets the buff state and marks the hp as set.
    unit.setParameters({"hp", *map.get("end_hp"), "def", *map.get("end_def"), "att", *map.get("end_att"), "mag",
                   *map.get("end_mag"), "mdef", *map.get("end_mdef")});
    return true;
}

// Passives in skill slots 2 to 4; one that needs another element or weapon kind than the
// hero's gives nothing ("-1" matches any).
void UnitSetUp::heroPassives(const shell::StatMap& map, const std::array<int, 5>& skills) {
    // Both lists are emptied first so that a repeated set-up does not pile up passives. They run
    // in parallel: entry i of one is the target code for entry i of the other.
    unit.passiveEffectTargetIndexList.clear();
    unit.passiveEffectList.clear();
    const std::string element = map.get("ElType").value_or("");
    const std::string arms = map.get("armsType").value_or("");
    for (int slot = 2; slot <= 4; ++slot) {
        // The slot number is used directly as the array index, so entries 0 and 1 of skills are
        // not read here.
        const std::string index = std::to_string(skills[static_cast<size_t>(slot)]);
        if (index == "-1" || index == "0") continue;
        SheetRow row("passiveskill", "idataindex", index);
        Cells cells{row};
        std::string attribute = cells.get("iattribute");
        std::string weapon = cells.get("iarms");
        std::string targets = cells.get("ibufftarget");
        std::string effects = cells.get("irestoration");
        // Cells is new for each slot, so a missing row or column drops this passive only and the
        // next slot is still tried.
        if (!cells.ok) continue;
        if (attribute != "-1" && attribute != element) continue;
        if (weapon != "-1" && weapon != arms) continue;
        auto targetList = split(targets, '/');
        auto effectList = split(effects, '/');
        for (size_t j = 0; j < effectList.size(); ++j) {
            // Targets and effects are matched by position: targets "1/2" with effects "a/b" give
            // (1, a) and (2, b). Surplus targets are ignored. An effect whose target is absent or
            // not a number ends this passive, but the pairs already added stay.
            auto code = j < targetList.size() ? shell::CellNumber::toInt(targetList[j]) : std::nullopt;
            if (!code) {
                ELOG_ERROR("sheet \"passiveskill\", idataindex \"{}\": target {} of \"ibufftarget\" is missing", index, j);
                break;
            }
            unit.passiveEffectTargetIndexList.push_back(*code);
            unit.passiveEffectList.push_back(effectList[j]);
        }
    }
}

// ---- followers and monsters ----------------------------------------------------------------

void UnitSetUp::follower(const FollowerParamInfo& info) {
    SheetRow row("follower", "idataindex", info.Name());
    Cells cells{row};
    std::string hp = cells.get("ihp"), att = cells.get("iatt"), def = cells.get("idef"), mdef = cells.get("iskilldef");
    std::string crit = cells.get("pcritical"), type = cells.get("itype"), shoot = cells.get("ishootindex");
    std::string speed = cells.get("iattspeed"), dodge = cells.get("pdodge"), passive = cells.get("ipassiveindex");
    std::string sound = cells.get("sattsound"), hitSound = cells.get("sdamegesound");
    // Only a follower with a shot needs "iattdistance"; one with shoot index "-1" gets range 1,
    // and its row may lack that column.
    std::string range = cells.ok && shoot != "-1" ? cells.get("iattdistance") : "1";
    if (!cells.ok) return;
    auto ihp = shell::CellNumber::toInt(hp), iatt = shell::CellNumber::toInt(att);
    auto idef = shell::CellNumber::toInt(def), imdef = shell::CellNumber::toInt(mdef);
    auto pcrit = number(withoutPercent(crit)), aspeed = number(speed), pdodge = number(dodge);
    // The last point at which the follower can be refused; from here on the unit is being written.
    if (!ihp || !iatt || !idef || !imdef || !pcrit || !aspeed || !pdodge || !number(range)) {
        ELOG_ERROR("sheet \"follower\", idataindex \"{}\": a stat is not a number", info.Name());
        return;
    }
    // The sheet holds a percentage, so "15%" is stored as 0.15. applyHero stores "end_cri"
    // undivided.
    unit.stats.cri = *pcrit / 100.0f;
    unit.monAttSoundName = sound;
    unit.mondefSoundName = hitSound;
    // The type codes differ between sheets: here "6" is the magic attack and "3" the castle weapon
    // attack, whereas in applyMonster "3" is the magic attack. Other values leave the action type
    // unchanged.
    if (type == "2") {
        unit.actionType = CharBattle::CharActionType::heal;
        unit.setParameter("isHealType", true);
        // A healer begins with its group's Char as its target. Without a group or a Char, "Target"
        // is not set here.
        auto group = CharUnit::getCharUnit(unit.charUnitKey);
        StatParticipant* leader = group ? group->Char() : nullptr;
        if (leader) unit.setParameter("Target", engine::Value(static_cast<engine::Object*>(leader->gameObject())));
    } else if (type == "6") {
        unit.actionType = CharBattle::CharActionType::MagicAttack;
    } else if (type == "3") {
        unit.actionType = CharBattle::CharActionType::CastleWeaponAttack;
    }
    applyRanged(shoot);
    setAttackSpeed(*aspeed);
    unit.stats.dodge = unit.stats.endDodge = *pdodge;
    unit.passiveEffectTargetIndexList.clear();
    unit.passiveEffectList.clear();
    // Unlike in heroPassives, neither element nor weapon kind is compared. The loop stops at the
    // shorter of the two lists or at the first target that is not a number, and a missing cell
    // keeps it from running at all.
    if (passive != "-1") {
        SheetRow p("passiveskill", "idataindex", passive);
        Cells pc{p};
        auto targets = split(pc.get("ibufftarget"), '/');
        auto effects = split(pc.get("irestoration"), '/');
        for (size_t j = 0; pc.ok && j < effects.size() && j < targets.size(); ++j) {
            auto code = shell::CellNumber::toInt(targets[j]);
            if (!code) break;
            unit.passiveEffectTargetIndexList.push_back(*code);
            unit.passiveEffectList.push_back(effects[j]);
        }
    }
    // Only hp, def, att and mdef grow with Evo; critical rate, attack speed, dodge and range are
    // taken from the sheet as they are.
    unit.setParameters({"hp", scaled(*ihp, info.Evo()), "def", scaled(*idef, info.Evo()), "att", scaled(*iatt, info.Evo()),
                   "mdef", scaled(*imdef, info.Evo()), "attrange", range});
}

// Hands the shot's name to the weapon support. For "-1" the call is still made, with an empty
// name, rather than skipped. A unit without weapon support is left alone.
void UnitSetUp::applyRanged(const std::string& shootIndex) {
    auto* weapon = unit.WSupport();
    if (weapon) weapon->setObjectName(shootIndex != "-1" ? shootIndex : "");
}

void UnitSetUp::monster(const std::string& dataIndex) {
    // The fifth character picks the sheet: "10029" goes to "eventbossmob", "10021" to "normalmob".
    // The length test guards the index, so a shorter key counts as a normal monster.
    const bool event = dataIndex.size() > 4 && dataIndex[4] == '9';
    const std::string sheet = event ? "eventbossmob" : "normalmob";
    SheetRow row(sheet, "idataindex", dataIndex);
    applyMonster(sheet, row, dataIndex);
}

// Two separate conditions steer this: event depends on the sheet, bossModel on the unit's model,
// and any mix of them can occur. False is returned only before the first write to the unit.
bool UnitSetUp::applyMonster(const std::string& sheet, const SheetRow& row, const std::string& dataIndex) {
    const bool event = sheet == "eventbossmob";
    Cells cells{row};
    std::string hp = cells.get("ihp"), att = cells.get("iatt"), def = cells.get("idef"), mdef = cells.get("iskilldef");
    std::string crit = cells.get("pcritical"), type = cells.get("itype"), shoot = cells.get("ishootindex");
    std::string dodge = cells.get("pdodge");
    std::string passive = cells.get(event ? "ipassiveindex1" : "ipassiveindex");
    std::string range = cells.ok && shoot != "-1" ? cells.get("iattdistance") : "1";
    auto* library = unit.OvrinChar();
    auto* pc = unit.OvrinChar_pc();
    models::bremto::OvrinChar* shape = library ? library : pc;
    const bool bossModel = shape && shape->charType == models::bremto::OvrinChar::Type::Boss;
    // An event monster without a boss model does not need "iattspeed". The "100" only lets the
    // number check pass, as setAttackSpeed is not called for such a unit; in the same way the size
    // "1" of an event monster is parsed but not applied.
    std::string speed = (!event || bossModel) ? cells.get("iattspeed") : "100";
    std::string size = event ? "1" : cells.get("fmobsize");
    if (!cells.ok) return false;
    auto pcrit = number(withoutPercent(crit)), pdodge = number(dodge), aspeed = number(speed), fsize = number(size);
    if (!pcrit || !pdodge || !aspeed || !fsize || !number(range) || !number(hp)) {
        ELOG_ERROR("sheet \"{}\", idataindex \"{}\": a stat is not a number", sheet, dataIndex);
        return false;
    }
    if (event) {
        // These columns are optional. They are read from the row directly, not through cells, so a
        // missing one yields its default instead of refusing the monster.
        unit.timeSkillIndex1 = row.text("itimeskillindex1").value_or("-1");
        unit.timeSkillIndex2 = row.text("itimeskillindex2").value_or("-1");
        unit.hpSkillIndex1 = row.text("ihpskillindex1").value_or("-1");
        unit.hpSkillIndex2 = row.text("ihpskillindex2").value_or("-1");
        // One tick is 100 ns. A sheet value of 300 seconds becomes 3,000,000,000 ticks, which no
        // longer fits a 32-bit int, hence the 64-bit arithmetic.
        constexpr int64_t kTicksPerSecond = 10'000'000;
        unit.timeSkilluseTime = static_cast<int64_t>(row.toInt("iskilltimeuse").value_or(0)) * kTicksPerSecond;
        unit.hpskillUseHp = row.toInt("iskillhpuse").value_or(0);
        unit.listskillCoolTime = static_cast<int64_t>(row.toInt("idelaytime").value_or(0)) * kTicksPerSecond;
        // The skill timer counts from the set-up, not from zero, so the time before it does not
        // count as waiting.
        unit.lastSkilluseTime = unit.world().clock().nowTicks();
        unit.skillIndexList.clear();
    } else {
        unit.monAttSoundName = row.text("sattsound").value_or("non");
        unit.mondefSoundName = row.text("sdamegesound").value_or("non");
    }
    if (library && library->charType == models::bremto::OvrinChar::Type::Monster)
        for (size_t i = 0; i < unit.monText.size(); ++i)
            unit.monText[i] = row.text("srandomtext" + std::to_string(i + 1)).value_or("");
    unit.stats.cri = *pcrit / 100.0f;
    if (type == "3") unit.actionType = CharBattle::CharActionType::MagicAttack;
    applyRanged(shoot);
    if (!event) {
        unit.transform()->setLocalScale(engine::Vec3{1, 1, 1} * *fsize);
        setAttackSpeed(*aspeed);
    }
    unit.stats.dodge = unit.stats.endDodge = *pdodge;
    unit.passiveEffectTargetIndexList.clear();
    unit.passiveEffectList.clear();
    if (passive != "-1") {
        SheetRow p("passiveskill", "idataindex", passive);
        // Monster passives do not read "ibufftarget"; each effect is given target code 1. With no
        // row or no "irestoration" both lists stay empty.
        if (auto effects = p.text("irestoration"))
            for (const auto& e : split(*effects, '/')) {
                unit.passiveEffectTargetIndexList.push_back(1);
                unit.passiveEffectList.push_back(e);
            }
    }
    // For an event boss this is the only place that sets the attack speed. The range is raised to
    // at least 3, so the default "1" becomes "3" and "5" stays; it has to happen before the list
    // below carries the range to the unit.
    if (bossModel) {
        setAttackSpeed(*aspeed);
        if (*number(range) < 3) range = "3";
    }
    unit.setParameters({"hp", hp, "def", def, "att", att, "mdef", mdef, "attrange", range});
    if (event) {
        // Must follow setParameters, which is what puts the sheet's hp into stats.hp. The routine
        // starts last so that it finds the skill fields and this starting hp in place.
        unit.lastSkillUseHp = unit.stats.hp;
        unit.startRoutine("skillChack");
    }
    return true;
}

// ---- castle weapons ------------------------------------------------------------------------

void UnitSetUp::castleWeapon(const std::string& dataIndex) {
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
    // Only a weapon with a positive attack needs a shot, an angle and a range, so a purely
    // defensive row may lack them. They are checked before the first write, and the range must be
    // a whole number because pairs parses "iattrange" as an int.
    if (*iatt > 0) {
        shoot = cells.get("ishootindex");
        angle = cells.get("iattangle");
        range = cells.get("iattrange");
        if (!cells.ok || !number(angle) || !shell::CellNumber::toInt(range)) return;
    }
    unit.isCastleWeapon = true;
    if (type == "1") unit.actionType = CharBattle::CharActionType::Attack;
    else if (type == "2") unit.actionType = CharBattle::CharActionType::heal;
    else if (type == "3") unit.actionType = CharBattle::CharActionType::MagicAttack;
    unit.monAttSoundName = row.text("sattsound").value_or("non");
    ELOG_INFO("castle weapon {}: attack {}", dataIndex, att);
    // A weapon without attack ends here with hp and def alone; its angle, range and cooldown are
    // not touched.
    if (!(*iatt > 0)) {
        unit.setParameters({"hp", hp, "def", def});
        return;
    }
    if (auto* weapon = unit.WSupport()) weapon->setObjectName(shoot);
    unit.setParameter("Angle", *number(angle));
    // The cooldown is used as it stands plus attCool: "3" gives 3 + attCool. The scaling by 0.01
    // and the minimum in setAttackSpeed do not apply.
    unit.setParameter("attackCool", *fcool + unit.attCool);
    unit.gameObject()->sendMessage("setAngle", engine::Value(*number(angle)), true);
    unit.gameObject()->sendMessage("setRange", engine::Value(*number(range)), true);
    unit.setParameters({"hp", hp, "def", def, "att", att, "iattrange", range});
}

// ---- stats -----------------------------------------------------------------------------------

void UnitSetUp::pairs(const std::vector<std::string>& pairs) {
    if (pairs.size() % 2 != 0) {
        ELOG_ERROR("setParameters Error: requires an even number of arguments!");
        return;
    }
    // The reset comes before the first pair is read, so it takes place even if every pair is then
    // skipped.
    if (unit.buffEffectDic) unit.buffEffectDic->clear();
    if (unit.buffKeyList) unit.buffKeyList->clear();
    unit.stats.isStun = false;
    unit.stats.isDefAttState = false;
    unit.stats.pdieAtt = 0;
    unit.hideBuffObjects();
    // A pair with an unknown name or a bad number is skipped on its own, and the others still
    // count.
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
        // The heal names are accepted without a log entry but set nothing.
        if (name == "heal" || name == "Heal" || name == "HEAL") continue;
        // Attack, defence and "attrange" or "AttackRange" are parsed as floats, the rest as ints.
        // Attack and defence are then truncated, so "12.7" gives 12.
        const bool wantsInt = name != "att" && name != "Att" && name != "ATT" && name != "def" && name != "Def" &&
                              name != "DEF" && name != "attrange" && name != "AttackRange";
        if ((wantsInt && !n) || (!wantsInt && !f)) {
            ELOG_ERROR("setParameters: \"{}\" is not a number for \"{}\"", value, name);
            continue;
        }
        // Base and end values are set together, since the buffs that could make them differ were
        // cleared above. The hp pair likewise fills curHp, so the unit starts at full health.
        if (name == "att" || name == "Att" || name == "ATT") unit.stats.att = unit.stats.endAtt = static_cast<int>(*f);
        else if (name == "def" || name == "Def" || name == "DEF") unit.stats.def = unit.stats.endDef = static_cast<int>(*f);
        else if (name == "hp" || name == "Hp" || name == "HP") unit.stats.hp = unit.stats.curHp = *n;
        else if (name == "mag" || name == "Mag" || name == "MAG") unit.stats.mag = unit.stats.endMag = *n;
        else if (name == "mdef" || name == "Mdef" || name == "MDEF") {
            ELOG_INFO("mdef : {}", value);
            unit.stats.mdef = unit.stats.endMdef = *n;
        } else if (name == "iattrange") unit.setParameter("AttackRange", static_cast<float>(*n));
        else unit.setParameter("AttackRange", *f);
    }
    // Runs once the new base values are in. The two flags after it are set for any even-sized
    // list, even one without an hp pair.
    unit.buffEffectUpdate(nullptr);
    unit.isBattleStart = false;
    unit.isHpSetEnd = true;
}

}  // namespace battle
