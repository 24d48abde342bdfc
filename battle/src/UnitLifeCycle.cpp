/*
 * Prepares a pooled unit for each new life and cleans up after it. enabled and disabled mirror
 * each other around the HP gauge, which is borrowed in one and returned in the other. All state
 * lives on the CharBattle, so these helper objects can be made on the spot and dropped. The graph
 * methods do nothing until a state machine is executing.
 */
#include "UnitLifeCycle.h"

#include "UnitClips.h"
#include "battle/BattleHudLink.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/CharBattle.h"
#include "bremto/OvrinChar.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/pool/Pool.h"
#include "engine/tween/Tween.h"
#include "models/MorvaneCharacters.h"
#include "statemachine/StateMachineBehaviour.h"

#include <utility>
#include <vector>

namespace battle {

namespace {

constexpr const char* kEntranceClip = "39";
constexpr const char* kDeadTag = "Untagged";

}  // namespace

void UnitLifeCycle::enabled() {
    unit.stopAllRoutines();
    for (auto* m : unit.gameObject()->getComponents<models::bremto::OvrinChar>())
        if (m->shadow) m->shadow->transform()->setLocalPosition({});
    if (auto* nma = unit.agent()) nma->setEnabled(true);
    unit.AIReset();
    // On the first enabling isStart is still false and the clip is left to started. Later
    // enablings play it here, as isStart then stays true.
    if (unit.isStart) UnitClips(unit).playMoveOnFirst();
    takeGauge();
}

void UnitLifeCycle::started() {
    UnitClips(unit).playMoveAtStart();
    unit.isStart = true;
}

// A cast cut short by the disabling leaves the graph paused until the next enabling resets it.
void UnitLifeCycle::disabled() {
    clearBattleLists();
    unit.isBattleStart = false;
    unit.wSupport.reset();
    engine::tween::stop(unit.gameObject());
    unit.stopAllRoutines();
    // Must run before hpBarGo is reset below, since it needs that reference to find the gauge.
    returnGauge();
    unit.isSkillUesing = false;
    unit.monText = {};
    unit.hpBarGo.reset();
}

void UnitLifeCycle::clearBattleLists() {
    unit.skillIndexList.clear();
    unit.passiveEffectTargetIndexList.clear();
    unit.passiveEffectList.clear();
    unit.attackEffectList.clear();
}

void UnitLifeCycle::poolNow() {
    clearBattleLists();
    // A despawn still pending from a death would otherwise fire in the unit's next life and pool
    // it again.
    unit.cancelInvoke("GOdespawn");
    if (auto* nma = unit.agent()) nma->setEnabled(false);
    unit.AIReset();
    if (auto* pool = BattleUnitPoolManager::my.get()) pool->Despawn(unit.gameObject(), false);
    // Set even without a pool manager, so the unit leaves the tag counts either way.
    unit.gameObject()->setTag(kDeadTag);
}

// Unlike poolNow, this leaves the battle lists, the agent and the graph as they are.
void UnitLifeCycle::despawn() {
    if (auto* pool = BattleUnitPoolManager::my.get()) pool->Despawn(unit.gameObject(), false);
    unit.gameObject()->setTag(kDeadTag);
}

bool UnitLifeCycle::hasGraph() const {
    auto* runner = unit.gameObject()->getComponent<StateMachine::StateMachineBehaviour>();
    return runner && runner->executingStateMachine;
}

void UnitLifeCycle::resetGraph() {
    if (!hasGraph()) return;
    // The switch goes off first, so the default state doesn't start with the old battle value.
    unit.setBattleStartParameter(false);
    auto* runner = unit.gameObject()->getComponent<StateMachine::StateMachineBehaviour>();
    runner->SetDefaultState();
    // A stored stun must keep its pause: setStunned returns early when the stun is unchanged and
    // would not put the pause back.
    if (!unit.stats.isStun) runner->isPaused = false;
}

// A timed spawn's HP counts toward the enemy total once, and a unit with the entrance clip "39"
// plays it (then "01") and fights 1.1 s later.
void UnitLifeCycle::joinBattle() {
    if (unit.isBattleStart) return;
    if (auto* hud = BattleHudLink::current()) hud->AddEnumyMaxHp(unit.stats.hp);
    std::vector<engine::Animation*> players = UnitClips(unit).playersWith(kEntranceClip);
    if (players.empty()) {
        unit.setBattleStartParameter(true);
        return;
    }
    // Set now rather than after the 1.1 s, so a second call during the entrance stops at the guard
    // and doesn't add the HP again.
    unit.isBattleStart = true;
    unit.stopAllRoutines();
    for (auto* a : players) {
        a->play(kEntranceClip);
        a->playQueued("01");
    }
    unit.invoke("setBattleStartParameterTrue", 1.1);
}

void UnitLifeCycle::writeTargetTag(const std::string& targetTag) {
    if (!hasGraph()) return;
    auto* pc = unit.OvrinChar_pc();
    std::string written = targetTag;
    using Action = CharBattle::CharActionType;
    // A healer aims at its own side. An enemy hero, whose target tag is "My", gets
    // "EnumyHeroHeal".
    if (pc && pc->charType == models::bremto::OvrinChar::Type::Character && unit.actionType == Action::heal)
        written = targetTag == "My" ? "EnumyHeroHeal" : "MyHeroHeal";
    else if (unit.actionType == Action::heal && unit.isCastleWeapon)
        written = targetTag == "My" ? "Enumy" : "My";
    unit.setParameter("TargetTag", written);
    // Taken from the tag passed in, not the swapped one, so a healer keeps its side. The buff
    // recompute derives the target tag from isEnumy again.
    for (auto* m : unit.gameObject()->getComponents<models::bremto::OvrinChar>()) m->isEnumy = targetTag == "My";
}

// The unit's HP gauge: "petHpGage" for a library model, "unitHpGage" for a hero's game model
// (the second wins when both are there), under "UI Root/BattleUIParent" of "GameScene".
void UnitLifeCycle::takeGauge() {
    auto* pool = engine::pool::Pool::shared(unit.gameObject()->world());
    engine::GameObject* root = engine::GameObject::find("GameScene");
    engine::Transform* parent = root ? root->transform()->find("UI Root/BattleUIParent") : nullptr;
    if (!pool || !parent) return;
    std::vector<std::pair<const char*, models::bremto::OvrinChar*>> wanted;
    if (auto* library = unit.OvrinChar()) wanted.emplace_back("petHpGage", library);
    auto* pc = unit.OvrinChar_pc();
    if (pc && pc->charType == models::bremto::OvrinChar::Type::Character) wanted.emplace_back("unitHpGage", pc);
    // A gauge that can't be spawned is skipped and leaves hpBarGo as it was.
    for (auto& [name, model] : wanted) {
        engine::Transform* gauge = pool->spawn(name, parent);
        if (!gauge) continue;
        // A gauge from the pool may arrive with another scale, so it is set back to 1.
        gauge->setLocalScale({1, 1, 1});
        unit.hpBarGo = engine::Ref<engine::GameObject>(gauge->gameObject());
        gauge->gameObject()->sendMessage("setTargetTra", engine::Value(static_cast<engine::Object*>(model->barGageTra.get())), true);
    }
}

void UnitLifeCycle::returnGauge() {
    if (unit.hpBarGo)
        if (auto* pool = engine::pool::Pool::shared(unit.world())) pool->despawn(unit.hpBarGo->transform());
}

}  // namespace battle
