#include "battle/BattleTearDown.h"

#include "battle/BattleUnitPoolManager.h"
#include "battle/CharUnit.h"
#include "battle/OvrinBehaviourScript.h"
#include "battle/StatParticipant.h"  // CharUnit.h holds its participants by reference
#include "engine/GameObject.h"

#include <vector>

namespace battle {

void BattleTearDown::run(bool everyParticipant) {
    // Taken first: a unit put away or destroyed leaves the list while it is walked.
    std::vector<engine::Ref<OvrinBehaviourScript>> units;
    for (auto& entry : OvrinBehaviourScript::OvrinScriptList())
        if (entry && (everyParticipant || entry->getClassName() == "CharBattle" || entry->getClassName() == "BossChar"))
            units.push_back(entry);
    for (auto& unit : units) {
        if (unit && unit->gameObject()->activeInHierarchy()) unit->gameObject()->sendMessage("disable");
        if (!unit) continue;
        if (!everyParticipant) unit->callMethod("endDestoryEnumy");
        else if (auto* own = unit->gameObject()->getComponent("CharBattle")) own->callMethod("endDestoryEnumy");
    }
    CharUnit::charUnitClear();
    if (auto* pool = BattleUnitPoolManager::my.get()) pool->Clear();
}

}  // namespace battle
