/*
 * Runs the change of rounds as one routine that starts with the component: it stops the HUD timer,
 * turns the first own unit, sets the own units running, then disables the units of both sides,
 * clears the groups and hands over to the HUD for the next map. The list of units is taken afresh
 * after each wait, because units may come or go in between.
 */
#include "battle_hud/BattleCamera.h"

#include "battle/CharUnit.h"
#include "battle/OvrinBehaviourScript.h"
#include "battle/StatParticipant.h"
#include "battle_hud/BattleUI.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Value.h"

#include <vector>

namespace battle_hud {

namespace {

// The participants whose objects are active (own ones only when asked), held weakly: a message
// may take another unit down.
std::vector<engine::Ref<engine::GameObject>> activeUnits(bool ownOnly) {
    std::vector<engine::Ref<engine::GameObject>> units;
    for (auto& entry : battle::OvrinBehaviourScript::OvrinScriptList())
        if (entry && entry->gameObject()->activeInHierarchy() && (!ownOnly || entry->gameObject()->compareTag("My")))
            units.emplace_back(entry->gameObject());
    return units;
}

}  // namespace

void BattleCamera::describe(engine::TypeInfo<BattleCamera>& t) {
    t.base<engine::Behaviour>();
    t.routine("change", &BattleCamera::change);
}

void BattleCamera::start() { startRoutine("change"); }

void BattleCamera::onDestroy() { targetChar.reset(); }

engine::Routine BattleCamera::change() {
    BattleUI* hud = BattleUI::My();
    if (hud) hud->timerStop();
    auto own = activeUnits(true);
    if (!own.empty()) {
        targetChar = own.front();
        targetChar->transform()->setLocalEulerAngles({0, 90, 0});
    }
    co_await engine::wait::seconds(kTurnSeconds);
    for (auto& unit : activeUnits(true))
        if (unit && unit->activeInHierarchy()) unit->sendMessage("battleEndRun", {}, true);
    co_await engine::wait::seconds(kRunSeconds);
    for (auto& unit : activeUnits(false))
        if (unit && unit->activeInHierarchy()) unit->sendMessage("disable");
    // The groups are dropped only after the units got "disable", so a unit handling that message
    // can still find its group.
    battle::CharUnit::charUnitClear();
    if (engine::GameObject* root = engine::GameObject::find("GameScene"))
        if (engine::Transform* banner = root->transform()->find("UI Root/UI Camera/Start"))
            banner->gameObject()->setActive(false);
    // The HUD is looked up again because two waits have passed and the plain pointer from the
    // start may be stale.
    hud = BattleUI::My();
    if (hud) hud->NextMapLoad();
    else ELOG_ERROR("round change: no battle HUD to load the next map");
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::BattleCamera)
