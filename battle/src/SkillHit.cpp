/*
 * Turns the caster's current skill into damage, healing and buffs. effect reads the sheet row,
 * computes both amounts from the caster's stats and passes them to apply, which walks the
 * registered participants in range, hits each one and notes which of them each buff code selects.
 * Buffs are created only after that walk, so they cannot change the damage of the cast that brings
 * them. rally is separate: it sends the own side's followers to a point.
 */
#include "battle/SkillHit.h"

#include "battle/BattleStats.h"
#include "battle/Buff.h"
#include "battle/BuffManager.h"
#include "battle/CharBattle.h"
#include "battle/SheetRow.h"
#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "models/MorvaneCharacters.h"
#include "shell/Char.h"
#include "shell/LanguageMgr.h"
#include "statemachine/NamedParameter.h"
#include "statemachine/StateMachine.h"
#include "statemachine/StateMachineBehaviour.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

namespace battle {

namespace {

constexpr int kUnlimited = -1;
constexpr int kInstantKill = 999'999'999;
constexpr const char* kRallyText = "집합!";

using engine::text::split;
using engine::text::startsWith;

// The rate part counts from 1 upwards and the absolute part from anything above 0; when both fail
// there is nothing to send.
bool notEmpty(const SkillDamage& d) { return d.AbDamage() > 0 || d.Damage() >= 1; }

float roll() { return engine::Random::stream("battle").value(); }

bool isHero(const CharBattle& unit) {
    auto* pc = unit.OvrinChar_pc();
    return pc && pc->charType == models::bremto::OvrinChar::Type::Character;
}

// A rally follower's place around the point by its registry position.
engine::Vec3 rallyOffset(size_t position) {
    static const std::array<engine::Vec3, 5> kOffsets{
        engine::Vec3{0, 0, 1}, engine::Vec3{0, 0, -1}, engine::Vec3{-1, 0, -1}, engine::Vec3{-1, 0, 0},
        engine::Vec3{-1, 0, 1}};
    // The registry position picks the place: 2 stands one unit behind the point on z, while 0 and
    // anything above 5 stand on the point itself.
    return position >= 1 && position <= kOffsets.size() ? kOffsets[position - 1] : engine::Vec3{};
}

// The cells of a skill row that the hit reads; the first missing one (logged by the row) ends it.
struct SkillRow {
    const SheetRow& row;
    // Once false it stays false: later reads give empty or zero values without touching the row,
    // so the caller can read every cell and test once at the end.
    bool ok = true;
    std::string text(std::string_view column) {
        auto v = ok ? row.text(column) : std::nullopt;
        if (!v) ok = false;
        return v.value_or("");
    }
    int integer(std::string_view column) {
        auto v = ok ? row.toInt(column) : std::nullopt;
        if (!v) ok = false;
        return v.value_or(0);
    }
    float number(std::string_view column) {
        auto v = ok ? row.toFloat(column) : std::nullopt;
        if (!v) ok = false;
        return v.value_or(0.0f);
    }
};

}  // namespace

// One participant in range, with the facts that the buff codes ask for worked out once.
struct SkillHit::Candidate {
    OvrinBehaviourScript& participant;
    CharBattle* unit;  // none for a participant that is not an ordinary unit (boss, hit proxy)
    bool ownSide;
    bool castle;
};

int SkillHit::ratePart(int selector, float rate, const BattleStats& s, bool heal) {
    // The product is cut to a whole number: a rate of 0.25 on 130 gives 32.
    auto times = [rate](float value) { return static_cast<int>(rate * value); };
    switch (selector) {
    case 1: return times(static_cast<float>(s.endAtt));
    case 2: return times(static_cast<float>(s.endMag));
    case 3: return times(static_cast<float>(s.endDef));
    case 4: return times(static_cast<float>(s.endMdef));
    // Selectors 5 and 6 take the health left and the health lost, and count for damage only.
    case 5: return heal ? 0 : times(static_cast<float>(s.curHp));
    case 6: return heal ? 0 : times(static_cast<float>(s.hp - s.curHp));
    // Here the rate is a chance, not a factor: 0.1 kills in about one cast out of ten. Healing is
    // tested first and so uses no draw.
    case 7: return !heal && rate > roll() ? kInstantKill : 0;
    default: return 0;
    }
}

SkillHit::BuffPairs SkillHit::pairs(const std::string& targets, const std::string& indices, const std::string& key) {
    auto codes = split(targets, '/');
    auto buffs = split(indices, '/');
    if (codes.size() != buffs.size())
        ELOG_ERROR("sheet \"activeskill\", idataindex \"{}\": \"ibufftarget\" has {} entries and \"irestoration\" {}; "
                   "the first {} pairs are used",
                   key, codes.size(), buffs.size(), std::min(codes.size(), buffs.size()));
    BuffPairs out;
    // Codes and buffs are matched by position: targets "1/5" with buffs "20/30" give 1 with 20 and
    // 5 with 30. Surplus entries on either side are dropped.
    for (size_t j = 0; j < codes.size() && j < buffs.size(); ++j) out.emplace_back(codes[j], buffs[j]);
    return out;
}

std::string SkillHit::skillKey() const {
    // One kind of caster carries its key as text; a hero's comes from the skill slot and is padded
    // to eight digits, so 1234 becomes "00001234".
    if (caster.OvrinChar()) return caster.curUseSkillIndex;
    const shell::Char* hero = caster.CharInfo();
    if (!hero || caster.skillIndex < 0 || caster.skillIndex >= static_cast<int>(hero->skillSet.size())) {
        ELOG_ERROR("skillEffect: {} has no hero record or no skill slot {}", caster.gameObject()->name(), caster.skillIndex);
        return {};
    }
    return fmt::format("{:08d}", hero->skillSet[static_cast<size_t>(caster.skillIndex)]);
}

void SkillHit::effect() {
    if (!caster.OvrinChar_pc() || caster.skillIndex == -1) return;
    const std::string key = skillKey();
    if (key.empty()) return;
    SheetRow sheetRow("activeskill", "idataindex", key);
    if (!sheetRow.found()) return;
    ELOG_INFO("skillEffect: {} uses row {} of \"activeskill\" ({})", caster.gameObject()->name(), sheetRow.index(), key);
    SkillRow row{sheetRow};
    const std::string attribute = row.text("iattribute"), use = row.text("iuse");
    const int scale = row.integer("itargetscale");
    const std::string targets = row.text("ibufftarget"), indices = row.text("irestoration");
    const int absolute = row.integer("idamage"), damageStat = row.integer("iability2");
    const float damageRate = row.number("pratedamage");
    const int recovery = row.integer("irecovery"), healStat = row.integer("iability1");
    const float healRate = row.number("praterecovery");
    const std::string effectName = row.text("ieffectindex");
    // Nothing has been changed up to here, so an incomplete row leaves the battle as it was.
    if (!row.ok) return;

    // The sheet's scale is used as it stands, so a scale of -1 also means no range limit.
    int radius = scale;
    if (attribute == "9") {
        radius = kUnlimited;
        if (use == "1") caster.skillFollowerMyPosSet(false);
        else caster.skillFollowerPosSet(caster.skillTargetPos, false);
    }
    // Computed once per cast: all targets share the same amounts, and an instant kill is drawn for
    // the whole cast, not for each target.
    SkillDamage damage(absolute > 0 ? absolute : 0, ratePart(damageStat, damageRate, caster.stats, false));
    SkillDamage heal(recovery > 0 ? recovery : 0, ratePart(healStat, healRate, caster.stats, true));
    std::shared_ptr<const engine::Template> hitEffect;
    // "-1" asks for no hit effect. A missing template costs only the visual, and the hit goes on.
    if (effectName != "-1") {
        auto* hub = models::bremto::QDManager::my.get();
        hitEffect = hub ? hub->prefabDic.Item(effectName) : nullptr;
        if (!hitEffect) ELOG_WARN("skillEffect: no hit effect template \"{}\" (skill {}); none is shown", effectName, key);
    }
    // apply gets a bare pointer; the local shared pointer keeps the template alive until it
    // returns.
    apply(hitEffect.get(), radius, damage, heal, pairs(targets, indices, key));
}

// The target comes from the running state graph; a null result means that there is no graph, no
// such parameter or no participant on the object.
OvrinBehaviourScript* SkillHit::graphTarget() const {
    auto* runner = caster.gameObject()->getComponent<StateMachine::StateMachineBehaviour>();
    if (!runner || !runner->executingStateMachine) return nullptr;
    StateMachine::NamedParameter* p = runner->executingStateMachine->GetPrameter("Target");
    auto* go = p ? p->Boxed().object<engine::GameObject>() : nullptr;
    return go ? go->getComponent<OvrinBehaviourScript>() : nullptr;
}

void SkillHit::apply(const engine::Template* hitEffect, int radius, SkillDamage damage, SkillDamage heal,
                     const BuffPairs& buffPairs) {
    // One list for each buff pair under the same index, which the last loop relies on.
    std::vector<std::vector<OvrinBehaviourScript*>> candidates(buffPairs.size());
    const engine::Vec3 centre = caster.skillTargetPos;
    const std::string& ownTag = caster.gameObject()->tag();
    bool targetAdded = false;
    // A copy: a hit may end the round, and the hit effects' units must not shift the walk.
    auto list = OvrinBehaviourScript::OvrinScriptList();
    for (auto& entry : list) {
        if (!entry) continue;
        engine::GameObject* go = entry->gameObject();
        if (go->tag() != "My" && go->tag() != "Enumy") continue;
        // The limit itself is outside: with a radius of 3, a participant at a distance of exactly
        // 3 is not hit.
        if (radius != kUnlimited && !((go->transform()->position() - centre).magnitude() < static_cast<float>(radius)))
            continue;
        hit(*entry, hitEffect, damage, heal);
        auto* unit = dynamic_cast<CharBattle*>(entry.get());
        Candidate c{*entry, unit, go->tag() == ownTag, unit && unit->isCastleWeapon};
        for (size_t j = 0; j < buffPairs.size(); ++j) {
            const std::string& code = buffPairs[j].first;
            // Code 6 means the graph's target, not the participant at hand, so it is added only at
            // the first one in range that is not a castle weapon. The target itself may stand out
            // of range, but with nobody in range it gets no buff.
            if (code == "6") {
                if (targetAdded || c.castle) continue;
                if (OvrinBehaviourScript* t = graphTarget()) candidates[j].push_back(t);
                continue;
            }
            if (selects(code, c)) candidates[j].push_back(&c.participant);
        }
        if (!c.castle) targetAdded = true;
    }
    for (size_t j = 0; j < buffPairs.size(); ++j) {
        // "-1" marks a pair without a buff.
        if (buffPairs[j].second == "-1") continue;
        if (auto buff = Buff::create(buffPairs[j].second, candidates[j]))
            if (auto* manager = BuffManager::My()) manager->newBuffAdd(buff);
    }
}

// Healing for the own side; damage and the hit effect for an opponent, but never for the
// boss's hit proxies.
void SkillHit::hit(OvrinBehaviourScript& other, const engine::Template* hitEffect, SkillDamage damage, SkillDamage heal) {
    engine::GameObject* go = other.gameObject();
    const bool own = go->tag() == caster.gameObject()->tag();
    if (own || !notEmpty(damage)) {
        // Healing goes out as one sum of its absolute and rate parts, while damage is sent with
        // the two kept apart.
        if (own && notEmpty(heal)) go->sendMessage("sendHeal", engine::Value(heal.AbDamage() + heal.Damage()));
        return;
    }
    if (other.getClassName() == "BossDamageField") return;
    // The critical roll is made for each target, so one cast can be critical for some and plain
    // for others; the message name carries the result.
    const char* message = roll() < caster.stats.endCri ? "skillGetDamageCri" : "skillGetDamage";
    go->sendMessage(message, engine::Value::ofStruct(damage));
    if (!hitEffect) return;
    engine::GameObject* fx = caster.world().instantiate(*hitEffect);
    engine::Transform* t = fx->transform();
    // Parenting comes first: the position, rotation and scale set afterwards then put the effect
    // on the target without an offset or turn of its own.
    t->setParent(go->transform());
    t->setPosition(go->transform()->position());
    t->setLocalRotation(engine::Quat{});
    t->setLocalScale({1, 1, 1});
}

bool SkillHit::selects(const std::string& code, const Candidate& c) const {
    const std::string& name = c.participant.gameObject()->name();
    // The order of the tests carries the rules: only codes 9 and 8 can reach a castle weapon, and
    // the codes below the own-side test never select an opponent. An unknown code selects nobody.
    if (code == "9") return true;
    if (code == "8") return c.ownSide && startsWith(name, "1509");
    if (c.castle) return false;
    if (code == "1") return &c.participant == &caster;
    if (code == "7") return !c.ownSide;
    if (!c.ownSide) return false;
    if (code == "2") return startsWith(name, "13");
    // Matches the other units that share the caster's unit key, leaving out the caster itself.
    if (code == "3") return c.unit && c.unit != &caster && c.unit->charUnitKey == caster.charUnitKey;
    if (code == "4") return startsWith(name, "15");
    if (code == "5") return true;
    return false;
}

void SkillHit::rally(engine::Vec3 point, bool sameGroupOnly) {
    auto& list = OvrinBehaviourScript::OvrinScriptList();
    for (size_t i = 0; i < list.size(); ++i) {
        auto* unit = dynamic_cast<CharBattle*>(list[i].get());
        // The class name is compared exactly, so types derived from CharBattle that report another
        // name stay where they are.
        if (!unit || unit->getClassName() != "CharBattle" || unit->gameObject()->tag() != "My") continue;
        if (isHero(*unit)) continue;
        if (sameGroupOnly && unit->charUnitKey != caster.charUnitKey) continue;
        unit->setParameter("isAI", false);
        unit->setParameter("isPlayerMove", true);
        // The index counts the whole registry, including skipped entries, so the followers' places
        // can have gaps.
        unit->setParameter("MoveV3", point + rallyOffset(i));
        // Set last, when the move parameters are already in place.
        unit->setParameter("AnyState", true);
        unit->textLabelView(shell::LanguageMgr::Instance().getInCodeLanguageString(kRallyText));
    }
}

}  // namespace battle
