/*
 * Receives the messages and animation events of a battle unit and passes most of the work to
 * short-lived helpers built around `*this`, so the state they share lives in the unit. The damage
 * methods differ in how they work out the amount and then meet in `intake()`. A cast is begun,
 * runs as a named routine that plays the clip and waits it out, and then lets the unit resume;
 * `skillChack()` keeps restarting itself to feed the skill queue. Camera and speed messages end at
 * `CameraTween` and the world clock.
 */
#include "battle/CharBattle.h"

#include "CameraRelay.h"
#include "DamageIntake.h"
#include "UnitClips.h"
#include "UnitDeath.h"
#include "UnitLifeCycle.h"
#include "UnitRoundEnd.h"
#include "UnitSetUp.h"
#include "shell/StatMap.h"
#include "UnitWalk.h"
#include "battle/AttackHit.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/CameraTween.h"
#include "battle/DamageFormula.h"
#include "battle/FollowerParamInfo.h"
#include "battle/PassiveSkill.h"
#include "battle/SheetRow.h"
#include "battle/SkillCast.h"
#include "battle/SkillDamage.h"
#include "battle/SkillHit.h"
#include "bremto/OvrinChar.h"
#include "bremto/ShakeLevel.h"
#include "bremto/WeaponSupport.h"
#include "bremto/cameraMoveInfo.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "models/MorvaneCharacters.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"
#include "statemachine/StateMachineBehaviour.h"

namespace battle {

namespace {

// Death is recorded in the object's tag and nowhere else in this class, so changing the tag of a
// living unit to this word makes `isDead()` true.
constexpr const char* kDeadTag = "Untagged";

// Shares its stream with the buff rolls, so an added or dropped draw shifts the results of what is
// rolled after it.
float draw() { return engine::Random::stream("battle").value(); }

}  // namespace

// The names given here are the ones messages, animation events and `startRoutine()` calls refer to
// as strings. Renaming a method in C++ is harmless as long as its string stays; changing a string
// cuts off whoever sends it, and the compiler does not notice.
void CharBattle::describe(engine::TypeInfo<CharBattle>& t) {
    t.base<StatParticipant>();
    t.field("attackScale", &CharBattle::attackScale);
    t.field("attRange", &CharBattle::attRange);
    t.field("attCool", &CharBattle::attCool);
    t.field("isCastleWeapon", &CharBattle::isCastleWeapon);
    t.method("charParametersSet", &CharBattle::charParametersSet);
    t.method("dicCharParameterSet", &CharBattle::dicCharParameterSet);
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

// Null for a unit without a game model, which is how `WSupport()` chooses where to look for the
// weapon.
models::MorvaneCharacters* CharBattle::OvrinChar_pc() const {
    return gameObject()->getComponent<models::MorvaneCharacters>();
}

// The game model also turns up in a search for `OvrinChar` components, so it is skipped by its
// type. A unit that has only a game model gives null.
models::bremto::OvrinChar* CharBattle::OvrinChar() const {
    for (auto* m : gameObject()->getComponents<models::bremto::OvrinChar>())
        if (!dynamic_cast<models::MorvaneCharacters*>(m)) return m;
    return nullptr;
}

// A unit with a game model fires the weapon it holds: the first child of its first weapon mount
// whose name has "Clone" in it; any other unit the weapon component on its own object.
models::bremto::WeaponSupport* CharBattle::WSupport() {
    // A weapon once found is kept while it exists. A failed search is not remembered, so a weapon
    // mounted later is found by a later call.
    if (wSupport) return wSupport.get();
    if (auto* pc = OvrinChar_pc()) {
        engine::Transform* mount = pc->weaponParent.empty() ? nullptr : pc->weaponParent[0].get();
        for (int i = 0; mount && i < mount->childCount(); ++i) {
            engine::GameObject* child = mount->child(i)->gameObject();
            if (child->name().find("Clone") == std::string::npos) continue;
            // A matching child without the component does not end the search; the loop goes on to
            // the next one.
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

// A unit without a state machine ignores the parameter, so callers need not check for one.
void CharBattle::setParameter(const std::string& name, const engine::Value& value) {
    if (auto* runner = gameObject()->getComponent<StateMachine::StateMachineBehaviour>()) runner->SetParameter(name, value);
}

engine::NavMeshAgent* CharBattle::agent() const { return gameObject()->getComponent<engine::NavMeshAgent>(); }

// Null when there is no user data or the index lies outside the list. The pointer leads into the
// list itself, so use it at once and do not keep it across a change to that list.
const shell::Char* CharBattle::CharInfo() const {
    auto info = shell::UserData::userInfo;
    if (!info || charInfoIndex < 0 || charInfoIndex >= static_cast<int>(info->charList.size())) return nullptr;
    return &info->charList[static_cast<size_t>(charInfoIndex)];
}

bool CharBattle::isDead() const { return gameObject()->tag() == kDeadTag; }

// ---- set-up (UnitSetUp) ------------------------------------------------------------------------

void CharBattle::charParametersSet(int charIndex) { UnitSetUp(*this).hero(charIndex); }

void CharBattle::readHeroPassives(const shell::StatMap& map, const std::array<int, 5>& skills) {
    UnitSetUp(*this).heroPassives(map, skills);
}

void CharBattle::dicCharParameterSet(shell::StatMap map) { UnitSetUp(*this).plunderHero(map); }

void CharBattle::followerParameterSet(FollowerParamInfo info) { UnitSetUp(*this).follower(info); }

void CharBattle::monsterParameterSet(std::string dataIndex) { UnitSetUp(*this).monster(dataIndex); }

void CharBattle::castleWeaponParameterSet(std::string dataIndex) { UnitSetUp(*this).castleWeapon(dataIndex); }

void CharBattle::setParameters(std::vector<std::string> pairs) { UnitSetUp(*this).pairs(pairs); }

// ---- tags, battle start, gauges -------------------------------------------------------------

void CharBattle::setTargetTag(std::string targetTag) { UnitLifeCycle(*this).writeTargetTag(targetTag); }

// The two flags can differ: the unit's own `isBattleStart` becomes true whatever is passed, and
// only the state machine's "isBattle" follows `on`. The skill queue looks at the first.
void CharBattle::setBattleStartParameter(bool on) {
    isBattleStart = true;
    setParameter("isBattle", on);
}

void CharBattle::timeBattleStart() { UnitLifeCycle(*this).joinBattle(); }

// The routine is built here because it carries an argument; the name beside it is the one under
// which it can be stopped.
void CharBattle::barSpriteSet(bool enemy) { startRoutine("setBarSprite", setBarSprite(enemy)); }

void CharBattle::barSpriteCharSet(bool enemy) { startRoutine("setCharBarSprite", setCharBarSprite(enemy)); }

engine::Routine CharBattle::setBarSprite(bool enemy) {
    co_await engine::wait::seconds(0.4);
    // Checked after the wait, not before it, since the bar may have gone in the meantime.
    if (hpBarGo) hpBarGo->sendMessage("setSprite", engine::Value(enemy), true);
}

engine::Routine CharBattle::setCharBarSprite(bool enemy) {
    co_await engine::wait::seconds(0.4);
    if (hpBarGo) hpBarGo->sendMessage("setCharSprite", engine::Value(enemy), true);
}

void CharBattle::hpSet() { DamageIntake(*this).roundStartHp(); }

void CharBattle::hpSetEnd() { DamageIntake(*this).refreshIcon(); }

// ---- dealing and taking damage (AttackHit, DamageFormula, DamageIntake, UnitDeath) ----------

void CharBattle::sendDamage() { AttackHit(*this).run(); }

// Physical damage is set against `endDef`, magic damage against `endMdef`; both take one draw for
// each hit, and neither marks the hit as critical for `intake()`.
void CharBattle::getDamage(int d) { intake(DamageFormula::mitigated(d, stats.endDef, draw()), false); }
void CharBattle::getDamageCri(int d) {
    // The critical step works on what is left after defence, not on the incoming amount, so
    // swapping the two calls would change the result.
    intake(DamageFormula::critical(DamageFormula::mitigated(d, stats.endDef, draw())), false);
}
void CharBattle::getMagicAttDamage(int d) { intake(DamageFormula::mitigated(d, stats.endMdef, draw()), false); }
void CharBattle::getMagicAttDamageCri(int d) {
    intake(DamageFormula::critical(DamageFormula::mitigated(d, stats.endMdef, draw())), false);
}
// The amount passes through whole: no defence is taken off and nothing is drawn.
void CharBattle::getDefAttDamage(int d) { intake(d, false); }
void CharBattle::getDefAttDamageCri(int d) { intake(DamageFormula::critical(d), false); }
// The incoming amount is ignored in this pair, so the plain and the critical form do the same.
void CharBattle::getDiaDamage(int) { intake(DamageFormula::kInstantKill, false); }
void CharBattle::getDiaDamageCri(int) { intake(DamageFormula::kInstantKill, false); }
// Skill hits bring their own data and make no draw in this class; defence is `endMdef` for both
// forms.
void CharBattle::skillGetDamage(SkillDamage hit) { intake(DamageFormula::skill(hit, stats.endMdef), false); }
// The one caller that passes true to `intake()`; the other critical forms have raised the amount
// but pass false.
void CharBattle::skillGetDamageCri(SkillDamage hit) { intake(DamageFormula::skillCritical(hit, stats.endMdef), true); }
// The argument is a fraction of `stats.hp`, not an amount, and the result is cut down to a whole
// number: 0.25 of 350 is 87.5 and costs 87.
void CharBattle::getEffectDamage(float p) { intake(static_cast<int>(static_cast<float>(stats.hp) * p), false); }

void CharBattle::sendHeal(int amount) { DamageIntake(*this).heal(amount); }

// Fraction and rounding work as in `getEffectDamage()`: 0.25 of 250 is 62.5 and heals 62.
void CharBattle::getEffectHeal(float p) { sendHeal(static_cast<int>(static_cast<float>(stats.hp) * p)); }

// The amount is taken as final: defence and critical play no part in damage from a buff.
void CharBattle::buffDamage(int amount) { intake(amount, false); }

void CharBattle::buffHeal(int amount) { sendHeal(amount); }

// The common end of the damage methods above. An effect meant for damage of whatever kind belongs
// behind this call, not in a single one of them.
void CharBattle::intake(int amount, bool critical) { DamageIntake(*this).take(amount, critical); }

void CharBattle::damageLabelView(int damage, float factor) { DamageIntake(*this).damageLabel(damage, factor); }

void CharBattle::healLabelView(int amount) { DamageIntake(*this).healLabel(amount); }

bool CharBattle::battleUnitChack() { return UnitDeath::enemiesGone(); }

// Changes the clock of the whole world, not of this unit, so waits counted in game time speed up
// or slow down for others too.
void CharBattle::timeSet(float value) { world().clock().setTimeScale(value); }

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

// ---- pooled life cycle (UnitLifeCycle) --------------------------------------------------------

void CharBattle::onEnable() { UnitLifeCycle(*this).enabled(); }

void CharBattle::start() {
    // The base class starts first, so the life cycle step finds a participant that is already set
    // up.
    StatParticipant::start();
    UnitLifeCycle(*this).started();
}

void CharBattle::onDisable() { UnitLifeCycle(*this).disabled(); }

void CharBattle::onDestroy() {
    StatParticipant::onDestroy();
    // The pool manager may already be gone when the battle is torn down, hence the test.
    if (auto* pool = BattleUnitPoolManager::my.get()) pool->Despawn(gameObject(), true);
    wSupport.reset();
}

void CharBattle::disable() { UnitLifeCycle(*this).poolNow(); }

void CharBattle::GOdespawn() { UnitLifeCycle(*this).despawn(); }

// Removes the object itself, where `disable()` and `GOdespawn()` leave the unit to its pooled life
// cycle.
void CharBattle::endDestoryEnumy() { world().destroy(gameObject()); }

void CharBattle::AIReset() { UnitLifeCycle(*this).resetGraph(); }

// ---- walking and clips (UnitWalk, UnitClips) ------------------------------------------------

void CharBattle::setSMPosTarget(engine::Vec3 point) { UnitWalk(*this).walkTo(point); }

// The routine goes on after this call returns, so its body is a static function that takes the
// unit. As a member of a temporary `UnitWalk` it would be left with a dangling `this`. The other
// routines handed to helpers follow the same rule.
engine::Routine CharBattle::smMove(engine::Vec3 point) { return UnitWalk::arrival(*this, point); }

void CharBattle::setStoppingDistance1() { UnitWalk(*this).setStoppingDistance1(); }

void CharBattle::aniPlayIdel() { UnitClips(*this).idle(); }

void CharBattle::aniAttack() { UnitClips(*this).attack(); }

void CharBattle::castleWeaponAttack() { UnitClips(*this).castleWeaponAttack(); }

void CharBattle::MoveAniPlay() { UnitClips(*this).moveLooped(); }

// ---- round end, coins and the end run (UnitRoundEnd) ----------------------------------------

void CharBattle::coinView() { UnitRoundEnd(*this).coinView(); }

engine::Routine CharBattle::plunderMapEnd() { return UnitRoundEnd::plunderMapEnd(*this); }

engine::Routine CharBattle::coin_() { return UnitRoundEnd::coins(*this); }

// The argument is ignored; true and false end the round for the unit alike.
void CharBattle::endChar(bool) { UnitRoundEnd(*this).endChar(); }

void CharBattle::battleEndRun() { UnitRoundEnd(*this).battleEndRun(); }

engine::Routine CharBattle::endRun() { return UnitRoundEnd::endRun(*this); }

void CharBattle::randomDelayAniPlay(std::string category) {
    // Started from a routine object, because "delayedClip" is not among the names in `describe()`.
    // The category is moved into the routine, which needs it after this call has returned.
    startRoutine("delayedClip", delayedClip(std::move(category)));
}

engine::Routine CharBattle::delayedClip(std::string category) {
    return UnitRoundEnd::delayedClip(*this, std::move(category));
}

// ---- skill casting (SkillCast) ----------------------------------------------------------------

// The key's row is read before anything changes: a slot without a key or a key without a row
// casts nothing and leaves the unit as it was.
void CharBattle::skillUse(int slot, engine::Vec3 point) {
    SkillCast cast(*this);
    auto key = cast.heroKey(slot);
    if (!key || !SkillCast::hasRow(*key)) return;
    cast.begin(point);
    // Must be set before the routine starts: `skill()` takes no argument and reads the slot from
    // here.
    skillIndex = slot;
    auto radius = SheetRow("activeskill", "idataindex", *key).toInt("itargetscale");
    // A cell that is not a number, or a scale of 0 or less, shows no ring, and the cast goes on
    // without it; a scale of 3 draws one of radius 3.
    if (radius && *radius > 0) skillRangeView(point, static_cast<float>(*radius));
    startRoutine("skill");
    cast.showDescription(*key);
}

// The form for a caster that names its skill directly. It records the key in `curUseSkillIndex`,
// not a slot, hands the clip to the routine as its argument and draws no ring. As above, a key
// without a row changes nothing.
void CharBattle::skillUse(const std::string& key, const std::string& clip, engine::Vec3 point) {
    if (!SkillCast::hasRow(key)) return;
    curUseSkillIndex = key;
    SkillCast cast(*this);
    cast.begin(point);
    startRoutine("skill_", engine::Value(clip));
    cast.showDescription(key);
}

void CharBattle::skillRangeView(engine::Vec3 point, float radius) { SkillCast(*this).showRing(point, radius); }

engine::Routine CharBattle::skill() {
    SkillCast cast(*this);
    auto key = cast.heroKey(skillIndex);
    // The key is looked up again from the slot. If there is none by now, the clip name is empty
    // and no sound plays, but the routine still runs through to `resume()`, so the unit is not
    // left stuck in its cast.
    const std::string clip = key ? cast.heroClip(*key) : "";
    // Stopped before the clip, so the unit does not slide along its path while casting; an agent
    // that is switched off is left alone.
    if (auto* nma = agent(); nma && nma->enabled()) nma->stop();
    const float length = cast.playClip(clip);
    if (key)
        if (auto* sounds = shell::SoundManager::my.get())
            sounds->effectTimeScaleSoundPlay(SheetRow("activeskill", "idataindex", *key).text("sexplosionsound").value_or(""));
    // The margin lets the clip finish before the unit goes on: a length of 1.5 waits 1.6 s. `cast`
    // lives in the routine's frame, so it is still there after the wait.
    co_await engine::wait::seconds(length + 0.1);
    cast.resume();
}

// The clip name is moved along by value, since the routine still needs it when this call is over.
engine::Routine CharBattle::skill_(std::string clip) { return SkillCast::monsterCast(*this, std::move(clip)); }

// One pass every 0.1 s of game time while an own unit is up; the times compare on the wall clock.
engine::Routine CharBattle::skillChack() {
    co_await engine::wait::seconds(0.1);
    // Ends the chain of passes for good: nothing after this line runs, so a later start has to
    // come from outside this routine.
    if (!SkillCast::ownSideActive()) co_return;
    // Passes go on before the battle starts but queue nothing, so skills can come as soon as
    // `isBattleStart` is set.
    if (isBattleStart) SkillCast(*this).queuePass(world().clock().nowTicks());
    startRoutine("skillChack");
}

void CharBattle::rangeSkillObjectFire_Target() { SkillCast(*this).fire(true); }

void CharBattle::rangeSkillObjectFire_Add() { SkillCast(*this).fire(false); }

void CharBattle::fireObjectEnd() {
    if (curFireObject) curFireObject->sendMessage("fireSkillObjectEnd", {}, true);
    // Forgotten after the message, so a second end event does nothing and
    // `rangeSkillObjectMoveEvent()` has no projectile left to follow.
    curFireObject.reset();
}

// ---- relays (CameraRelay) ----------------------------------------------------------------------

void CharBattle::rangeSkillObjectMoveEvent(models::bremto::cameraMoveInfo info) {
    CameraTween* camera = CameraTween::My();
    // The camera goes to the projectile, not to the unit as in `messageCameraMove()`; the offsets
    // then run along the projectile's axes. Without a projectile in flight the camera stays where
    // it is.
    if (camera && curFireObject) camera->move(curFireObject.get(), info);
}

// The unit is passed along, but `CameraTween::shake()` ignores it: the shake depends on the level
// alone.
void CharBattle::messageCameraShake(models::bremto::ShakeLevel level) { CameraRelay::shake(gameObject(), level); }

void CharBattle::messageCameraMove(models::bremto::cameraMoveInfo info) { CameraRelay::move(gameObject(), info); }

void CharBattle::messageCameraReset() { CameraRelay::reset(); }

// The library model's camera owner decides, even for a hero whose game model keeps its own.
void CharBattle::messageSpeedControl(float factor) {
    // Without a battle camera the speed is left alone, as `CameraTween::reset()` would not be
    // there to restore it.
    if (!CameraTween::My()) return;
    const bool owned = static_cast<bool>(models::bremto::OvrinChar::curTweenObject);
    auto& info = shell::UserData::userInfo;
    const float speed = info ? info->GameSpeed() : shell::UserSaveData::kDefaultGameSpeed;
    // With a factor of 0.5 and a game speed of 2, the clock runs at 0.5 when the camera is owned
    // and at 1 when it is not. The value replaces the old scale, so repeated messages do not add
    // up.
    world().clock().setTimeScale(owned ? factor : factor * speed);
}

}  // namespace battle

ENGINE_DESCRIBED(battle::CharBattle)
