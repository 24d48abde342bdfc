#include "battle_hud/DeveloperLaunch.h"

#include "battle/SheetRow.h"
#include "battle/headless/BattleLaunch.h"
#include "battle_hud/BattleUI.h"
#include "battle_hud/RunView.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "worldmap/StageSelect.h"

namespace battle_hud {

void DeveloperLaunch::describe(engine::TypeInfo<DeveloperLaunch>& t) { t.base<engine::Behaviour>(); }

bool DeveloperLaunch::open(const std::string& stage) {
    battle::SheetRow row("morvanestagesetup", "istageindex", stage);
    engine::GameObject* root = engine::GameObject::find("GameScene");
    worldmap::StageSelect* panel = root ? worldmap::StageSelect::My() : nullptr;
    if (!row.found() || !panel) {
        ELOG_ERROR("developer launch: stage {} cannot open ({})", stage,
                   !row.found() ? "no set-up row" : "no stage panel");
        return false;
    }
    // The HUD starts on the first realm when it is shown, so the stage's realm is chosen after.
    if (engine::Transform* ui = panel->transform()->parent()) ui->gameObject()->setActive(true);
    const int territory = battle::headless::selectStoryTerritory(stage);
    // The panel opens on the stage's territory as the world map opens it, and the stage's entry
    // is touched; a locked stage, or one outside the player's territories, is only selected (the
    // developer may start any stage).
    if (territory >= 1) panel->open(territory);
    else panel->gameObject()->setActive(true);
    engine::Transform* entry = panel->transform()->find("Stage_Scroll/Scroll View/Button_Story" + stage);
    engine::Transform* lock = entry ? entry->find("filter") : nullptr;
    if (entry && !(lock && lock->gameObject()->activeSelf())) {
        panel->touchStage(entry->gameObject());
    } else {
        panel->storyTabOn = true;
        panel->curSelectStageName = "Button_Story" + stage;
    }
    if (!root->getComponent<DeveloperLaunch>()) root->addComponent<DeveloperLaunch>();
    ELOG_INFO("developer launch: stage {} on the stage panel", stage);
    return true;
}

void DeveloperLaunch::update() {
    const engine::Scene* scene = world().activeScene();
    if (!scene || scene->name() != worldmap::StageSelect::kRunViewScene) return;
    // The run-in loads the first map itself; a run-in scene without one is handed round 1 here.
    BattleUI* hud = BattleUI::My();
    const bool runIn = !world().findObjectsOfType<RunView>().empty();
    if (!runIn && hud && battle::BattleHudLink::current() == hud && hud->CurRound() == 0) hud->NextMapLoad();
    world().destroy(this);
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::DeveloperLaunch)
