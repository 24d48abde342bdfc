/*
 * Handles leaving the gold mine screen: a touch on the object named BackButton saves the user
 * data, hides this screen and the shared resource bar, and then starts the load of the home scene.
 */
#include "territory/GoldMineUI.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "shell/BlackScreenLoad.h"
#include "shell/HomeScene.h"
#include "shell/UserData.h"
#include "territory/Gold.h"

namespace territory {

void GoldMineUI::describe(engine::TypeInfo<GoldMineUI>& t) {
    t.base<engine::Behaviour>();
    t.method("ButtonTouch", &GoldMineUI::ButtonTouch);
}

void GoldMineUI::ButtonTouch(engine::GameObject* obj) {
    if (!obj || obj->name() != "BackButton") return;
    shell::UserData::save();
    leave();
}

void GoldMineUI::leave() {
    gameObject()->setActive(false);
    // The bar hangs under the scene root rather than under this screen, so hiding the screen does
    // not hide it.
    if (auto* root = engine::GameObject::find("GameScene"))
        if (engine::Transform* t = root->transform()->find(Gold::kResourceBar)) t->gameObject()->setActive(false);
    const std::string home = shell::homeScene();
    if (home.empty()) {
        ELOG_ERROR("gold mine: no home territory scene to return to");
        return;
    }
    shell::BlackScreenLoad::levelLoad(home);
}

}  // namespace territory

ENGINE_DESCRIBED(territory::GoldMineUI)
