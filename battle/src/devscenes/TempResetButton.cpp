/*
 * Ends a test battle and loads the "Temp" scene: active participants are told to disable
 * themselves, the unit groups are cleared and the start button is hidden, all before the load.
 */
#include "battle/devscenes/TempResetButton.h"

#include "battle/CharUnit.h"
#include "battle/OvrinBehaviourScript.h"
#include "battle/StatParticipant.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <vector>

namespace battle {

void TempResetButton::describe(engine::TypeInfo<TempResetButton>& t) {
    t.base<engine::Behaviour>();
    t.method("StageReset", &TempResetButton::StageReset);
}

void TempResetButton::StageReset() {
    // Collected first and messaged afterwards, so a handler that changes the script list cannot
    // disturb the loop over it.
    std::vector<engine::GameObject*> active;
    for (const auto& p : OvrinBehaviourScript::OvrinScriptList())
        if (p && p->gameObject()->activeSelf()) active.push_back(p->gameObject());
    for (engine::GameObject* g : active) g->sendMessage("disable", {}, true);
    CharUnit::charUnitClear();
    if (engine::GameObject* root = world().find("GameScene"))
        if (engine::Transform* start = root->transform()->find("UI Root/UI Camera/Start")) start->gameObject()->setActive(false);
    ELOG_INFO("test battle reset: {} participants disabled", active.size());
    world().loadScene("Temp");
}

}  // namespace battle

ENGINE_DESCRIBED(battle::TempResetButton)
