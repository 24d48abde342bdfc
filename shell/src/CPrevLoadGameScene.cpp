/*
 * Loads "GameScene" in the background and shows the progress on a gauge. The first update starts
 * the load and finds the gauge; later updates copy the progress into it.
 */
#include "shell/CPrevLoadGameScene.h"
#include "engine/Log.h"
#include "engine/Describe.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/Transform.h"
#include "engine/ui/Sprite.h"

namespace shell {

void CPrevLoadGameScene::describe(engine::TypeInfo<CPrevLoadGameScene>& t) { t.base<engine::Behaviour>(); }

void CPrevLoadGameScene::update() {
    if (!ao_) {
        begin();
        return;
    }
    setGauge(ao_->progress());
    // Logs only when the value has moved, so a load that stands still does not repeat the line
    // every frame.
    if (ao_->progress() != lastProgress_) {
        lastProgress_ = ao_->progress();
        ELOG_INFO("GameScene progress {:.2f}", lastProgress_);
    }
}

void CPrevLoadGameScene::begin() {
    // ao_ also tells update that the load has begun, so it is set even if the gauge turns out to
    // be missing.
    ao_ = world().loadSceneAsync("GameScene");
    ELOG_INFO("loading GameScene");
    auto* uiRoot = engine::GameObject::find("UI Root");
    auto* panel = uiRoot ? uiRoot->transform()->find("LoadingUI") : nullptr;
    auto* gage = panel ? panel->find("gageBack/gage") : nullptr;
    if (gage) gauge_ = gage->gameObject()->getComponent<engine::ui::Sprite>();
    if (!gauge_) ELOG_ERROR("content error: the pre-loader has no gauge sprite \"UI Root/LoadingUI/gageBack/gage\"");
    if (panel) jsonLoadingUITra_ = panel->gameObject();
    setGauge(0);
}

void CPrevLoadGameScene::setGauge(float amount) {
    if (gauge_) gauge_->setFillAmount(amount);
}

}  // namespace shell

ENGINE_DESCRIBED(shell::CPrevLoadGameScene)
