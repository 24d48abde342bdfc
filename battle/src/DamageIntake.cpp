/*
 * Applies hits and heals to one unit and passes the result to labels, gauge and icon. A hit runs
 * through take, which may stop at a dodge or a running cast, then plays sounds, lowers curHp and
 * either shows the HP left or hands over to UnitDeath. iconHp links the steps: it is recomputed
 * from curHp before the gauge or the icon is told.
 */
#include "DamageIntake.h"

#include "UnitDeath.h"
#include "battle/BattleStage.h"
#include "battle/CharBattle.h"
#include "battle/DamageFormula.h"
#include "battle/DamageMessage.h"
#include "bremto/OvrinChar.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/pool/Pool.h"
#include "models/MorvaneCharacters.h"
#include "shell/SoundManager.h"

#include <algorithm>

namespace battle {

namespace {

constexpr const char* kHitEffect = "Damage01";
constexpr double kHitEffectSeconds = 4.0;

float draw() { return engine::Random::stream("battle").value(); }

float share(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f; }

void delayedSound(const std::string& name) {
    if (auto* sound = shell::SoundManager::my.get()) sound->effectSoundDelayPlay(name);
}

}  // namespace

void DamageIntake::take(int amount, bool critical) {
    BattleStats& stats = unit.stats;
    // Tested before the cast's immunity, so a casting unit can still show "Miss!". The draw is
    // taken only for amounts of 1 or more; the order of the draws here, in hitSounds and for the
    // variance decides which value of the "battle" stream each one gets.
    if (amount >= 1 && stats.endDodge > draw()) {
        unit.textLabelView("Miss!");
        return;
    }
    if (unit.isSkillUesing) return;
    hitSounds();
    const float v = DamageFormula::variance(draw());
    amount = DamageFormula::varied(amount, v);
    stats.curHp -= amount;
    auto* pc = unit.OvrinChar_pc();
    const std::string& name = unit.gameObject()->name();
    // The fourth character of the name is the index of the HP record: a unit named "abc2" writes
    // to 2. The length test keeps name[3] inside the string.
    if (pc && !pc->isEnumy && pc->charType == models::bremto::OvrinChar::Type::Character && name.size() >= 4)
        BattleStage::HeroHpSet()[name[3] - '0'] = stats.curHp;
    showHitEffect();
    const float factor = critical ? v * 2.0f : v;
    // A unit that is already dead still loses HP above but stops here without a label, so die runs
    // only for the hit that takes a living unit to 0 or below.
    if (stats.curHp > 0 || unit.isDead()) {
        if (unit.isDead()) return;
        showLivingHp(amount, factor);
        return;
    }
    UnitDeath(unit).die(amount, factor);
}

void DamageIntake::hitSounds() {
    const float r = draw();
    if (unit.mondefSoundName != "non") delayedSound(unit.mondefSoundName);
    // One draw picks at most one of these sounds: 0.9 plays kiru1, 0.6 plays kiru3, 0.5 plays
    // none.
    if (r > 0.85f) delayedSound("kiru1");
    else if (r > 0.7f) delayedSound("kiru2");
    else if (r > 0.55f) delayedSound("kiru3");
}

void DamageIntake::showHitEffect() {
    if (auto* pool = engine::pool::Pool::shared(unit.world()))
        if (engine::Transform* effect = pool->spawn(kHitEffect, unit.transform()->position()))
            pool->despawn(effect, kHitEffectSeconds);
}

void DamageIntake::showLivingHp(int amount, float factor) {
    unit.damageLabelView(amount, factor);
    unit.iconHp = share(unit.stats.curHp, unit.stats.hp);
    reportIcon();
    if (unit.hpBarGo) {
        unit.hpBarGo->sendMessage("setHpActive", engine::Value(true), true);
        unit.hpBarGo->sendMessage("gageView", engine::Value(unit.iconHp), true);
    }
}

void DamageIntake::heal(int amount) {
    unit.healLabelView(amount);
    // The cap applies to the HP, not to the label: a unit at 90 of 100 healed by 30 shows 30 and
    // ends at 100.
    unit.stats.curHp = std::min(unit.stats.hp, unit.stats.curHp + amount);
    unit.iconHp = share(unit.stats.curHp, unit.stats.hp);
    reportIcon();
}

void DamageIntake::roundStartHp() {
    unit.iconHp = share(unit.stats.curHp, unit.stats.hp);
    // Stays false only while the hit below runs, so code reached from that hit can tell a
    // round-start death from one in battle.
    unit.isHpSetEnd = false;
    if (unit.stats.curHp <= 0) unit.getDamage(1);
    unit.isHpSetEnd = true;
    reportIcon();
}

void DamageIntake::refreshIcon() {
    unit.iconHp = share(unit.stats.curHp, unit.stats.hp);
    reportIcon();
}

void DamageIntake::reportIcon() {
    if (engine::GameObject* icon = unit.CharIcon()) icon->sendMessage("hpSet", engine::Value(unit.iconHp));
}

void DamageIntake::damageLabel(int damage, float factor) {
    auto* pool = engine::pool::Pool::shared(unit.world());
    engine::Transform* label = pool ? pool->spawn("DamageLabel") : nullptr;
    if (!label) return;
    models::bremto::OvrinChar* m = unit.model();
    DamageMessage message{damage, unit.gaugePoint(), m && m->isEnumy, factor};
    label->gameObject()->sendMessage("damageMessage", engine::Value::ofStruct(message), true);
}

void DamageIntake::healLabel(int amount) {
    auto* pool = engine::pool::Pool::shared(unit.world());
    engine::Transform* label = pool ? pool->spawn("DamageLabel") : nullptr;
    if (!label) return;
    DamageMessage message;
    message.damage = amount;
    message.targetPos = unit.gaugePoint();
    label->gameObject()->sendMessage("healMessage", engine::Value::ofStruct(message), true);
}

}  // namespace battle
