/*
 * Turns one attack of a battle unit into sounds and into messages to the objects it reaches. `run`
 * offers the attack to the healing, shot and melee paths in a fixed order; the first that claims
 * it ends the search, and melee is the fallback. The target comes from the "Target" parameter of
 * the unit's state graph, and the outcome travels as a message name (the kind of damage or heal)
 * with an amount, so no HP is changed here. Chances are drawn from the shared random stream
 * "battle", so adding or moving a draw changes the ones after it.
 */
#include "battle/AttackHit.h"

#include "battle/BattleStage.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/Buff.h"
#include "battle/BuffManager.h"
#include "battle/CharBattle.h"
#include "battle/RangeAttackObject.h"
#include "battle/RangeObjectDespawn.h"
#include "bremto/OvrinChar.h"
#include "bremto/WeaponSupport.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "models/MorvaneCharacters.h"
#include "shell/CharSoundType.h"
#include "shell/SoundManager.h"
#include "statemachine/NamedParameter.h"
#include "statemachine/StateMachine.h"
#include "statemachine/StateMachineBehaviour.h"

#include <algorithm>
#include <cctype>

namespace battle {

namespace {

using Kind = CharBattle::CharActionType;
using ModelType = models::bremto::OvrinChar::Type;

constexpr const char* kBossName = "15991001";

bool isSide(const std::string& tag) { return tag == "My" || tag == "Enumy"; }

float distance(const engine::GameObject& a, const engine::GameObject& b) {
    return (a.transform()->position() - b.transform()->position()).magnitude();
}

void play(const std::string& effectName) {
    if (auto* sound = shell::SoundManager::my.get()) sound->effectSoundPlay(effectName);
}

// The normal hit's message: defence-ignoring, magic or physical, "Cri" on a critical draw.
std::string normalHitMessage(bool ignoresDefence, Kind kind, bool critical) {
    // Ignoring defence outranks the attack's kind: a critical magic attack that ignores defence
    // sends "getDefAttDamageCri", not "getMagicAttDamageCri".
    std::string name = ignoresDefence ? "getDefAttDamage" : kind == Kind::MagicAttack ? "getMagicAttDamage" : "getDamage";
    return critical ? name + "Cri" : name;
}

}  // namespace

float AttackHit::roll() const { return engine::Random::stream("battle").value(); }

void AttackHit::run() {
    if (unit.isSkillUesing) {
        ELOG_INFO("A");
        return;
    }
    // Drawn for every attack that gets this far, though only the monster's text below uses it;
    // moving the draw into that test would shift the stream for other units.
    const float r1 = roll();
    voice();
    monsterSound();
    if (auto* lib = unit.OvrinChar(); lib && lib->charType == ModelType::Monster && r1 > 0.94f && lib->isEnumy) {
        // An empty first text means that none is shown and the second draw is not taken. That draw
        // picks one of six: 0.5 gives 5000, and 5000 % 6 is 2.
        const bool hasText = !unit.monText[0].empty();
        if (hasText) unit.textLabelView(unit.monText[static_cast<size_t>(static_cast<int>(roll() * 10000.0f) % 6)]);
    }
    // A path that returns true has used up the attack even when it reached nobody, so melee does
    // not follow.
    if (healAround() || healingShot() || rangedShot()) return;
    meleeHit();
}

// A hero's attack voice, and now and then a shout.
void AttackHit::voice() {
    auto* pc = unit.OvrinChar_pc();
    const std::string& name = unit.gameObject()->name();
    // The fourth character of the object's name is read as a digit below ('2' gives 2), hence the
    // minimum length of 4.
    if (!pc || !pc->isActiveAndEnabled() || pc->charType != ModelType::Character || name.size() < 4) return;
    auto* sound = shell::SoundManager::my.get();
    const int digit = name[3] - '0';
    if (sound) sound->effectSoundPlay(sound->charEffectSound(digit, shell::CharSoundType::attack));
    // The draw stands before the `sound` test, so it is taken with or without a sound manager.
    if (roll() > 0.8f && sound) sound->effectSoundPlay(sound->charEffectSound(digit, shell::CharSoundType::shout));
}

void AttackHit::monsterSound() {
    auto* lib = unit.OvrinChar();
    if (lib && lib->charType == ModelType::Monster) play(unit.monAttSoundName);
}

// A healing castle weapon heals its own side's units (not the towers) around it.
bool AttackHit::healAround() {
    if (unit.actionType != Kind::heal || !unit.isCastleWeapon) return false;
    const std::string& tag = unit.gameObject()->tag();
    for (auto& entry : OvrinBehaviourScript::OvrinScriptList()) {
        auto* other = dynamic_cast<CharBattle*>(entry.get());
        if (!entry || !entry->gameObject()->activeInHierarchy()) continue;
        engine::GameObject* g = entry->gameObject();
        if (g->tag() != tag || !isSide(tag) || distance(*g, *unit.gameObject()) > static_cast<float>(unit.attRange)) continue;
        // This also leaves out the healing weapon itself, which passes the tag and range tests. A
        // participant that is no `CharBattle` is not left out.
        if (other && other->isCastleWeapon) continue;
        g->sendMessage("sendHeal", engine::Value(unit.stats.endAtt));
    }
    return true;
}

std::string AttackHit::shotName() const {
    auto* weapon = unit.WSupport();
    return weapon ? weapon->ObjectName() : std::string();
}

// Null when the unit has no running graph, no "Target" parameter or no object in it, so callers
// test the result before sending to it.
engine::GameObject* AttackHit::graphTarget() const {
    auto* runner = unit.gameObject()->getComponent<StateMachine::StateMachineBehaviour>();
    if (!runner || !runner->executingStateMachine) return nullptr;
    StateMachine::NamedParameter* p = runner->executingStateMachine->GetPrameter("Target");
    return p ? p->Boxed().object<engine::GameObject>() : nullptr;
}

engine::GameObject* AttackHit::takeShot(const std::string& name) const {
    auto* pool = BattleUnitPoolManager::my.get();
    return pool ? pool->Spawn(name, false) : nullptr;
}

// A healer that is not a hero model heals its target through a shot that only shows.
bool AttackHit::healingShot() {
    const std::string name = shotName();
    if (unit.actionType != Kind::heal || name.empty()) return false;
    auto* pc = unit.OvrinChar_pc();
    models::bremto::OvrinChar* model = unit.OvrinChar() ? unit.OvrinChar() : pc;
    // A hero model's heal goes on to `rangedShot`, which can send it off as "sendHeal". A unit
    // without a model counts as no hero and heals here.
    if (model && model->charType == ModelType::Character) return false;
    engine::GameObject* target = graphTarget();
    if (engine::GameObject* shot = takeShot(name)) {
        if (target) shot->transform()->setPosition(target->transform()->position());
        shot->sendMessage("autoDespawn", engine::Value(2.0f), true);
    }
    // The heal does not depend on the shot: when the pool gives none, the target is still healed.
    if (target) target->sendMessage("sendHeal", engine::Value(unit.stats.endAtt));
    return true;
}

// Monsters fire whatever shot they have a name for; heroes only from weapon kind 3 on.
bool AttackHit::rangedShot() {
    const std::string name = shotName();
    // A digit of 2 leaves a hero's attack to `meleeHit`. A unit with a library model skips the
    // digit test but still needs a shot name of 8 characters.
    const bool heroRanged = name.size() >= 4 && std::isdigit(static_cast<unsigned char>(name[3])) && name[3] - '0' >= 3;
    if (name.size() < 8 || !(unit.OvrinChar() || heroRanged)) return false;
    engine::GameObject* target = graphTarget();
    engine::GameObject* shot = takeShot(name);
    // The attack counts as made even without a shot; returning false would turn it into a melee
    // hit from afar.
    if (!shot) return true;
    auto* model = unit.model();
    engine::Transform* t = shot->transform();
    if (model && model->rangeObjectStartTra) t->setPosition(model->rangeObjectStartTra->position());
    t->setLocalScale(engine::Vec3{1, 1, 1} * unit.transform()->localScale().x);
    t->setLocalRotation(unit.transform()->localRotation());
    auto* flight = shot->getComponent<RangeObjectDespawn>();
    if (!flight) return true;
    auto* stage = BattleStage::battleStage.get();
    if (stage && stage->nStageType == STAGETYPE::BOSS)
        for (auto& entry : OvrinBehaviourScript::OvrinScriptList()) {
            if (!entry || entry->gameObject()->name().find(kBossName) == std::string::npos) continue;
            engine::Transform* points = entry->transform()->find("DP");
            const int n = points ? points->childCount() : 0;
            if (n > 0) {
                // Any point but the last; a single point is taken.
                int pick = 0;
                // With 4 points the draw from 0 to 3 is cut to 0, 1 or 2, and the `min` holds a
                // draw of exactly 3 at 2.
                if (n > 1) pick = std::min(n - 2, static_cast<int>(engine::Random::stream("battle").range(0.0f, static_cast<float>(n - 1))));
                target = points->child(pick)->gameObject();
            }
            flight->isTargetBoss = true;
            break;
        }
    std::string message;
    // Ignoring defence comes first and skips the `pdieAtt` draw; that draw in turn outranks the
    // attack's kind. "Cri" can follow any of them, so a critical heal is "sendHealCri".
    if (unit.stats.isDefAttState) message = "getDefAttDamage";
    else if (roll() < unit.stats.pdieAtt) message = "getDiaDamage";
    else message = unit.actionType == Kind::MagicAttack ? "getMagicAttDamage" : unit.actionType == Kind::heal ? "sendHeal" : "getDamage";
    if (roll() < unit.stats.endCri) message += "Cri";
    flight->attack(RangeAttackObject(unit.stats.endAtt, engine::Ref<engine::GameObject>(target), message));
    // Effects are rolled at launch, not on arrival. The result is ignored because the shot is
    // already on its way with its message.
    if (auto* hit = target ? target->getComponent<CharBattle>() : nullptr) onHitEffects(*hit, true);
    return true;
}

void AttackHit::meleeHit() {
    engine::GameObject* target = graphTarget();
    int amount = unit.stats.endAtt;
    auto* hit = target ? target->getComponent<CharBattle>() : nullptr;
    if (hit) {
        // An instant kill replaces the whole hit: no ordinary damage and no splash.
        if (onHitEffects(*hit, false)) return;
        // Castle weapon against castle weapon deals double, 40 becoming 80; `splash` starts from
        // `endAtt` again and is not doubled.
        if (hit->isCastleWeapon && unit.actionType == Kind::CastleWeaponAttack) amount *= 2;
    } else if (target && unit.stats.pdieAtt > roll()) {
        // For a target without `CharBattle` this comes on top of the ordinary hit sent below.
        target->sendMessage(roll() < unit.stats.endCri ? "getDiaDamageCri" : "getDiaDamage", engine::Value(amount));
    }
    const bool critical = roll() < unit.stats.endCri;
    if (target)
        target->sendMessage(normalHitMessage(ignoresDefence || unit.stats.isDefAttState, unit.actionType, critical), engine::Value(amount));
    splash(target);
}

// Codes 11 and 21 put their buff on the target, 14 makes this hit ignore defence, 23 may kill at
// once. A failed instant-kill roll lets the other effects, the hit and the splash through.
bool AttackHit::onHitEffects(CharBattle& target, bool ranged) {
    for (const AttackEffect& effect : unit.attackEffectList) {
        const int code = effect.EffectCode();
        if (code == 11 || code == 21) {
            if (effect.Prate() > roll())
                if (auto buff = Buff::create(effect.Index(), {&target}))
                    if (auto* manager = BuffManager::My()) manager->newBuffAdd(buff);
        } else if (code == 14 && !ranged) {
            // `meleeHit` reads this flag when it picks the message, so the effects have to run
            // before that.
            if (effect.Prate() > roll()) ignoresDefence = true;
        } else if (code == 23 && effect.Prate() > roll()) {
            target.gameObject()->sendMessage("getDiaDamage", engine::Value(unit.stats.endAtt));
            return true;
        }
    }
    return false;
}

// Up to attackScale − 1 other enemies within range take a fifth or so of the attack.
void AttackHit::splash(const engine::GameObject* hitUnit) {
    if (unit.attackScale < 2) return;
    const std::string& tag = unit.gameObject()->tag();
    // The main hit counts as the first, so an `attackScale` of 3 reaches two others, taken in list
    // order and not by distance.
    int counter = 1;
    for (auto& entry : OvrinBehaviourScript::OvrinScriptList()) {
        if (counter == unit.attackScale) break;
        if (!entry) continue;
        engine::GameObject* g = entry->gameObject();
        if (!g->activeInHierarchy() || g == hitUnit || g->tag() == tag || !isSide(g->tag())) continue;
        if (distance(*g, *unit.gameObject()) > static_cast<float>(unit.attRange)) continue;
        const float share = engine::Random::stream("battle").range(0.1f, 0.3f);
        // The fraction is dropped: at a share of 0.2 an attack of 200 gives 40, while one of 4
        // gives 0 and still uses up a place.
        g->sendMessage("getDamage", engine::Value(static_cast<int>(static_cast<float>(unit.stats.endAtt) * share)), true);
        ++counter;
    }
}

}  // namespace battle
