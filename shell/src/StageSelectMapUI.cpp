#include "shell/StageSelectMapUI.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "shell/HandOver.h"
#include "shell/HomeScene.h"
#include "shell/PublicPopup.h"

namespace shell {

int StageSelectMapUI::CurSelectMorvneIndex = 0;
int StageSelectMapUI::tempSelectMorvaneIndex = -1;

void StageSelectMapUI::describe(engine::TypeInfo<StageSelectMapUI>& t) {
    t.base<UIBase>();
    t.method("leftMove", &StageSelectMapUI::leftMove);
    t.method("rightMove", &StageSelectMapUI::rightMove);
    t.method("lfSet", &StageSelectMapUI::lfSet);
    t.method("iconTouch", &StageSelectMapUI::iconTouch);
}

engine::Transform* StageSelectMapUI::mapCamera() {
    engine::GameObject* camera = engine::GameObject::find(kCameraPath);
    return camera ? camera->transform() : nullptr;
}

void StageSelectMapUI::onEnable() {
    if (tempSelectMorvaneIndex == -1) {
        CurSelectMorvneIndex = 0;
    } else {
        CurSelectMorvneIndex = tempSelectMorvaneIndex;
        if (engine::Transform* camera = mapCamera())
            camera->setLocalPosition({kPageWidth * static_cast<float>(CurSelectMorvneIndex), 0, 0});
        else
            ELOG_WARN("world map: no \"{}\" to place on realm {}", kCameraPath, CurSelectMorvneIndex);
        tempSelectMorvaneIndex = -1;
    }
    lfSet();
}

void StageSelectMapUI::leftMove() { page(-1); }

void StageSelectMapUI::rightMove() { page(+1); }

void StageSelectMapUI::page(int step) {
    CurSelectMorvneIndex += step;
    showArrow("right", false);
    showArrow("left", false);
    engine::Transform* camera = mapCamera();
    if (!camera) {
        ELOG_ERROR("content error: no \"{}\" to page to realm {}", kCameraPath, CurSelectMorvneIndex);
    } else {
        engine::tween::Args slide;
        slide.amount = {kPageWidth * static_cast<float>(step), 0, 0};
        slide.time = kPageSeconds;
        slide.isLocal = true;
        engine::tween::moveBy(camera->gameObject(), slide);
    }
    invoke("lfSet", kPageSeconds);
}

void StageSelectMapUI::lfSet() {
    showArrow("right", CurSelectMorvneIndex < kLastRealm);
    showArrow("left", CurSelectMorvneIndex > 0);
}

void StageSelectMapUI::showArrow(const char* name, bool shown) {
    if (engine::Transform* arrow = transform()->find(name)) arrow->gameObject()->setActive(shown);
    else ELOG_ERROR("content error: the world-map HUD has no arrow \"{}\"", name);
}

void StageSelectMapUI::iconTouch(engine::GameObject* go) {
    const std::string name = go ? go->name() : std::string();
    if (name == "Button_Town") {
        const std::string home = homeScene();
        if (home.empty()) ELOG_ERROR("world map: no home territory scene to go back to");
        else HandOver::openThroughTips(home);
    } else if (name == "resorceCharge") {
        PublicPopup::chargePopupOpen(0);
    } else {
        ELOG_INFO("world map HUD: {}", name);
    }
}

}  // namespace shell

ENGINE_DESCRIBED(shell::StageSelectMapUI)
