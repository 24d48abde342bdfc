/*
 * Shows one panel of a scene as it starts and leads back to the home scene from a button. The
 * panel path and the button handler are exposed by quoted name in describe, so a renamed member
 * needs its string there considered too.
 */
#include "altar_forge/FeatureScene.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "shell/BlackScreenLoad.h"
#include "shell/DelegateWizard.h"
#include "shell/HomeScene.h"
#include "shell/VelLib.h"

namespace altar_forge {

void FeatureScene::describe(engine::TypeInfo<FeatureScene>& t) {
    t.base<engine::Behaviour>();
    t.field("panel", &FeatureScene::panel);
    t.method("BackTouch", &FeatureScene::BackTouch);
}

void FeatureScene::start() {
    shell::DelegateWizard::uiAllWindowClose();
    if (panel.empty()) return;
    auto* root = engine::GameObject::find("GameScene");
    // A missing parent object and a missing child both leave t null, so both end in the one logged
    // error below.
    engine::Transform* t = root ? root->transform()->find(panel) : nullptr;
    if (t) {
        t->gameObject()->setActive(true);
        // The bar's figures come from the stored record, now that the bar shows.
        shell::VelLib::ResetAltarResource();
    } else ELOG_ERROR("content error: scene \"{}\" finds no panel \"GameScene/{}\"", gameObject()->name(), panel);
}

void FeatureScene::BackTouch(engine::GameObject*) {
    const std::string home = shell::homeScene();
    if (home.empty()) {
        ELOG_ERROR("scene \"{}\": no home territory scene to return to", gameObject()->name());
        return;
    }
    shell::BlackScreenLoad::levelLoad(home);
}

}  // namespace altar_forge

ENGINE_DESCRIBED(altar_forge::FeatureScene)
