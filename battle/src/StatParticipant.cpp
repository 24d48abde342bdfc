/*
 * Turns a unit's stored buffs into end stats, state flags, floating labels and visible buff
 * objects. buffEffectUpdate is the way in: with no effect it recomputes everything from
 * buffKeyList and buffEffectDic, with one it makes a single chance-based damage or heal pulse.
 * Each recompute starts again from the base stats, so a buff that has left the list leaves nothing
 * behind.
 */
#include "battle/StatParticipant.h"

#include "battle/BuffEffect.h"
#include "battle/LabelMessage.h"
#include "bremto/OvrinChar.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/pool/Pool.h"
#include "models/MorvaneCharacters.h"
#include "statemachine/StateMachineBehaviour.h"

#include <algorithm>

namespace battle {

namespace {

constexpr const char* kBuffChild = "Buff";

int addShare(int base, float share) { return static_cast<int>(share * static_cast<float>(base)); }

}  // namespace

void StatParticipant::describe(engine::TypeInfo<StatParticipant>& t) {
    t.base<OvrinBehaviourScript>();
    t.field("charUnitKey", &StatParticipant::charUnitKey);
    t.method("setTargetTag", &StatParticipant::setTargetTag);
}

void StatParticipant::buffEffectUpdate(const BuffEffect* effect) {
    // A boss without HP only loses its buff objects; its end stats and flags keep their last
    // values.
    if (isBoss() && stats.curHp <= 0) {
        hideBuffObjects();
        return;
    }
    if (effect) pulse(*effect);
    else recompute();
}

models::bremto::OvrinChar* StatParticipant::model() const {
    // The game model wins when the object carries both kinds of model.
    if (auto* game = gameObject()->getComponent<models::MorvaneCharacters>()) return game;
    return gameObject()->getComponent<models::bremto::OvrinChar>();
}

engine::Vec3 StatParticipant::gaugePoint() const {
    models::bremto::OvrinChar* m = model();
    if (m && m->barGageTra) return m->barGageTra->position();
    return transform()->position();
}

void StatParticipant::hideBuffObjects() {
    engine::Transform* buff = transform()->find(kBuffChild);
    if (!buff) return;
    for (int i = 0; i < buff->childCount(); ++i) buff->child(i)->gameObject()->setActive(false);
}

void StatParticipant::textLabelView(const std::string& text) {
    auto* pool = engine::pool::Pool::shared(gameObject()->world());
    engine::Transform* label = pool ? pool->spawn("DamageLabel") : nullptr;
    if (!label) return;
    label->gameObject()->sendMessage("labelSetMessage", engine::Value::ofStruct(LabelMessage{text, gaugePoint()}), true);
}

// Base values first, then the effects, then the clamp. Clamping last lets a debuff and a buff
// offset each other: base 100 with shares -1.5 and +1.0 ends at 50, while clamping after the
// debuff would end at 100.
void StatParticipant::recompute() {
    resetEndStats();
    models::bremto::OvrinChar* m = model();
    const std::string targetTag = m && m->isEnumy ? "My" : "Enumy";
    hideBuffObjects();
    EffectFlags flags;
    if (hasBuffStorage())
        for (const std::string& id : *buffKeyList) {
            auto it = buffEffectDic->find(id);
            // A key without an entry, or with an empty one, is skipped.
            if (it == buffEffectDic->end() || !it->second) continue;
            showEffect(*it->second);
            applyCode(*it->second, flags);
        }
    clampEndStats();
    // A boss skips this step, so code "11" neither pauses its graph nor changes its isStun.
    if (!isBoss()) setStunned(flags.stunned);
    setTargetTag(targetTag);
    stats.isDefAttState = flags.defenceIgnored;
    stats.pdieAtt = flags.instantKill;
}

void StatParticipant::resetEndStats() {
    stats.endAtt = stats.att;
    stats.endDef = stats.def;
    stats.endMag = stats.mag;
    stats.endMdef = stats.mdef;
    stats.endDodge = stats.dodge;
    stats.endCri = stats.cri;
    stats.endRes = stats.res;
    stats.endAttSpeed = stats.attspeed;
}

void StatParticipant::clampEndStats() {
    stats.endAtt = std::max(stats.endAtt, 0);
    stats.endMag = std::max(stats.endMag, 0);
    stats.endDef = std::max(stats.endDef, 0);
    stats.endMdef = std::max(stats.endMdef, 0);
    stats.endDodge = std::max(stats.endDodge, 0.0f);
    stats.endCri = std::max(stats.endCri, 0.0f);
    stats.endRes = std::max(stats.endRes, 0.0f);
    stats.endAttSpeed = std::max(stats.endAttSpeed, 0.0f);
}

void StatParticipant::showEffect(const BuffEffect& effect) {
    // The text appears again on each recompute while the effect stays in the list.
    if (!effect.EffectText().empty()) textLabelView(effect.EffectText());
    engine::Transform* buff = transform()->find(kBuffChild);
    if (!buff) return;
    for (int i = 0; i < buff->childCount(); ++i) {
        engine::GameObject* slot = buff->child(i)->gameObject();
        if (slot->name() == effect.EffectObjectName()) {
            slot->setActive(true);
            return;
        }
    }
}

// Shares are taken from the base stat, not from the running end stat, so the order of effects
// doesn't matter: two shares of 0.5 on att 100 give 200, not 225. For code "23" the last listed
// effect sets the rate. A code not handled here changes nothing.
void StatParticipant::applyCode(const BuffEffect& effect, EffectFlags& flags) {
    const std::string& code = effect.EffectStateIndex();
    const float inc = effect.EffectIncrease();
    if (code == "91") stats.endAtt += addShare(stats.att, inc);
    else if (code == "92") stats.endMag += addShare(stats.mag, inc);
    else if (code == "93") stats.endDef += addShare(stats.def, inc);
    else if (code == "94") stats.endMdef += addShare(stats.mdef, inc);
    else if (code == "95") stats.endAttSpeed += inc * stats.attspeed;
    else if (code == "96") stats.endDodge += inc * stats.dodge;
    else if (code == "97") stats.endCri += inc * stats.cri;
    else if (code == "98") stats.endRes += inc * stats.res;
    else if (code == "11") flags.stunned = true;
    else if (code == "14") flags.defenceIgnored = true;
    else if (code == "23") flags.instantKill = effect.EffectIncreaseRate();
}

void StatParticipant::setStunned(bool stunned) {
    // The graph's pause is written only when the stun changes, so a repeated call won't restore a
    // pause that something else has lifted.
    if (stunned == stats.isStun) return;
    if (auto* runner = gameObject()->getComponent<StateMachine::StateMachineBehaviour>()) runner->isPaused = stunned;
    stats.isStun = stunned;
}

void StatParticipant::pulse(const BuffEffect& effect) {
    const std::string& code = effect.EffectStateIndex();
    // Code "21" hurts and spares bosses; code "22" heals bosses too.
    const bool bleed = code == "21" && !isBoss();
    if (!bleed && code != "22") return;
    float r = engine::Random::stream("battle").value();
    // The roll must be below the rate: with a rate of 0.3, a roll of 0.3 does nothing.
    if (!(r < effect.EffectIncreaseRate())) return;
    // The share is of stats.hp, not of the current HP.
    int amount = addShare(stats.hp, effect.EffectIncrease());
    if (bleed) buffDamage(amount);
    else buffHeal(amount);
}

}  // namespace battle
