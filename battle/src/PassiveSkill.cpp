/*
 * Hands out a unit's passive effects. applyAll pairs each effect with a target code: 1 goes to add
 * on the unit itself, 2 to 5 go to those units in the shared participant list that receives
 * accepts. add either changes the stats at once or appends an attack effect to the unit.
 */
#include "battle/PassiveSkill.h"

#include "battle/BuffEffect.h"
#include "battle/BuffInfo.h"
#include "battle/CharBattle.h"
#include "bremto/OvrinChar.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "models/MorvaneCharacters.h"
#include "shell/CellNumber.h"

#include <algorithm>

namespace battle {

namespace {

// A unit without a model counts as no hero, so code 4 reaches it.
bool isHero(const CharBattle& unit) {
    auto* pc = unit.OvrinChar_pc();
    return pc && pc->charType == models::bremto::OvrinChar::Type::Character;
}

// The cast drops the fraction: 10 raised by 0.25 gives 12.
int raised(int base, float increase) { return static_cast<int>((1.0f + increase) * static_cast<float>(base)); }

}  // namespace

void PassiveSkill::applyAll() {
    // Both lists are copied, so changes made to the unit while effects are applied cannot disturb
    // the loop, which stops at the shorter list.
    const auto effects = unit.passiveEffectList;
    const auto codes = unit.passiveEffectTargetIndexList;
    for (size_t i = 0; i < effects.size() && i < codes.size(); ++i) {
        const int code = codes[i];
        if (code == 1) {
            add(effects[i]);
            continue;
        }
        if (code < 2 || code > 5) continue;
        // A copy of the handles, so the walk survives changes to the shared list during the calls.
        auto list = OvrinBehaviourScript::OvrinScriptList();
        for (auto& entry : list) {
            auto* other = dynamic_cast<CharBattle*>(entry.get());
            if (other && receives(code, *other)) other->addPassiveBuffEffect(effects[i]);
        }
    }
}

bool PassiveSkill::receives(int code, const CharBattle& other) const {
    if (other.getClassName() != "CharBattle" || other.gameObject()->tag() != unit.gameObject()->tag()) return false;
    switch (code) {
    case 2: return isHero(other);
    // Code 3 leaves out the unit itself; codes 2 and 5 may include it.
    case 3: return &other != &unit && other.charUnitKey == unit.charUnitKey;
    case 4: return !isHero(other);
    case 5: return true;
    default: return false;
    }
}

void PassiveSkill::add(const std::string& effectIndex) {
    auto info = BuffInfo::read(effectIndex);
    if (!info) return;  // logged by the read
    const BuffEffect& effect = *info->Effect();
    const std::string& code = effect.EffectStateIndex();
    if (BuffEffect::isStatCode(code)) {
        raiseStat(code, effect.EffectIncrease());
        return;
    }
    auto number = shell::CellNumber::toInt(code);
    if (!number) {
        ELOG_ERROR("passive {}: effect code \"{}\" is not a number; {} gains nothing", effectIndex, code,
                   unit.gameObject()->name());
        return;
    }
    unit.attackEffectList.emplace_back(effectIndex, *number, info->Effectrate());
}

void PassiveSkill::raiseStat(const std::string& code, float a) {
    BattleStats& s = unit.stats;
    if (code == "91") s.att = s.endAtt = raised(s.att, a);
    else if (code == "92") s.mag = s.endMag = raised(s.mag, a);
    else if (code == "93") s.def = s.endDef = raised(s.def, a);
    else if (code == "94") s.mdef = s.endMdef = raised(s.mdef, a);
    else if (code == "95") {
        // An increase lowers this value, but not below 100: with 0.25, 200 becomes 150 and 120
        // stops at 100. For 150, attackCool is 1.5 plus attCool.
        s.attspeed = s.endAttSpeed = std::max(100.0f, (1.0f - a) * s.attspeed);
        unit.setParameter("attackCool", s.endAttSpeed * 0.01f + unit.attCool);
    } else if (code == "96") s.dodge = s.endDodge = s.dodge + a;
    else if (code == "97") s.cri = s.endCri = s.cri + a;
    else if (code == "98") s.res = s.endRes = s.res + a;
}

}  // namespace battle
