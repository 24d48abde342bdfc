/*
 * Drives a boss unit through a battle: set-up, skill queue, attacks, damage taken, round end and
 * return to the pool. The state lives in this component, while much of the work goes to helpers
 * built on the spot around it, such as BossSkills, BossIntake and BossClips. Other objects reach
 * it largely by method name, through the names registered in describe. Once started, skillChack
 * keeps queuing skills, skillUseEvent uses them, and sendDamage deals either a skill hit or a
 * plain attack depending on isSkillUesing. Incoming hits are reduced to one amount and passed to
 * intake.
 */
#include "battle/BossChar.h"

#include "BossClips.h"
#include "BossIntake.h"
#include "BossPosition.h"
#include "BossSetUp.h"
#include "BossSkills.h"
#include "CameraRelay.h"
#include "battle/BattleHudLink.h"
#include "battle/BattleStage.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/CameraTween.h"
#include "battle/SkillDamage.h"
#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "bremto/ShakeLevel.h"
#include "bremto/cameraMoveInfo.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/tween/Tween.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"
#include "statemachine/StateMachineBehaviour.h"
#include "worldmap/Launch.h"

#include <algorithm>

namespace battle {

namespace {

// This tag doubles as the death flag: disable and GOdespawn set it, and isDead compares against
// it.
constexpr const char* kDeadTag = "Untagged";
constexpr float kSkillHitRadius = 5.0f;
constexpr int kSkillHitDamage = 100000;
constexpr int kParticipantsPerFrame = 8;
constexpr float kEndRunStep = 0.05f;

float draw() { return engine::Random::stream("battle").value(); }

StateMachine::StateMachineBehaviour* runnerOf(engine::GameObject* g) {
    return g->getComponent<StateMachine::StateMachineBehaviour>();
}

}  // namespace

// The strings are what sendMessage, callMethod, invoke and startRoutine look up, so renaming one
// means changing its callers' strings too.
void BossChar::describe(engine::TypeInfo<BossChar>& t) {
    t.base<StatParticipant>();
    t.field("isSkillUesing", &BossChar::isSkillUesing);
    t.field("bossPos", &BossChar::bossPos);
    t.method("monsterParameterSet", &BossChar::monsterParameterSet);
    t.method("setParameters", &BossChar::setParameters);
    t.method("setBattleStartParameter", &BossChar::setBattleStartParameter);
    t.method("setTargetTag", &BossChar::setTargetTag);
    t.method("init", &BossChar::init);
    t.method("bossPosMove", &BossChar::bossPosMove);
    t.method("startSkillChack", &BossChar::startSkillChack);
    t.method("aniPlayIdel", &BossChar::aniPlayIdel);
    t.method("skillUseEvent", &BossChar::skillUseEvent);
    t.method("sendDamage", &BossChar::sendDamage);
    t.method("aniAttack", &BossChar::aniAttack);
    t.method("rangeSkillObjectFire_Target", &BossChar::rangeSkillObjectFire_Target);
    t.method("rangeSkillObjectFire_Add", &BossChar::rangeSkillObjectFire_Add);
    t.method("fireObjectEnd", &BossChar::fireObjectEnd);
    t.method("rangeSkillObjectMoveEvent", &BossChar::rangeSkillObjectMoveEvent);
    t.method("messageCameraShake", &BossChar::messageCameraShake);
    t.method("messageCameraMove", &BossChar::messageCameraMove);
    t.method("messageCameraReset", &BossChar::messageCameraReset);
    t.method("messageSpeedControl", &BossChar::messageSpeedControl);
    t.method("timeSet", &BossChar::timeSet);
    t.method("blackScreen", &BossChar::blackScreen);
    t.method("getDamage", &BossChar::getDamage);
    t.method("getDamageCri", &BossChar::getDamageCri);
    // Magic hits share the plain handlers, so defence is subtracted from them as well.
    t.method("getMagicAttDamage", &BossChar::getDamage);
    t.method("getMagicAttDamageCri", &BossChar::getDamageCri);
    t.method("getDiaDamage", &BossChar::getDiaDamage);
    t.method("getDiaDamageCri", &BossChar::getDiaDamageCri);
    t.method("getDefAttDamage", &BossChar::getDefAttDamage);
    t.method("getDefAttDamageCri", &BossChar::getDefAttDamageCri);
    t.method("getEffectDamage", &BossChar::getEffectDamage);
    t.method("skillGetDamage", &BossChar::skillGetDamage);
    t.method("skillGetDamageCri", &BossChar::skillGetDamage);
    t.method("sendHeal", &BossChar::sendHeal);
    t.method("getEffectHeal", &BossChar::getEffectHeal);
    t.method("endChar", &BossChar::endChar);
    t.method("battleEndRun", &BossChar::battleEndRun);
    t.method("randomDelayAniPlay", &BossChar::randomDelayAniPlay);
    t.method("disable", &BossChar::disable);
    t.method("GOdespawn", &BossChar::GOdespawn);
    t.method("endDestoryEnumy", &BossChar::endDestoryEnumy);
    t.method("AIReset", &BossChar::AIReset);
    t.method("bossDieMessage", &BossChar::bossDieMessage);
    t.method("bossDie", &BossChar::bossDie);
    // Routines started by name need an entry here. delayedClip has none because it is handed to
    // startRoutine already built, with its argument.
    t.routine("skillChack", &BossChar::skillChack);
    t.routine("skill", &BossChar::skill);
    t.routine("sendAllDamage", &BossChar::sendAllDamage);
    t.routine("endRun", &BossChar::endRun);
}

// ---- life cycle ----------------------------------------------------------------------------

void BossChar::start() {
    StatParticipant::start();
    if (BossClips(*this).hasClip("Move01")) BossClips(*this).play("Move01");
    // onEnable tests this flag, so an enable that comes before start has run does not play Move01.
    isStart = true;
    // Both times begin at the present tick rather than zero, so elapsed time is counted from the
    // start of this unit.
    nextSkillCoolTime = lastSkilluseTime = world().clock().nowTicks();
    skillIndexList.clear();
    skillTypeList.clear();
}

void BossChar::onEnable() {
    // A pooled unit can be enabled more than once, so what its last use left behind is cleared
    // first: routines, the shadow's offset and the state machine.
    stopAllRoutines();
    if (models::bremto::OvrinChar* m = model(); m && m->shadow) m->shadow->transform()->setLocalPosition({});
    AIReset();
    if (isStart && BossClips(*this).hasClip("Move01")) BossClips(*this).play("Move01");
}

void BossChar::onDisable() {
    stopAllRoutines();
    engine::tween::stop(gameObject());
    // A skill cut short by the stop above may not lower this flag itself. Left true, it would make
    // the next sendDamage strike around the old skillTargetPos instead of starting sendAllDamage.
    isSkillUesing = false;
}

void BossChar::onDestroy() {
    StatParticipant::onDestroy();
    // Passes true for isDicRemove because the object is going away for good; disable and GOdespawn
    // pass false.
    if (auto* pool = BattleUnitPoolManager::my.get()) pool->Despawn(gameObject(), true);
}

// ---- set-up (BossSetUp, BossPosition) -------------------------------------------------------

void BossChar::monsterParameterSet(std::string dataIndex) { BossSetUp(*this).monster(dataIndex); }

void BossChar::setParameters(std::vector<std::string> pairs) { BossSetUp(*this).pairs(pairs); }

// Without a state machine component the value is dropped silently. The battle flag and the target
// tag both pass through here.
void BossChar::setParameter(const std::string& name, const engine::Value& value) {
    if (auto* runner = runnerOf(gameObject())) runner->SetParameter(name, value);
}

void BossChar::setBattleStartParameter(bool on) { setParameter("isBattle", engine::Value(on)); }

void BossChar::setTargetTag(std::string targetTag) { setParameter("TargetTag", engine::Value(targetTag)); }

// stats.hp must already hold the full value, since current hp and the hp mark of the last skill
// are both copied from it.
void BossChar::init() {
    stats.curHp = lastSkillUseHp = stats.hp;
    BossIntake(*this).reportHp();
}

// The bar is told the full hp, not the current one. Passing null just drops the reference.
void BossChar::setHpBar(engine::GameObject* bar) {
    hpBar = engine::Ref<engine::GameObject>(bar);
    if (bar) bar->sendMessage("init", engine::Value(stats.hp));
}

void BossChar::bossPosMove(int n) { BossPosition(*this).move(n); }

// ---- skills (BossSkills) ------------------------------------------------------------------------

engine::Routine BossChar::skillChack() {
    // The wait comes first, so a pass runs about 0.1 seconds after the start, and the routine then
    // starts itself again by name to keep going.
    co_await engine::wait::seconds(0.1);
    queuePass(world().clock().nowTicks());
    startRoutine("skillChack");
}

void BossChar::startSkillChack() {
    // Without this stop, a second call would leave two chains running side by side, each queuing
    // passes.
    stopRoutine("skillChack");
    startRoutine("skillChack");
}

void BossChar::queuePass(int64_t now) { BossSkills(*this).queuePass(now); }

void BossChar::aniPlayIdel() {
    models::bremto::OvrinChar* m = model();
    // Idle is played before skillUseEvent so that it cannot replace the clip of a skill started
    // there. A unit without a model gets Idle01.
    BossClips(*this).play(m && m->isEnumy ? "Idle02" : "Idle01");
    skillUseEvent();
}

void BossChar::skillUseEvent() { BossSkills(*this).useNext(); }

void BossChar::skillUse(const std::string& key, const std::string& clip, engine::Vec3 point) {
    BossSkills(*this).use(key, clip, point);
}

// A routine outlives this call, so cast is static and receives the boss itself; a temporary
// BossSkills, as used elsewhere, would be gone when the routine resumes.
engine::Routine BossChar::skill(std::string clip) { return BossSkills::cast(*this, std::move(clip)); }

// ---- attacks ---------------------------------------------------------------------------------

void BossChar::sendDamage() {
    // A skill hits at once around skillTargetPos, while a plain attack is spread over frames by a
    // routine.
    if (isSkillUesing) {
        ELOG_INFO("A");
        skillHit();
        return;
    }
    startRoutine("sendAllDamage");
}

// A frame's wait after each participant at a registry index divisible by 8 that was hit.
engine::Routine BossChar::sendAllDamage() {
    // The message is chosen once for the whole attack, whereas endAtt is read again at each send.
    const char* message = stats.isDefAttState ? "getDefAttDamage" : "getDamage";
    auto& list = OvrinBehaviourScript::OvrinScriptList();
    // Walked by index with the size read on each pass, because the registry may change while the
    // routine waits and an iterator could become invalid. The Ref is a copy for the same reason.
    for (size_t i = 0; i < list.size(); ++i) {
        engine::Ref<OvrinBehaviourScript> p = list[i];
        if (!p || !p->gameObject()->compareTag("My")) continue;
        p->gameObject()->sendMessage(message, engine::Value(stats.endAtt));
        if (i % kParticipantsPerFrame == 0) co_await engine::wait::nextFrame();
    }
}

// The unit's skill intake takes a skill record: the hit is 100000 on top of the defence.
void BossChar::skillHit() {
    ELOG_INFO("battle: boss skill hit at ({:.2f}, {:.2f}, {:.2f})", skillTargetPos.x, skillTargetPos.y, skillTargetPos.z);
    const std::string& own = gameObject()->tag();
    for (const auto& p : OvrinBehaviourScript::OvrinScriptList()) {
        if (!p || p->gameObject()->tag() == own || !p->gameObject()->activeInHierarchy()) continue;
        // The radius itself is outside: a unit 4.9 away is hit, one exactly 5 away is not.
        if ((p->transform()->position() - skillTargetPos).magnitude() >= kSkillHitRadius) continue;
        p->gameObject()->sendMessage("skillGetDamage", engine::Value::ofStruct(SkillDamage(kSkillHitDamage, 0)));
    }
}

void BossChar::aniAttack() {
    // A draw of 0.7 gives Attack02; 0.5 or less gives Attack01.
    aniAttackName = draw() > 0.5f ? "Attack02" : "Attack01";
    BossClips(*this).play(aniAttackName, false, true);
}

void BossChar::rangeSkillObjectFire_Target() {
    // One fire object at a time: the call is ignored until fireObjectEnd has emptied
    // curFireObject.
    if (curFireObject || testRangeObject.empty()) return;
    BossSkills(*this).fire(engine::text::withoutClone(testRangeObject), true);
}

void BossChar::rangeSkillObjectFire_Add() {
    // Takes its target name from the HUD, does nothing without one, and unlike the _Target form
    // does not check curFireObject.
    if (BattleHudLink* hud = BattleHudLink::current()) BossSkills(*this).fire(hud->curSkillRangeTargetName(), false);
}

void BossChar::fireObjectEnd() {
    if (curFireObject) curFireObject->sendMessage("fireSkillObjectEnd", {}, true);
    // Emptying the reference lets rangeSkillObjectFire_Target fire again and makes later move
    // events do nothing.
    curFireObject.reset();
}

void BossChar::rangeSkillObjectMoveEvent(models::bremto::cameraMoveInfo info) {
    if (!curFireObject) return;
    // The camera move is based on the fire object here; messageCameraMove passes the boss instead.
    if (CameraTween* camera = CameraTween::My()) camera->move(curFireObject.get(), info);
}

void BossChar::messageCameraShake(models::bremto::ShakeLevel level) { CameraRelay::shake(gameObject(), level); }

void BossChar::messageCameraMove(models::bremto::cameraMoveInfo info) { CameraRelay::move(gameObject(), info); }

void BossChar::messageCameraReset() {
    auto mapPart = &BossPosition::mapPart;
    if (BattleHudLink::currentLaunch().raid)
        if (engine::Transform* ground = mapPart("MapTexture/Gound")) ground->gameObject()->setActive(true);
    CameraRelay::reset();
}

// The factor scales the player's chosen game speed: at speed 2, a factor of 0.5 gives a time scale
// of 1. timeSet, by contrast, sets the scale outright.
void BossChar::messageSpeedControl(float factor) {
    auto& info = shell::UserData::userInfo;
    const float speed = info ? info->GameSpeed() : shell::UserSaveData::kDefaultGameSpeed;
    world().clock().setTimeScale(speed * factor);
}

void BossChar::timeSet(float value) { world().clock().setTimeScale(value); }

void BossChar::blackScreen() {
    if (BattleStage* stage = BattleStage::battleStage.get()) stage->setBackScreen();
}

// ---- damage, heal, death (BossIntake) ----------------------------------------------------------

void BossChar::getDamage(int d) { intake(std::max(0, d - stats.endDef)); }
// The doubling comes before defence: with d 100 and endDef 30 a critical hit costs 170, a normal
// one 70. The floor at zero keeps a high defence from producing a negative amount.
void BossChar::getDamageCri(int d) { intake(std::max(0, 2 * d - stats.endDef)); }
void BossChar::getDiaDamage(int d) { intake(std::max(0, d - stats.endDef)); }
void BossChar::getDiaDamageCri(int d) { intake(std::max(0, 2 * d - stats.endDef)); }
// The DefAtt pair skips defence, so the same 100 costs 100, or 200 when critical.
void BossChar::getDefAttDamage(int d) { intake(d); }
void BossChar::getDefAttDamageCri(int d) { intake(2 * d); }
// p is a fraction of full hp, not of what is left: 0.25 with 5000 hp costs 1250. The cast drops
// any remainder.
void BossChar::getEffectDamage(float p) { intake(static_cast<int>(p * static_cast<float>(stats.hp))); }

void BossChar::skillGetDamage(SkillDamage) {}

void BossChar::intake(int amount) { BossIntake(*this).take(amount); }

bool BossChar::isDead() const { return gameObject()->compareTag(kDeadTag); }

void BossChar::sendHeal(int amount) { BossIntake(*this).heal(amount); }

void BossChar::getEffectHeal(float p) { sendHeal(static_cast<int>(p * static_cast<float>(stats.hp))); }

void BossChar::healLabelView(int amount) { BossIntake(*this).healLabel(amount); }

void BossChar::damageLabelView(int amount) { BossIntake(*this).damageLabel(amount); }

// ---- round end and tear-down ---------------------------------------------------------------

void BossChar::endChar(bool) {
    AIReset();
    randomDelayAniPlay("Victory01");
    BattleHudLink* hud = BattleHudLink::current();
    // Only a round with another to follow goes on to the walk: with three rounds, CurRound 2
    // continues and 3 stops here.
    if (!hud || hud->CurRound() >= static_cast<int>(hud->RoundIndexList().size())) return;
    if (auto* own = gameObject()->getComponent<engine::Animation>())
        if (auto* hub = models::bremto::QDManager::my.get(); hub && hub->aniDic.count("Move01"))
            own->playQueued(hub->aniDic.at("Move01"));
    models::bremto::OvrinChar* m = model();
    transform()->setLocalEulerAngles(m && m->isEnumy ? engine::Vec3{0, 270, 0} : engine::Vec3{0, 90, 0});
}

void BossChar::battleEndRun() {
    models::bremto::OvrinChar* m = model();
    // Set before endRun starts, since each step follows the unit's forward direction. The two yaws
    // are half a turn apart, so enemies face opposite to the other side.
    transform()->setLocalEulerAngles(m && m->isEnumy ? engine::Vec3{0, 270, 0} : engine::Vec3{0, 90, 0});
    BossClips(*this).play("Move01");
    startRoutine("endRun");
}

// Moves one step of 0.05 per frame, so 60 frames cover 3 units, then starts itself again. It has
// no end condition; stopAllRoutines in onDisable or onEnable ends it.
engine::Routine BossChar::endRun() {
    co_await engine::wait::nextFrame();
    engine::Transform* t = transform();
    t->setLocalPosition(t->localPosition() + t->forward() * kEndRunStep);
    BossClips(*this).play("Move01");
    startRoutine("endRun");
}

void BossChar::randomDelayAniPlay(std::string category) {
    startRoutine("delayedClip", delayedClip(std::move(category)));
}

// The string is taken by value so that it stays alive in the routine during the wait.
engine::Routine BossChar::delayedClip(std::string category) {
    co_await engine::wait::seconds(draw());
    BossClips(*this).play(category);
}

// Does nothing unless a state machine is executing. isBattle is lowered first, so the default
// state is not entered with the battle flag still up.
void BossChar::AIReset() {
    auto* runner = runnerOf(gameObject());
    if (!runner || !runner->executingStateMachine) return;
    setBattleStartParameter(false);
    runner->SetDefaultState();
}

void BossChar::disable() {
    // A GOdespawn still pending would otherwise put the unit away a second time, perhaps after it
    // had been spawned again.
    cancelInvoke("GOdespawn");
    AIReset();
    if (auto* pool = BattleUnitPoolManager::my.get()) pool->Despawn(gameObject(), false);
    gameObject()->setTag(kDeadTag);
}

void BossChar::GOdespawn() {
    if (auto* pool = BattleUnitPoolManager::my.get()) pool->Despawn(gameObject(), false);
    // Set even when there is no pool, so isDead holds either way.
    gameObject()->setTag(kDeadTag);
}

void BossChar::endDestoryEnumy() {
    models::bremto::OvrinChar* m = model();
    // Only enemies are destroyed; a unit without a model is left alone. The destruction leads to
    // onDestroy, which also takes the unit out of the pool.
    if (m && m->isEnumy) world().destroy(gameObject());
}

void BossChar::bossDieMessage(float seconds) { invoke("bossDie", seconds); }

void BossChar::bossDie() {
    // The boss is put away and tagged dead before stageEnd runs, so code called from there already
    // sees it as dead.
    GOdespawn();
    if (BattleStage* stage = BattleStage::battleStage.get()) stage->stageEnd();
}

}  // namespace battle

ENGINE_DESCRIBED(battle::BossChar)
