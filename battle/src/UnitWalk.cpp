#include "UnitWalk.h"

#include "battle/BattleStage.h"
#include "battle/CharBattle.h"
#include "battle/TutorialLink.h"
#include "bremto/OvrinChar.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "models/MorvaneCharacters.h"

namespace battle {

void UnitWalk::walkTo(engine::Vec3 point) {
    if (unit.OvrinChar()) unit.OvrinChar()->animationPlay("Move01");
    if (auto* pc = unit.OvrinChar_pc()) pc->animationPlay("Move01");
    auto* nma = unit.agent();
    if (!nma) return;
    nma->setEnabled(true);
    // A unit from the pool keeps the agent stopped by its last attack.
    nma->resume();
    // Enabled where the pool kept it, the agent is off this map's ground until it is placed again.
    if (!nma->isOnNavMesh()) {
        nma->setEnabled(false);
        nma->setEnabled(true);
    }
    if (!nma->isOnNavMesh()) return;
    nma->stoppingDistance = 0.5f;
    nma->setEnabled(false);
    nma->setEnabled(true);
    if (nma->isOnNavMesh()) nma->setDestination(point);
    unit.stopRoutine("smMove");
    unit.startRoutine("smMove", unit.smMove(point));
}

engine::Routine UnitWalk::arrival(CharBattle& unit, engine::Vec3 point) {
    co_await engine::wait::seconds(0.1);
    while (unit.agent() && unit.agent()->pathPending()) {
        co_await engine::wait::endOfFrame();
    }
    if ((unit.transform()->position() - point).magnitude() < 0.8f) {
        unit.aniPlayIdel();
        UnitWalk(unit).startBattleOnArrival();
        co_return;
    }
    unit.startRoutine("smMove", unit.smMove(point));
}

// Each own-side model starts the battle (the stage acts once a round); the tutorial battle
// advances its guidance instead.
void UnitWalk::startBattleOnArrival() {
    for (auto* m : unit.gameObject()->getComponents<models::bremto::OvrinChar>()) {
        if (m->isEnumy) continue;
        if (TutorialLink::guided()) {
            TutorialLink::tell(GuidedEvent::arrived);
        } else if (BattleStage* stage = BattleStage::battleStage.get()) {
            stage->battleStart();
        }
    }
}

void UnitWalk::setStoppingDistance1() {
    if (auto* nma = unit.agent()) nma->stoppingDistance = 0.01f;
}

}  // namespace battle
