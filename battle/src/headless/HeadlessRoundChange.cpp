/*
 * Runs the pause between two rounds as one timed routine: it stops the timer and turns the first
 * own unit, sends the own units running, then clears the field and asks the HUD link for the next
 * map.
 */
#include "battle/headless/HeadlessRoundChange.h"

#include "battle/CharUnit.h"
#include "battle/OvrinBehaviourScript.h"
#include "battle/StatParticipant.h"
#include "battle/headless/HeadlessHudLink.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Value.h"

#include <vector>

namespace battle::headless {

namespace {

// Copied into a list of its own, so that a message handler may change OvrinScriptList() while the
// caller is still going through the units.
std::vector<engine::GameObject*> activeUnits(bool ownOnly) {
    std::vector<engine::GameObject*> units;
    for (auto& entry : OvrinBehaviourScript::OvrinScriptList())
        if (entry && entry->gameObject()->activeInHierarchy() && (!ownOnly || entry->gameObject()->compareTag("My")))
            units.push_back(entry->gameObject());
    return units;
}

}  // namespace

void HeadlessRoundChange::describe(engine::TypeInfo<HeadlessRoundChange>& t) {
    t.base<engine::Behaviour>();
    t.routine("change", &HeadlessRoundChange::change);
}

void HeadlessRoundChange::start() { startRoutine("change", change()); }

engine::Routine HeadlessRoundChange::change() {
    auto* link = BattleHudLink::current();
    if (link) link->setTimeState(TimerState::stop);
    auto own = activeUnits(true);
    if (!own.empty()) own.front()->transform()->setLocalEulerAngles({0, 90, 0});
    co_await engine::wait::seconds(1.5);
    // Collected again after the wait, since a unit may have gone inactive in those 1.5 seconds.
    for (auto* unit : activeUnits(true)) unit->sendMessage("battleEndRun", {}, true);
    co_await engine::wait::seconds(2.5);
    for (auto* unit : activeUnits(false)) unit->sendMessage("disable");
    CharUnit::charUnitClear();
    if (engine::GameObject* root = engine::GameObject::find("GameScene"))
        if (engine::Transform* banner = root->transform()->find("UI Root/UI Camera/Start"))
            banner->gameObject()->setActive(false);
    // Comes last because it starts the next scene load, and looks the link up afresh because the
    // current one can change during the waits.
    if (auto* headless = dynamic_cast<HeadlessHudLink*>(BattleHudLink::current())) headless->NextMapLoad();
}

}  // namespace battle::headless

ENGINE_DESCRIBED(battle::headless::HeadlessRoundChange)
