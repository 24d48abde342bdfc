/*
 * Handles the touch events of a plunder search screen by looking at the name of the touched
 * object. "reSearch" is passed on as a message to the current Pillage, if there is one; "back"
 * loads the home scene through BlackScreenLoad.
 */
#include "worldmap/PillageUI.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "shell/BlackScreenLoad.h"
#include "shell/HomeScene.h"
#include "worldmap/Pillage.h"

namespace worldmap {

void PillageUI::describe(engine::TypeInfo<PillageUI>& t) {
    t.base<engine::Behaviour>();
    t.method("touch", &PillageUI::touch);
}

void PillageUI::touch(engine::GameObject* go) {
    if (!go) return;
    if (go->name() == "reSearch") {
        if (Pillage::my) Pillage::my->sendMessage("reSearch");
    } else if (go->name() == "back") {
        const std::string home = shell::homeScene();
        // An empty scene name loads nothing: the error is logged and the player stays on this
        // screen.
        if (home.empty()) ELOG_ERROR("plunder search: no home territory scene to go back to");
        else shell::BlackScreenLoad::levelLoad(home);
    }
}

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::PillageUI)
