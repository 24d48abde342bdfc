/*
 * Leaves the panel for the player's home scene when the object named "BackButton" is touched,
 * saving the user data before the scene load starts.
 */
#include "worldmap/SlavelyUI.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "shell/BlackScreenLoad.h"
#include "shell/HomeScene.h"
#include "shell/UserData.h"

namespace worldmap {

void SlavelyUI::describe(engine::TypeInfo<SlavelyUI>& t) {
    t.base<shell::UIBase>();
    t.method("BackButtonTouch", &SlavelyUI::BackButtonTouch);
}

void SlavelyUI::BackButtonTouch(engine::GameObject* go) {
    if (!go || go->name() != "BackButton") return;
    shell::UserData::save();
    const std::string home = shell::homeScene();
    if (home.empty()) ELOG_ERROR("back-button panel: no home territory scene to go back to");
    else shell::BlackScreenLoad::levelLoad(home);
    // Runs after both branches, so the panel closes even when no home scene was found.
    gameObject()->setActive(false);
}

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::SlavelyUI)
